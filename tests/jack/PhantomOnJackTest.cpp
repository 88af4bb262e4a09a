// The phantom banks on the real MIDI path, with the instrument a JACK client
// of its own on a JACK server on its dummy driver: the send column plays a
// program, and Dump to Bank sends a whole bank into the chosen instrument bank.

#include "core/phantom/PhantomFixture.h"
#include "support/JackFixture.h"

#include "banks/M_TRAN.h"
#include "core/app/Declaration_Module.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/phantom/PhantomClass.h"
#include "gui/controls/Probe.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using PhantomTests::bank;

// Puts a phantom collection holding one simulated bank, number 4, in front of a JACK-connected
// instrument. Each test connects through the fixture, starts a send from the panel or the
// collection's menu, then compares the messages the instrument heard with the blocks makeBlock
// gives for that bank, and the program's own memory with them too. The instrument must exist
// before connectInstrument, which also builds the panel.
class PhantomOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        librarian::newLibrary();
        librarian::newPhantomCollection();
        FileH::PhC->add_Bank(bank(4), QStringLiteral("Mine"));
    }

    void TearDown() override
    {
        // The panel goes while the base fixture is still up; left to the member's destructor, it
        // would outlive OnJack::TearDown.
        panel.reset();
        OnJack::TearDown();
    }

    void connectInstrument()
    {
        OnJack::connectInstrument();
        ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
        panel = std::make_unique<Phantom_control>();
        panel->show();
        panel->Combo_Bank->SetListIndex(1);
    }

    std::unique_ptr<Phantom_control> panel;
};

} // namespace

TEST_F(PhantomOnJack, TheSendColumnPlaysTheProgramAndShowsItInTheEditor)
{
    Instrument instrument;
    connectInstrument();
    PhantomProgListClass& programs = *panel->Combo_Prog;
    // Rows are 22 pixels high and the scroll position counts rows. Unscrolled, y is 230, inside
    // row 10 (220 to 241); scrolled by 3 rows it is 164, still the same row.
    probe::click(programs, QPoint(programs.ColumnLeft(3) + 10, 10 * 22 + 10 - int(programs.ScrollPosition() * 22)));

    const QByteArray block = SimulatedInstrument::makeBlock(4, 10);
    // One edit dump and 16 channel messages make 17. The exact size is checked only after
    // heardAllSent, so that a surplus message would show.
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= 17; }, 20000)) << instrument.heard().size();
    ASSERT_TRUE(instrument.heardAllSent());
    const QList<QByteArray> heard = instrument.heard();
    ASSERT_EQ(heard.size(), 17);
    EXPECT_EQ(heard[0], build::editDump(block));
    // Controller 123 (7B), all notes off, follows the dump once per channel, status bytes B0 to BF
    // in order.
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ(heard[1 + channel], QByteArray(1, char(0xB0 + channel)) + hex("7B 00")) << channel;
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), block) << "the editor holds it";
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("Sent: SIM 4-010       "));
}

TEST_F(PhantomOnJack, DumpToBankSendsTheShownBankIntoTheChosenInstrumentBank)
{
    Instrument instrument;
    connectInstrument();
    // The answer is set first because the menu call asks its question before it returns.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // Banks count from zero: 2 is Bank C in the question, the fifth byte of each dump and the
    // first index of ZUV_PROG.
    FileH::PhC->menu_MIDIDumpBanktoBank(2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Send to Zuvov Bank C?")});
    ASSERT_TRUE(M_TRAN::exists());
    M_TRAN::instance().StartCom_Click();
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= 128; }, 60000)) << instrument.heard().size();
    ASSERT_TRUE(waitFor([] { return !M_TRAN::exists(); }, 20000)) << "the transmission did not end";
    ASSERT_TRUE(instrument.heardAllSent());
    const QList<QByteArray> heard = instrument.heard();
    ASSERT_EQ(heard.size(), 128);
    for (int p = 0; p < 128; ++p) {
        SCOPED_TRACE(p);
        const QByteArray& dump = heard[p];
        ASSERT_EQ(dump.size(), 300);
        EXPECT_EQ(dump.left(6), hex("F0 01 25 02 02") + char(p));
        // After the 6 header bytes come 293 packed bytes, which leaves one closing byte of the
        // 300.
        EXPECT_EQ(ZOR_Zip::UnPackData(dump.mid(6, 293)), SimulatedInstrument::makeBlock(4, p));
    }
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][5]->GetData(), SimulatedInstrument::makeBlock(4, 5));
}

// The instrument killed a while into Dump to Bank: the count told is no more
// than the dumps it heard, and bank memory holds the phantom programs in
// those slots only; every other slot keeps what it held.
TEST_F(PhantomOnJack, AnInstrumentKilledDuringDumpToBankIsToldNoMoreThanItHeardAndBankMemoryFollows)
{
    // A killed client is not waited for at each cycle by this server.
    const QString failure = ground.restartAsynchronous();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    InstrumentProcess instrument;
    ASSERT_TRUE(instrument.waitUntilReady(30000)) << "the instrument did not start";
    // The earlier content comes from another pattern, so a slot shows whether the transmission
    // wrote to it.
    const auto before = [](int, int p) { return build::Block::pattern(9, p); };
    build::fillBankMemory(before, 3);
    connectInstrument();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    FileH::PhC->menu_MIDIDumpBanktoBank(2);
    ASSERT_TRUE(M_TRAN::exists());
    M_TRAN::instance().StartCom_Click();
    // Twenty of 128 dumps puts the kill well inside the bank.
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= 20; }, 60000)) << instrument.heard().size();
    instrument.kill();
    // The first message is the question about the bank, the second the report of the loss.
    ASSERT_TRUE(waitFor([] { return messages().size() == 2; }, 20000)) << "no word of the lost instrument";
    const QString start = QStringLiteral("The MIDI OUT PORT is not connected: the transmission stopped after ");
    const QString told = messages().last();
    ASSERT_TRUE(told.startsWith(start)) << told.toStdString();
    // Takes the number up to the next space: "23 ..." gives 23.
    const int sent = told.mid(start.size()).section(QLatin1Char(' '), 0, 0).toInt();
    const QList<QByteArray> heard = instrument.heard();
    EXPECT_LE(sent, heard.size());
    // A dump may be heard and yet not counted, so the count may lag by up to 8: with 25 heard, 17
    // to 25 pass.
    EXPECT_GE(sent, heard.size() - 8) << "far fewer told than heard";
    for (int p = 0; p < 128; ++p) {
        SCOPED_TRACE(p);
        if (p < heard.size()) {
            ASSERT_EQ(heard[p].left(6), hex("F0 01 25 02 02") + char(p));
        }
        // The count decides, not what was heard: with 20 told and 23 heard, slots 0 to 19 hold
        // phantom programs and 20 to 22 keep their old content.
        const QByteArray expected = p < sent ? SimulatedInstrument::makeBlock(4, p) : before(2, p);
        EXPECT_EQ(Declaration_Module::ZUV_PROG[2][p]->GetData(), expected);
    }
}
