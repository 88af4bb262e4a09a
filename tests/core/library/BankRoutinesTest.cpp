// Making a bank program current and naming bank programs.

#include "support/MidiFixture.h"

#include "core/base/CurrentProgram.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Puts the static bank window flag and the current bank and program back to known values before
// each test, since they outlive a single test.
class BankRoutines : public MidiFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the output is connected, so that sent() has messages to
        // show.
        MidiFixture::SetUp();
        connectOutput();
        new_sup_module::BANK_WIN = false;
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
    }
};

} // namespace

TEST_F(BankRoutines, ABankProgramIsSelectedWithBankSelectOneProgramChangeAndItsRequest)
{
    // With true as its last argument the call changes the current bank and program and sends three
    // messages in this order: bank select (controller 0x20) with value 1, the program change, and
    // a request whose last two data bytes are bank 1 and program 5. A bank select takes effect
    // with the program change after it, so it has to go first.
    new_sup_module::SelectBankProgram(1, 5, true);
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 5);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 20 01"), hex("C0 05 05"), hex("F0 01 25 05 01 05 F7")}));

    // Emptied so that the next check sees what the second call sends and nothing older.
    TestEnvironment::midi().clearSent();
    new_sup_module::SelectBankProgram(2, 7, false);
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BankRoutines, OnlyTheBanksInUseEverBecomeCurrent)
{
    // Neither value is zero, so a refused call that reset them would be noticed as well as one
    // that took the bad number.
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 3;
    // One bank below the range, the first one past banks 0 to 2, and one further out. Both ways of
    // selecting have to refuse them.
    for (long long bank : {-1LL, 3LL, 8LL}) {
        SCOPED_TRACE(bank);
        new_sup_module::SelectBankProgram(bank, 4, true);
        Program_Module::SelectPrg(bank, 4);
    }
    // The bank is valid here and the program is not; the pair is refused as a whole, so bank 0 is
    // not taken either.
    new_sup_module::SelectBankProgram(0, -1, true);
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 3);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BankRoutines, ARangeNamesOneProgramAPairOrItsEnds)
{
    const auto label = [](int b, int p) {
        return Module_GenSupport::FormatPrg(b, p) + QStringLiteral("  ")
            + QString::fromLatin1(Declaration_Module::ZUV_PROG[b][p]->trimName());
    };
    // Sixteen spaces trim to an empty name. Program 6 of bank 0 then reads as "A: 007" and the two
    // separating spaces, which also shows that numbers are displayed from 1.
    Declaration_Module::ZUV_PROG[0][6]->SetName(QByteArray(16, ' '));
    const struct {
        int b1, p1, b2, p2;
        QString text;
    } cases[] = {
        {0, 3, 0, 3, label(0, 3)},
        {0, 3, 0, 4, label(0, 3) + " and " + label(0, 4)},
        {0, 3, 0, 9, label(0, 3) + "... to " + label(0, 9)},
        {0, 130, 0, 200, label(0, 127)},
        {0, 5, 1, 6, label(0, 5) + " and " + label(1, 6)},
        {0, 6, 0, 6, QStringLiteral("A: 007  ")},
        {-2, 0, 9, 0, label(0, 0) + "... to " + label(2, 0)},
    };
    // Program numbers 130 and 200 are both limited to 127 and so name one program; banks -2 and 9
    // are limited to 0 and 2. Programs 5 and 6 read as a pair even across two banks, while equal
    // numbers in different banks are joined by "... to".
    for (const auto& c : cases)
        EXPECT_EQ(new_sup_module::String_ProgramRange(c.b1, c.p1, c.b2, c.p2), c.text);
}

TEST_F(BankRoutines, OnlyAWholeBankOfThisModelIsLoadedIntoABank)
{
    QTemporaryDir folder;
    // The file object is destroyed on return, which closes the file before the loader opens it.
    // The open is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    const auto file = [&folder](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    QByteArray bank;
    for (int p = 0; p < 128; ++p) {
        MH_Program program;
        // The blocks are made from 2 while bank 1 starts with blocks made from 1, so a load can be
        // told from a refusal by the data.
        program.SetData(SimulatedInstrument::makeBlock(2, p));
        bank += ZZZZZ::Format_MH_Program(program, 1, p);
    }
    QByteArray otherModel = bank;
    // The third byte of a dump tells the model. Changing it in the first dump alone is enough to
    // have the whole file refused.
    otherModel[2] = char(0x27);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* refusal; // none when the bank is loaded
    } cases[] = {
        {"short.m_b", bank.left(127 * 300),
         "This file is not a program bank of the Vazur Avizoru: it holds 127 program dumps, where a bank file holds "
         "128 program dumps of 300 bytes each.\n\nBank B was left as it was."},
        {"keyboard.m_b", otherModel,
         "This file is not a program bank of the Vazur Avizoru: its program dump 1 is of the Viviz Izirodir.\n\n"
         "Bank B was left as it was."},
        {"desktop.m_b", bank, nullptr},
    };
    // The file that loads comes last, because the two refusals expect the bank's first contents to
    // be still there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(file(c.name, c.bytes));
        new_sup_module::Z08_LOAD_BANK(1);
        EXPECT_EQ(messages(), c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList());
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][5]->GetData(),
                  SimulatedInstrument::makeBlock(c.refusal ? 1 : 2, 5));
    }
    EXPECT_TRUE(sent().isEmpty());
}
