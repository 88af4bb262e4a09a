/*
 * Checks the bytes the program puts on its MIDI output and the pauses it makes between them. The
 * fixture connects an output before each test; sent() then gives the recorded packets and pauses()
 * the recorded waits, so the tests need no real delay. Both records go on growing, so the tests
 * that loop over a table clear what they compare before each case. The last tests look at the
 * setup window that goes with the output: its connection label and the flag that says it is open.
 */
#include "support/MidiFixture.h"

#include "controls/KelLabel.h"
#include "core/performance/Key_Piano_Module.h"
#include "editor/EditX.h"
#include "setup/MIDI_IO.h"

#include <QLabel>
#include <QTimer>

class Output : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
    }
};

TEST_F(Output, NrpnGoesOutAsFourControllersOnTheGlobalChannel)
{
    struct Case {
        long long channel, number, value;
        QList<QByteArray> bytes;
    };
    // Number and value are split into 7-bit halves, high half first: 388 = 3 * 128 + 4 gives 03
    // 04, and 200 = 1 * 128 + 72 gives 01 48 hex. The last two rows show out-of-range input going
    // out as 0: the numbers 600 and -1, and the value 512.
    const Case cases[] = {
        {0, 5, 64, {hex("B0 63 00"), hex("B0 62 05"), hex("B0 06 00"), hex("B0 26 40")}},
        {2, 388, 1, {hex("B2 63 03"), hex("B2 62 04"), hex("B2 06 00"), hex("B2 26 01")}},
        {0, 120, 200, {hex("B0 63 00"), hex("B0 62 78"), hex("B0 06 01"), hex("B0 26 48")}},
        {0, 600, 5, {hex("B0 63 00"), hex("B0 62 00"), hex("B0 06 00"), hex("B0 26 05")}},
        {0, -1, 512, {hex("B0 63 00"), hex("B0 62 00"), hex("B0 06 00"), hex("B0 26 00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TestEnvironment::midi().clearSent();
        Key_Piano_Module::MIDI_CH = c.channel;
        MIDI_Module::Send_NRPN(c.number, c.value);
        EXPECT_EQ(sent(), c.bytes);
        // The status text shows the arguments as given, even where 0 was sent in their place.
        EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Trn NRPN Index: %1 Val: %2").arg(c.number).arg(c.value));
    }
    EXPECT_TRUE(pauses().isEmpty());
}

TEST_F(Output, ShortMessagesSendTheLowBytesOfTheirArguments)
{
    MIDI_Module::Send_PR(0xC1, 5, 5);
    // 300 is 12C hex, of which only 2C goes out.
    MIDI_Module::Send_CC(176, 7, 300);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("C1 05 05"), hex("B0 07 2C")}));
}

TEST_F(Output, SysexGoesOutIn256ByteSlicesWithAPauseAfterEachEndingInF7)
{
    struct Case {
        const char* name;
        QByteArray message;
        std::vector<int> sliceSizes;
        std::vector<int> pauses;
    };
    QByteArray dump = filled(300, 0x10);
    dump[0] = char(0xF0);
    dump[299] = char(0xF7);
    QByteArray endsOpen = filled(257, 0x10);
    QByteArray endsClosed = endsOpen;
    endsClosed[256] = char(0xF7);
    QByteArray twoMessages = filled(512, 0x10);
    twoMessages[255] = char(0xF7);
    twoMessages[511] = char(0xF7);
    // The pause depends on the last byte of a slice, not on its length. A 300-byte dump is cut
    // into 256 and 44, and only the 44 ends in F7, so there is one pause. 257 bytes without a
    // closing F7 give none, and two messages of 256 give one after each slice.
    const Case cases[] = {
        {"program dump", dump, {256, 44}, {50}},
        {"257 bytes, open", endsOpen, {256, 1}, {}},
        {"257 bytes, closed", endsClosed, {256, 1}, {50}},
        {"F7 at a slice boundary", twoMessages, {256, 256}, {50, 50}},
        {"request", hex("F0 01 25 06 F7"), {5}, {50}},
        {"empty", QByteArray(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment::midi().clearSent();
        pauses().clear();
        MIDI_Module::Send_sysex(c.message);
        std::vector<int> sizes;
        for (const QByteArray& p : sent())
            sizes.push_back(int(p.size()));
        EXPECT_EQ(sizes, c.sliceSizes);
        EXPECT_EQ(sentBytes(), c.message);
        EXPECT_EQ(std::vector<int>(pauses().begin(), pauses().end()), c.pauses);
    }
}

TEST_F(Output, PollSetsTheSetupWindowOffLineAndSendsTheDeviceInquiry)
{
    MIDI_OSX_Module::GetDeviceNamesOSX(); // the devices as the window last saw them
    MIDI_Module::Poll();
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 7E 7F 06 01 F7")});
    MIDI_IO& setup = MIDI_IO::instance();
    EXPECT_EQ(setup.StatC->text(), QStringLiteral("Not Connected"));
    EXPECT_TRUE(setup.StatC->font().bold());
    EXPECT_TRUE(setup.TimerConn->isActive());
    // The timer's action is called by hand, so the test need not wait for a tick. One tick hides
    // the label.
    setup.TimerConn_Action();
    EXPECT_TRUE(setup.StatC->isHidden()) << "blinks while not connected";
    // Once the text is no longer "Not Connected", the next tick shows the label again, takes away
    // the bold and stops the timer.
    setup.StatC->setText(QStringLiteral("Connected - Device Unknown"));
    setup.TimerConn_Action();
    EXPECT_FALSE(setup.StatC->isHidden());
    EXPECT_FALSE(setup.TimerConn->isActive());
    EXPECT_FALSE(setup.StatC->font().bold());
}

TEST_F(Output, NothingReachesADeviceWithoutAnOutput)
{
    // Undoes the connection SetUp made; sending must then do nothing rather than fail.
    MIDI_OSX_Module::currentDest.reset();
    MIDI_Module::Send_NRPN(5, 64);
    MIDI_Module::Send_sysex(hex("F0 01 25 06 F7"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(Output, ShowMidiSetupOpensTheWindowAndMarksItOpen)
{
    MIDI_Module::Show_MIDI_Setup();
    EXPECT_TRUE(MIDI_IO::instance().isVisible());
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 1);
    MIDI_IO::instance().close();
    EXPECT_EQ(MIDI_Module::Win_MIDI_IO, 0);
}
