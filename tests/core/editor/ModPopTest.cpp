// The editor's pop-up dispatchers without any window: the program operations
// by code, the named actions and the snapshot by code reach the edit buffer,
// bank memory, the copy buffer, files and the simulated instrument; a code,
// name or kind without an entry, or a slot outside bank memory, does nothing.

#include "support/LibrarianFixture.h"

#include "core/dialogs/QSnapShots.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/PopupMenus.h"

#include <QFile>
#include <QTimer>

namespace {

// Drives ModPop's entry points and compares what reaches the editor's programs, the copy buffer
// and files with what reaches the simulated instrument. SetUp connects the instrument, opens a new
// library and resets the shared selection, request flags and snapshots; TearDown stops the timer
// and closes the library, because this static state would otherwise carry over into the next test.
// Transfers take effect once synth.deliver() has run, so the tests act, deliver and then compare.
// Answers for dialogs and pop-ups have to be scripted before the call that asks.
class ModPopTest : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        librarian::newLibrary();
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
        // Both flags belong to a request whose answer is still awaited. One left set, as the
        // silent write request below leaves it, must not steer the program that the next test
        // receives.
        Transmit_Support::WRITE_ADD_toCOPY = false;
        Transmit_Support::WRITE_ADD_toWRITE = false;
        QSnapShots::SnapPrg.clear();
        QSnapShots::SnapPrgCount = 0;
    }

    void TearDown() override
    {
        // A test may end with its request unanswered and the timer still running.
        Transmit_Support::TimerED()->stop();
        librarian::closeLibrary();
    }

    // Dereferences PLIB without a check, so it relies on SetUp having opened a library.
    Library_Class& library() { return *new_sup_module::PLIB; }
    static QByteArray edit() { return Declaration_Module::EVL_EDIT->GetData(); }
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    static QString file(const char* name) { return TestEnvironment::dataFolder() + QLatin1Char('/') + QLatin1String(name); }
    // A file that cannot be opened reads as empty, so callers need to check the size or content to
    // notice a missing one.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Adds one program to the end of the copy buffer. No other block in these tests is made with 7
    // as its first number, so a match with makeBlock(7, seed) points to a program that came from
    // here.
    void put(int seed)
    {
        MH_Program p;
        p.SetData(SimulatedInstrument::makeBlock(7, seed));
        library().copy_Add_OneProgram(p, false);
    }

    SimulatedInstrument synth;
};

QByteArray initialProgram()
{
    return MH_Program::InitialProgram(ModuleNew::MODEL_DESKTOP);
}

} // namespace

TEST_F(ModPopTest, CopyingABankProgramReplacesTheBufferWithACopyOfTheBankProgram)
{
    // With two programs already in the buffer, a count of 1 afterwards proves that copying
    // replaces the contents instead of adding to them.
    put(1);
    put(2);
    ModPop::ProgramListMenu(1, 1, 5);
    ASSERT_EQ(library().COPY_COUNT, 1);
    const QByteArray copied = slot(1, 5);
    EXPECT_EQ(library().COPY[0]->GetData(), copied);
    // A rename of the bank program afterwards leaves the copy as it was.
    Declaration_Module::ZUV_PROG[1][5]->SetName("Renamed");
    EXPECT_EQ(library().COPY[0]->GetData(), copied);
}

TEST_F(ModPopTest, CopyingTheCurrentProgramWaitsForTheInstrumentsAnswer)
{
    // Marks the old contents, which have to survive until the instrument has answered.
    put(1);
    synth.editBuffer = SimulatedInstrument::makeBlock(2, 99);
    ModPop::ProgramListMenu(2, 0, 0);
    EXPECT_EQ(library().COPY[0]->GetData(), SimulatedInstrument::makeBlock(7, 1)) << "unchanged before the answer";
    EXPECT_TRUE(Transmit_Support::TimerED()->isActive());
    synth.deliver();
    ASSERT_EQ(library().COPY_COUNT, 1);
    EXPECT_EQ(library().COPY[0]->GetData(), SimulatedInstrument::makeBlock(2, 99));
    // The flag has to fall once the answer is stored, or the next program received would be taken
    // for the copy buffer as well.
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toCOPY);
}

TEST_F(ModPopTest, PastingIntoTheEditBufferSendsTheFirstProgramAndAnEmptyBufferNothing)
{
    const QByteArray before = edit();
    ModPop::ProgramListMenu(3, 0, 0);
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_EQ(edit(), before);

    // Two different programs, so that the edit buffer shows which one was sent: seed 4, the first.
    put(4);
    put(5);
    ModPop::ProgramListMenu(3, 0, 0);
    synth.deliver();
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(7, 4));
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(7, 4));
    // Pasting leaves the buffer as it was.
    EXPECT_EQ(library().COPY_COUNT, 2);
}

TEST_F(ModPopTest, PastingIntoABankAsksFirstAndWritesOnlyUpToProgram128)
{
    Program_Module::Cur_SBn = 1;
    // The blanks around the name must not appear in the question, which quotes it trimmed.
    Declaration_Module::ZUV_PROG[1][127]->SetName("  Bass 1  ");
    // The position counts from 0 and the question from 1, so three programs at 4 are announced as
    // 005 to 007. Three at 126 are cut to two, because 126 + 2 reaches the end of the bank at 128.
    // Five at 127 leave room for one, and the question then takes the form for a single program:
    // its wording follows the number written, not the number held.
    const struct {
        int programs;
        long long at;
        const char* question;
        int written;
    } cases[] = {
        {3, 4, "Write/Replace Programs: \nB: 005  . . . B: 007 in the Bank?", 3},
        {3, 126, "Write/Replace Programs: \nB: 127  . . . B: 128 in the Bank?", 2},
        {1, 127, "Write/Replace Program: \nB: 128 Bass 1 in the Bank?", 1},
        {5, 127, "Write/Replace Program: \nB: 128 Bass 1 in the Bank?", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // Without this the programs of the earlier cases would stay in front and be pasted first.
        library().COPY.Clear();
        for (int k = 0; k < c.programs; ++k)
            put(10 + k);
        TestEnvironment::dialogs().clear();
        synth.sysex.clear();
        // A question without a scripted answer counts as cancelled, and nothing would be written.
        TestEnvironment::dialogs().answer(Dialogs::Ok);
        ModPop::ProgramListMenu(4, 1, c.at);
        synth.deliver();
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.question)});
        // One message goes out for each program written, so programs past the end of the bank
        // would show up here.
        ASSERT_EQ(synth.sysex.size(), c.written);
        for (int k = 0; k < c.written; ++k) {
            EXPECT_EQ(slot(1, int(c.at) + k), SimulatedInstrument::makeBlock(7, 10 + k));
            EXPECT_EQ(synth.banks[1][c.at + k], SimulatedInstrument::makeBlock(7, 10 + k));
        }
        // The cases that reach program 128 overwrite it, and the later questions quote its name,
        // so both block and name are put back.
        Declaration_Module::ZUV_PROG[1][127]->SetData(SimulatedInstrument::makeBlock(1, 127));
        Declaration_Module::ZUV_PROG[1][127]->SetName("  Bass 1  ");
    }
}

TEST_F(ModPopTest, APasteIntoABankThatIsDeclinedOrHasNothingToPasteWritesNothing)
{
    put(1);
    ModPop::ProgramListMenu(4, 0, 3); // unscripted: the question is cancelled
    library().COPY.Clear();
    ModPop::ProgramListMenu(4, 0, 3);
    put(1);
    // There is a program to paste again, but slot -1 is refused before any question is asked. The
    // empty buffer above asked nothing either, which leaves the declined paste as the one message.
    ModPop::ProgramListMenu(4, 0, -1);
    synth.deliver();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_EQ(slot(0, 3), SimulatedInstrument::makeBlock(0, 3));
}

TEST_F(ModPopTest, SavingWritesTheEditBufferDumpUnderTheTrimmedName)
{
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(2, 3));
    Declaration_Module::EVL_EDIT->SetName("  Warm Pad  ");
    Declaration_Module::ZUV_PROG[2][9]->SetName(" Lead ");
    // Code 12 saves the edit buffer, code 5 the bank program at the given slot. The pointers lead
    // to the live programs, so the written file is compared with what they hold at the time of the
    // check.
    const struct {
        long long code, bank, program;
        const MH_Program* program_;
        const char* file;
        const char* suggested;
    } cases[] = {
        {12, 0, 0, Declaration_Module::EVL_EDIT.get(), "edit.m_p", "Warm Pad"},
        {5, 2, 9, Declaration_Module::ZUV_PROG[2][9].get(), "bank.m_p", "Lead"},
    };
    for (const auto& c : cases) {
        TestEnvironment::dialogs().choosePath(file(c.file));
        ModPop::ProgramListMenu(c.code, c.bank, c.program);
        // The last dialog asked is the file dialog of this save; its path is the suggested name
        // with the blanks removed.
        EXPECT_EQ(TestEnvironment::dialogs().asked().last().path, QString::fromLatin1(c.suggested));
        const QByteArray written = read(file(c.file));
        EXPECT_EQ(written.size(), 298);
        EXPECT_EQ(written, ZZZZZ::Format_MH_Program_Edit(*c.program_));
    }
}

TEST_F(ModPopTest, BothLoadCodesSendTheChosenFileAsTheEditBuffer)
{
    // Each code gets its own block, so the second round cannot pass on what the first one left in
    // the edit buffer. Slot 2, 7 is passed along, yet the program goes to the edit buffer.
    for (long long code : {6LL, 15LL}) {
        SCOPED_TRACE(code);
        MH_Program p;
        p.SetData(SimulatedInstrument::makeBlock(3, int(code)));
        QFile f(file("load.m_p"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZZZZZ::Format_MH_Program_Edit(p));
        // Closing flushes QFile's buffer; the load opens the same path and could otherwise find an
        // incomplete file.
        f.close();
        TestEnvironment::dialogs().choosePath(file("load.m_p"));
        ModPop::ProgramListMenu(code, 2, 7);
        synth.deliver();
        EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(3, int(code)));
        EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(3, int(code)));
    }
}

TEST_F(ModPopTest, InitializingWritesTheModelsInitialProgramToTheSlotOrTheEditBuffer)
{
    // Code 7 works on the given slot and code 8 on the edit buffer. Both are delivered together,
    // so neither may displace the other's message.
    ModPop::ProgramListMenu(7, 2, 100);
    ModPop::ProgramListMenu(8, 0, 0);
    synth.deliver();
    EXPECT_EQ(slot(2, 100), initialProgram());
    EXPECT_EQ(synth.banks[2][100], initialProgram());
    EXPECT_EQ(edit(), initialProgram());
    EXPECT_EQ(synth.editBuffer, initialProgram());
}

TEST_F(ModPopTest, SlotsOutsideBankMemoryAndUnknownCodesDoNothing)
{
    put(1);
    const QByteArray copied = library().COPY[0]->GetData();
    const QByteArray before = edit();
    // The slots lie just outside the limits, 128 being one past the last program. Code 5 has to
    // refuse them before it opens a file dialog, which the check for no dialogs below covers.
    for (long long code : {1LL, 5LL, 7LL, 9LL})
        for (const auto& [bank, program] : {std::pair{-1LL, 0LL}, {9LL, 0LL}, {0LL, -1LL}, {0LL, 128LL}, {9LL, 127LL}})
            ModPop::ProgramListMenu(code, bank, program);
    // Slot 0, 0 is valid, so here the code alone is the reason that nothing happens.
    for (long long code : {-1LL, 0LL, 10LL, 11LL, 13LL, 14LL, 16LL, 99LL})
        ModPop::ProgramListMenu(code, 0, 0);
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty());
    EXPECT_EQ(library().COPY_COUNT, 1);
    EXPECT_EQ(library().COPY[0]->GetData(), copied);
    EXPECT_EQ(edit(), before);
}

TEST_F(ModPopTest, NamedActionsReceiveSendAndRequestForWriting)
{
    synth.editBuffer = SimulatedInstrument::makeBlock(1, 42);
    ModPop::EditorsListMenu(ModPop::EditorAction::Receive);
    synth.deliver();
    // value(0) gives an empty array when nothing was sent, so a missing request fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(synth.sysex.value(0), hex("F0 01 25 06 F7"));
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(1, 42));

    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(2, 2));
    ModPop::EditorsListMenu(ModPop::EditorAction::Send);
    synth.deliver();
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(2, 2));

    // An instrument that does not answer keeps the write request open, so the flag and the running
    // timer can be seen while it waits.
    synth.silent = true;
    synth.sysex.clear();
    ModPop::EditorsListMenu(ModPop::EditorAction::Write);
    synth.deliver();
    EXPECT_EQ(synth.sysex, QList<QByteArray>{hex("F0 01 25 06 F7")});
    EXPECT_TRUE(Transmit_Support::WRITE_ADD_toWRITE);
    EXPECT_TRUE(Transmit_Support::TimerED()->isActive());

    synth.sysex.clear();
    // A value that names no action does nothing.
    for (int action : {-1, 5, 99})
        ModPop::EditorsListMenu(static_cast<ModPop::EditorAction>(action));
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
}

TEST_F(ModPopTest, TheSnapshotCodeAddsACopyOfTheEditBufferAndOtherCodesNothing)
{
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 8));
    ModPop::AccessPRO(800, 0, 0);
    // If the snapshot shared its data with the edit buffer, this name would appear in it and the
    // comparison below would fail.
    Declaration_Module::EVL_EDIT->SetName("Changed later");
    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(QSnapShots::SnapPrg[0]->GetData(), SimulatedInstrument::makeBlock(0, 8));
    for (long long code : {503LL, 504LL, 505LL, 506LL, 508LL, 700LL, 741LL, 0LL, -800LL})
        ModPop::AccessPRO(code, 0, 0);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 1);
}

TEST_F(ModPopTest, TheCategoryMenuOffersTheLibrarys32NamesAndReturnsTheChoice)
{
    // An empty label must keep its place in the menu. Were it left out, the entries behind it
    // would move up and "Last One" would no longer return 31.
    library().Cat_Label[5] = QString();
    library().Cat_Label[31] = QStringLiteral("Last One");
    std::vector<QString> shown;
    // Records the entries of each menu and then hands it on to the scripted pop-ups, which still
    // make the choice.
    PopupMenus::setHandler([&](const PopupMenus::Menu& menu, const QPoint& at) {
        shown.clear();
        for (const auto& e : menu.entries())
            shown.push_back(e.text);
        return TestEnvironment::popups().show(menu, at);
    });
    TestEnvironment::popups().choose({library().Cat_Label[0]});
    EXPECT_EQ(ModPop::SetCategory(), 0);
    ASSERT_EQ(shown.size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(shown[i], library().Cat_Label[i]) << i;
    TestEnvironment::popups().choose({QStringLiteral("Last One")});
    EXPECT_EQ(ModPop::SetCategory(), 31);
    // Entries are chosen by their text, and the empty text finds the label emptied above, so the
    // result is 5. That keeps an empty choice apart from a dismissed menu, which returns -1.
    TestEnvironment::popups().choose({QString()});
    EXPECT_EQ(ModPop::SetCategory(), 5);
    TestEnvironment::popups().dismiss();
    EXPECT_EQ(ModPop::SetCategory(), -1);
    // The recording handler holds a reference to the local list, so it has to be replaced before
    // the list goes out of scope.
    PopupMenus::setHandler(
        [](const PopupMenus::Menu& menu, const QPoint& at) { return TestEnvironment::popups().show(menu, at); });
}

TEST_F(ModPopTest, AChosenCategoryIsSentWithTheEditBufferEvenWhenItIsTheSame)
{
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 3));
    const long long same = Declaration_Module::EVL_EDIT->Cat();
    // The first round picks the category the program already has and still expects one message;
    // the second changes it to 20.
    for (long long category : {same, 20LL}) {
        synth.sysex.clear();
        TestEnvironment::popups().choose({library().Cat_Label[category]});
        ModPop::CatMenu_Pop(QStringLiteral("ED"), 0, 0);
        synth.deliver();
        EXPECT_EQ(Declaration_Module::EVL_EDIT->Cat(), category);
        ASSERT_EQ(synth.sysex.size(), 1);
        // Byte 117 of the program block holds the category, so this checks the value as the
        // instrument received it.
        EXPECT_EQ(synth.editBuffer.at(117), char(category));
    }
    // Dismissed, another kind, or the rename dialog's kind with no dialog:
    // the program is left alone and nothing is sent.
    synth.sysex.clear();
    TestEnvironment::popups().dismiss();
    ModPop::CatMenu_Pop(QStringLiteral("ED"), 0, 0);
    // Label 2 is ready to be chosen each time, so a kind that was wrongly accepted would change
    // the category from 20 to 2. The lower-case "ed" shows that the kind is compared with its
    // case.
    for (const char* kind : {"RN", "BN", "ed"}) {
        TestEnvironment::popups().choose({library().Cat_Label[2]});
        ModPop::CatMenu_Pop(QLatin1String(kind), 0, 0);
    }
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Cat(), 20);
}
