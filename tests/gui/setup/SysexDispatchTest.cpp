/*
 * Checks the instrument's system exclusive traffic both ways: the request bytes that Dump_Request
 * sends, and how dumps and inquiry replies are handled on arrival. Incoming messages are passed
 * straight to the handlers as byte arrays, and the results are read from shared static state such
 * as the on-line flag, the GONOT guard, the global parameters and the setup window's status text.
 * Because that state is static, several tests set a flag or the model before they act.
 */
#include "support/MidiFixture.h"

#include "core/base/SetupView.h"
#include "core/globals/PGlobals_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/on_line_module.h"
#include "editor/EditX.h"
#include "setup/MIDI_IO.h"

#include <QLabel>
#include <QTimer>

class SysexDispatch : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
    }
};

TEST_F(SysexDispatch, RequestsAreBuiltFromTheHeaderAndSent)
{
    struct Case {
        long long type, bank, program;
        const char* bytes;
        bool clearsOnLine;
    };
    // Row order matters: type 7 repeats what the row before left in MIDIOutXBuffer, here the type
    // 14 message. Type 5 carries its slot, 1 and 10 becoming 01 0A, while the 3 and 99 given with
    // type 14 do not appear in its bytes.
    const Case cases[] = {
        {5, 1, 10, "F0 01 25 05 01 0A F7", false},
        {6, 0, 0, "F0 01 25 06 F7", true},
        {14, 3, 99, "F0 01 25 0E F7", true},
        {7, 0, 0, "F0 01 25 0E F7", false}, // another type sends the last message again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestEnvironment::midi().clearSent();
        pauses().clear();
        // Each row starts on line with the timer stopped, so a cleared flag or a running timer
        // afterwards comes from this row's request.
        on_line_module::ON_LINE = true;
        EditX::instance().TimerONLINE->stop();
        ZOR_MIDI_Module::Dump_Request(c.type, c.bank, c.program);
        EXPECT_EQ(sent(), QList<QByteArray>{hex(c.bytes)});
        EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, hex(c.bytes));
        EXPECT_EQ(pauses(), QList<int>{50});
        EXPECT_EQ(on_line_module::ON_LINE, !c.clearsOnLine);
        EXPECT_EQ(EditX::instance().TimerONLINE->isActive(), c.clearsOnLine);
    }
}

TEST_F(SysexDispatch, TheRequestAfterTheExitQuestionIsSwallowed)
{
    on_line_module::ON_LINE = true;
    MIDI_Module::MIDI_DIS = true;
    // MIDI_DIS works once: this request is dropped without clearing ON_LINE, as type 6 otherwise
    // does, and the flag is reset, so the same call below goes out.
    ZOR_MIDI_Module::Dump_Request(6, 0, 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(on_line_module::ON_LINE);
    EXPECT_FALSE(MIDI_Module::MIDI_DIS);
    ZOR_MIDI_Module::Dump_Request(6, 0, 0);
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 01 25 06 F7")});
}

TEST_F(SysexDispatch, DumpsOfEveryZuvovModelAreTakenAndMarkTheInstrumentOnLine)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    const QByteArray block = SimulatedInstrument::makeBlock(2, 5);
    MIDI_Module::SysexFilter(build::editDump(block, 0x25));
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), block);
    EXPECT_TRUE(on_line_module::ON_LINE);
    EXPECT_FALSE(Declarations::GONOT);

    // The accepted dump set this flag, so it is lowered again to show that the refused one leaves
    // it alone.
    on_line_module::ON_LINE = false;
    MIDI_Module::SysexFilter(build::editDump(SimulatedInstrument::makeBlock(0, 0), 0x24));
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), block) << "id 24 is no Zuvov";
    EXPECT_FALSE(on_line_module::ON_LINE);
    EXPECT_FALSE(Declarations::GONOT);
    MIDI_Module::SysexFilter(hex("F0 F7"));
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(SysexDispatch, AGlobalDumpFillsTheGlobalsAndTellsAnOpenSetupWindow)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    QByteArray dump = hex("F0 01 27 0F");
    // Each value travels as two bytes, low nibble first, and comes out as k + 16: for k = 20 the
    // bytes are 04 02, giving 4 + 16 * 2 = 36.
    for (int k = 0; k < 21; ++k)
        dump += QByteArray(1, char(k % 16)) + QByteArray(1, char(k / 16 + 1));
    dump += hex("F7");
    MIDI_Module::SysexFilter(dump);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 16);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[20], 20 % 16 + 16 * 2);
    EXPECT_FALSE(MIDI_IO::exists()) << "no window was made to tell";
    EXPECT_TRUE(on_line_module::ON_LINE);

    // Once it exists (shown or not) the window hears of it.
    MIDI_IO& setup = MIDI_IO::instance();
    // Starting from off line ensures that the ON-LINE text checked below was written by the second
    // dump.
    setup.SetOffLine();
    MIDI_Module::SysexFilter(dump);
    EXPECT_EQ(setup.StatC->text(), QStringLiteral("ZOR:  Viviz Izirodir ON-LINE"));
    EXPECT_FALSE(setup.TimerConn->isActive());
}

TEST(GlobalDump, DecodesLowNibbleFirstAndIgnoresAMessageCutShortOrJoined)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    // 99 marks the entries that the decoder does not write.
    PGlobals_Module::MAIN_PAR.fill(99);
    // Three pairs give 12, 2 + 16 * 3 = 50 and 1; the 28 zero bytes add 14 more values, 17 in all,
    // so index 16 is the last one written.
    QByteArray dump = hex("F0 01 25 0F 0C 00 02 03 01 00") + filled(28, 0) + hex("F7");
    PGlobals_Module::Main_Dump(dump);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 12);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[1], 50);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 1);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[16], 0);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[17], 99) << "a Desktop dump carries 17 values";
    QByteArray joined = dump;
    joined[1] = char(0xF8);
    EXPECT_FALSE(PGlobals_Module::DecodeGlobalDump(joined, ModuleNew::MODEL_DESKTOP));

    // The first pair would decode to 5 + 16 * 1 = 21, so entry 0 staying 12 shows that nothing is
    // stored before the message proves complete.
    PGlobals_Module::Main_Dump(hex("F0 01 25 0F 05 01 07"));
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 12) << "a message cut short is ignored whole";
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[1], 50);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 1);
}

namespace {
class ThrowingSetup : public SetupView {
public:
    void SetOffLine() override {}
    void SetOnLine() override {}
    // Only this override throws, so the exception expected below also shows that the handler
    // reached the installed view's status call.
    void SetStatus(const QString&) override { throw std::runtime_error("status failed"); }
    void ShowMe() override {}
};
} // namespace

TEST_F(SysexDispatch, TheEchoGuardIsClearedWhenAHandlerFails)
{
    SetupView* shown = SetupView::Installed();
    ThrowingSetup throwing;
    SetupView::Install(&throwing);
    MIDI_Module::Win_MIDI_IO = true;
    EXPECT_THROW(ZOR_MIDI_Module::MIDIExclRec(hex("F0 01 25 0F F7")), std::runtime_error);
    // The throwing view is a local object, so the previous one must be installed again before it
    // goes out of scope.
    SetupView::Install(shown);
    MIDI_Module::Win_MIDI_IO = false;
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(SysexDispatch, TheDeviceInquiryReplyNamesTheInstrumentAndItsVersions)
{
    struct Case {
        int family;
        const char* text;
    };
    const Case cases[] = {
        {0x25, " ZOR - Vazur Avizoru - Main Software version: 4.1 Voice Software version: 1.3"},
        {0x27, " ZOR - Viviz Izirodir - Main Software version: 1.4 Voice Software version: 1.3"},
        {0x29, " ZOR - Zazav e4 - Main Software version: 1.4 Voice Software version: 1.3"},
        {0x40, "Connected - Device Unknown"},
    };
    for (const Case& c : cases) {
        QByteArray reply = hex("F0 7E 00 06 02 01 25 01 00 00 14 03 01 00 F7");
        // Only the family byte changes between rows, yet the same version bytes read 4.1 for 0x25
        // and 1.4 for 0x27 and 0x29.
        reply[6] = char(c.family);
        MIDI_Module::SysexFilter(reply);
        EXPECT_EQ(MIDI_IO::instance().StatC->text(), QString::fromLatin1(c.text));
    }
    MIDI_Module::Poll();
    MIDI_Module::SysexFilter(hex("F0 7E 7F 06 01 F7")); // our own inquiry, echoed
    EXPECT_EQ(MIDI_IO::instance().StatC->text(), QStringLiteral("Not Connected"));
    EXPECT_FALSE(on_line_module::ON_LINE) << "a reply does not mark the instrument on line";
}

