// The MIDI setup window as the user meets it: its two views at their places,
// the port lists filled from the devices present, choosing ports connects
// them, the status line blinks "Not Connected" until the instrument answers,
// the master keyboard is kept off the instrument's own source, and the
// channel selector changes the channel.

#include "SetupWindowFixture.h"

#include "core/globals/PGlobals_Module.h"
#include "core/params/ModuleNew.h"
#include "core/performance/Key_Play_Module.h"
#include "platform/PopupMenus.h"
#include "setup/MChannelClass.h"
#include "setup/MSButton.h"
#include "setup/msCheckClass.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class MidiSetupWindow : public SetupWindowFixture {
protected:
    // Shown and brought to the front, as Show_MIDI_Setup does, with the
    // instrument's answer to the inquiry in.
    void open()
    {
        // Activation fills the lists and sends the inquiry. Where the platform does not activate
        // the window within a second, the handler is called by hand, so each test starts from the
        // same state. The answer arrives only with deliver().
        MIDI_Module::Show_MIDI_Setup();
        if (!QTest::qWaitForWindowActive(&window(), 1000))
            window().Event_Activate();
        synth.deliver();
    }

    static QRect at(QWidget* w) { return w->geometry(); }
    // isVisible() would be false for all controls while their window is hidden, so the control's
    // own hidden flag is read instead.
    static bool shown(QWidget* w) { return !w->isHidden(); }
};


TEST_F(MidiSetupWindow, OpensHiddenInThePortsViewAtItsSizeAndKeepsTheCommonControlsInBothViews)
{
    MIDI_IO& w = window();
    EXPECT_FALSE(w.isVisible()) << "created hidden";
    EXPECT_TRUE(MIDI_Module::Win_MIDI_IO);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("MIDI Setup"));
    EXPECT_EQ(w.size(), QSize(612, 326));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";

    const QList<QPair<QWidget*, QRect>> common = {
        {w.StatC, QRect(8, 3, 579, 18)},         {w.MSButton1, QRect(3, 24, 198, 16)},
        {w.MSButton2, QRect(204, 24, 198, 16)},  {w.MSButton3, QRect(406, 24, 198, 16)},
        {w.mSChanCap, QRect(27, 180, 122, 20)},  {w.MChannel, QRect(152, 180, 110, 18)},
        {w.StatVIP, QRect(27, 214, 516, 31)},    {w.StaticText2, QRect(27, 250, 245, 56)},
        {w.Gtt, QRect(401, 294, 69, 20)},        {w.Welcl, QRect(494, 295, 69, 20)},
    };
    const QList<QPair<QWidget*, QRect>> ports = {
        {w.cbi_LB, QRect(20, 44, 270, 20)},
        {w.cbo_LB, QRect(302, 44, 270, 20)},
        {w.cbi, QRect(20, 70, 270, 100)},
        {w.Cbo, QRect(302, 70, 270, 100)},
    };
    const QList<QPair<QWidget*, QRect>> controller = {
        {w.cbk_LB, QRect(20, 44, 270, 20)},       {w.cbk, QRect(20, 70, 270, 100)},
        {w.ChKbd, QRect(350, 90, 20, 20)},        {w.ChKbd_LB, QRect(380, 90, 213, 20)},
        {w.MIDIClock1, QRect(350, 128, 20, 20)},  {w.MIDIClock1_LB, QRect(380, 128, 213, 20)},
    };
    // Checks one view completely: the common controls and those of the view stand at their places,
    // and those of the other view are hidden.
    auto expectView = [&](const QList<QPair<QWidget*, QRect>>& visible, const QList<QPair<QWidget*, QRect>>& hidden,
                          const char* what) {
        for (const auto& [control, place] : common) {
            EXPECT_EQ(at(control), place) << what << " " << control->metaObject()->className();
            EXPECT_TRUE(shown(control)) << what;
        }
        for (const auto& [control, place] : visible) {
            EXPECT_EQ(at(control), place) << what;
            EXPECT_TRUE(shown(control)) << what;
        }
        for (const auto& item : hidden)
            EXPECT_FALSE(shown(item.first)) << what;
        // These three check boxes exist and keep their flags, but they lie outside the window's
        // 612 by 326 pixels.
        for (QWidget* away : {static_cast<QWidget*>(w.CheckMS), static_cast<QWidget*>(w.RealCheck),
                              static_cast<QWidget*>(w.SysChk)})
            EXPECT_FALSE(QRect(0, 0, 612, 326).intersects(at(away))) << what << ": never seen";
    };
    expectView(ports, controller, "new window");
    w.SetViews(1);
    expectView(controller, ports, "controller view");
    // Choosing the current view again must not toggle it.
    w.SetViews(1);
    expectView(controller, ports, "controller view twice");
    w.SetViews(0);
    expectView(ports, controller, "ports view again");
    // Any number but 0 and 1 hides both sets and leaves just the common controls.
    for (long long other : {2, 3, -1}) {
        w.SetViews(other);
        expectView({}, ports + controller, "no view");
    }
}

TEST_F(MidiSetupWindow, TheTabButtonsSwitchViewsOnReleaseInsideAndTheThirdDoesNothing)
{
    MIDI_IO& w = window();
    probe::click(*w.MSButton2, QPoint(50, 8));
    EXPECT_TRUE(shown(w.cbk));
    EXPECT_FALSE(shown(w.cbi));
    probe::click(*w.MSButton3, QPoint(50, 8));
    EXPECT_TRUE(shown(w.cbk)) << "the third button has no action";
    // The button is 16 pixels high, so a release at y = 60 falls below it and cancels the click.
    probe::press(*w.MSButton1, QPoint(50, 8));
    probe::release(*w.MSButton1, QPoint(50, 60));
    EXPECT_TRUE(shown(w.cbk)) << "released outside";
    probe::click(*w.MSButton1, QPoint(50, 8));
    EXPECT_TRUE(shown(w.cbi));
    EXPECT_FALSE(shown(w.cbk));

    // Closed in the controller view, the next window opens in the ports view.
    w.SetViews(1);
    // close() alone leaves the object waiting for its deferred deletion. Sending that event type
    // explicitly deletes it here, and the following window() builds a fresh one.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MIDI_IO::exists());
    EXPECT_TRUE(shown(window().cbi));
}

TEST_F(MidiSetupWindow, EachActivationListsThePortsPollsAndBlinksUntilTheInstrumentAnswers)
{
    MIDI_Module::Show_MIDI_Setup();
    MIDI_IO& w = window();
    if (!QTest::qWaitForWindowActive(&w, 1000))
        w.Event_Activate();
    EXPECT_EQ(w.cbi->RowCount(), 2);
    EXPECT_EQ(w.cbk->RowCount(), 2);
    EXPECT_EQ(w.Cbo->RowCount(), 2);
    EXPECT_EQ(w.cbi->PortName[0], SYNTH_OUT);
    EXPECT_EQ(w.cbi->PortName[1], KEYS_OUT);
    EXPECT_EQ(w.Cbo->PortName[1], OTHER_IN);
    EXPECT_EQ(w.cbi->ListIndex(), SYNTH_ROW) << "the input restored at start shows selected";
    // No keyboard input is open, so its list has no selected row even though it holds the same
    // sources as the input list.
    EXPECT_EQ(w.cbk->ListIndex(), -1);
    EXPECT_EQ(w.Cbo->ListIndex(), SYNTH_ROW);

    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    EXPECT_TRUE(w.StatC->font().bold());
    EXPECT_EQ(w.StatC->palette().color(QPalette::WindowText), QColor(0xFF, 0x59, 0x59));
    // Ticks are called by hand, so the blink can be checked step by step without waiting for the
    // timer: each one flips the label while the text says there is no connection.
    w.TimerConn_Action();
    EXPECT_TRUE(w.StatC->isHidden());
    w.TimerConn_Action();
    EXPECT_FALSE(w.StatC->isHidden()) << "it blinks";

    synth.deliver();
    EXPECT_EQ(inquiries(), 1);
    EXPECT_EQ(w.StatC->text(),
              QStringLiteral(" ZOR - Vazur Avizoru - Main Software version: 4.1 Voice Software version: 1.3"));
    // The answer changes only the text. It is the next tick that sees the new text, stops the
    // timer and puts font and colour back, so checks of those must follow a tick.
    w.TimerConn_Action();
    EXPECT_FALSE(w.TimerConn->isActive()) << "the answer settles the status line";
    EXPECT_FALSE(w.StatC->font().bold());
    EXPECT_EQ(w.StatC->palette().color(QPalette::WindowText), QColor(Qt::white));

    // "Poll" asks again.
    probe::click(*w.Gtt, QPoint(10, 10));
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    synth.deliver();
    EXPECT_EQ(inquiries(), 2);
    // Asking again restarted the timer, and it still runs although the answer is in, because no
    // tick has followed yet.
    EXPECT_TRUE(w.TimerConn->isActive());
}

TEST_F(MidiSetupWindow, ASilentInstrumentKeepsTheStatusBlinkingAndAnyTextBeginningWithNDoesToo)
{
    synth.silent = true;
    open();
    MIDI_IO& w = window();
    // Without an answer no number of ticks may stop the timer.
    for (int tick = 0; tick < 4; ++tick)
        w.TimerConn_Action();
    EXPECT_TRUE(w.TimerConn->isActive());
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    // The tick looks at the first letter, in either case, and not at the whole text. A new status
    // text beginning with N would therefore blink on as well.
    w.StatC->setText(QStringLiteral("nothing yet"));
    w.TimerConn_Action();
    EXPECT_TRUE(w.TimerConn->isActive());
}

TEST_F(MidiSetupWindow, ANewWindowShowsTheNoteUntilItsFirstTickSettlesIt)
{
    // The window is created but not shown, so no activation has listed ports or sent an inquiry.
    // Its note begins with I, which is why the first tick takes it as settled and stops.
    MIDI_IO& w = window();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Important: Some MIDI Interfaces require device connections in the "
                                              "Utilities/AudioMIDISetup"));
    EXPECT_TRUE(w.TimerConn->isActive());
    w.TimerConn_Action();
    EXPECT_FALSE(w.TimerConn->isActive());
    EXPECT_FALSE(w.StatC->isHidden());
}

TEST_F(MidiSetupWindow, ChoosingPortsConnectsThemAndAsksTheInstrument)
{
    open();
    MIDI_IO& w = window();
    const int before = inquiries();

    // Choosing an output stores both its row and its name, connects it and sends the identity
    // inquiry there. The 7F in it addresses every device.
    choose(w.Cbo, OTHER_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, OTHER_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, OTHER_IN);
    EXPECT_EQ(other, QList<QByteArray>{hex("F0 7E 7F 06 01 F7")}) << "the inquiry goes to the new output";
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));

    choose(w.Cbo, SYNTH_ROW);
    synth.deliver();
    // Just one more: the inquiry sent to the other port never reached the instrument and is not in
    // this count.
    EXPECT_EQ(inquiries(), before + 1);

    // The output still leads to the instrument, so it gets the inquiry and answers, but on its own
    // source, which the program no longer listens to.
    choose(w.cbi, KEYS_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, KEYS_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, KEYS_OUT);
    EXPECT_EQ(instrumentInput(), QStringLiteral("Keys Out"));
    synth.deliver();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected")) << "the answer comes to the other input";

    choose(w.cbi, SYNTH_ROW);
    EXPECT_EQ(instrumentInput(), QStringLiteral("Zuvov Out"));
    synth.deliver();
    EXPECT_TRUE(w.StatC->text().startsWith(QStringLiteral(" ZOR - Vazur Avizoru")));
    EXPECT_EQ(w.cbi->ListIndex(), SYNTH_ROW) << "the chosen row stays selected";
}

TEST_F(MidiSetupWindow, TheMasterKeyboardIsNeverTheInstrumentsSourceAndUntickingForgetsIt)
{
    open();
    MIDI_IO& w = window();
    w.SetViews(1);

    // No keyboard row selected (as after every activation): ticking only
    // toggles the box and opens nothing.
    probe::click(*w.ChKbd, QPoint(10, 10));
    EXPECT_EQ(keyboardInput(), QString());
    // Only the absence of an open input matters above. The box is brought back to unticked because
    // the following steps depend on it.
    if (w.ChKbd->mValue)
        probe::click(*w.ChKbd, QPoint(10, 10));
    ASSERT_FALSE(w.ChKbd->mValue);

    // The keyboard's row while unticked: nothing is opened, nothing stored.
    choose(w.cbk, KEYS_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(keyboardInput(), QString());
    // Ticking with a row selected is what opens the input and stores its row and name.
    probe::click(*w.ChKbd, QPoint(10, 10));
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, KEYS_ROW);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, KEYS_OUT);
    EXPECT_EQ(keyboardInput(), QStringLiteral("Keys Out"));

    // The instrument's own source for the keyboard: refused, and the keyboard
    // input closed and forgotten.
    choose(w.cbk, SYNTH_ROW);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, QString());
    EXPECT_EQ(keyboardInput(), QString());

    // Back on the keyboard, then the instrument input chosen on the same source.
    choose(w.cbk, KEYS_ROW);
    probe::click(*w.ChKbd, QPoint(10, 10));
    ASSERT_EQ(keyboardInput(), QStringLiteral("Keys Out"));
    w.SetViews(0);
    // The same rule from the other side: the instrument's input wins and the keyboard gives way.
    choose(w.cbi, KEYS_ROW);
    EXPECT_FALSE(w.ChKbd->mValue) << "the box is unticked";
    EXPECT_EQ(keyboardInput(), QString()) << "and the keyboard input closed";
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, QString());
    EXPECT_EQ(instrumentInput(), QStringLiteral("Keys Out"));

    // With both lists on the same row, ticking is refused.
    probe::click(*w.ChKbd, QPoint(10, 10));
    EXPECT_FALSE(w.ChKbd->mValue);

    // Unticking closes the keyboard input and forgets it: the next activation
    // shows the box unticked.
    choose(w.cbi, SYNTH_ROW);
    probe::click(*w.ChKbd, QPoint(10, 10));
    ASSERT_TRUE(w.ChKbd->mValue);
    // Activation sets the box from whether a keyboard input is open, not from what the box showed
    // before.
    w.Event_Activate();
    EXPECT_TRUE(w.ChKbd->mValue) << "the open keyboard input shows ticked";
    // Activation took the selection off the keyboard list. Without a row the click would only
    // toggle the box and leave the input open, so the row is chosen again first.
    choose(w.cbk, KEYS_ROW);
    ASSERT_TRUE(w.ChKbd->mValue);
    probe::click(*w.ChKbd, QPoint(10, 10));
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(keyboardInput(), QString());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    w.Event_Activate();
    EXPECT_FALSE(w.ChKbd->mValue);
}

TEST_F(MidiSetupWindow, ARowChosenWithNoKeyboardRowOnlyTogglesTheBox)
{
    open();
    MIDI_IO& w = window();
    choose(w.cbi, SYNTH_ROW);
    // The box ends up ticked although no input is open, so the tick alone does not tell whether a
    // keyboard is connected. MIDI_KBD_NUMBER does: it stays at -1.
    probe::click(*w.ChKbd, QPoint(10, 10));
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(keyboardInput(), QString());
}

TEST_F(MidiSetupWindow, WithoutDestinationsOrWithTheStoredOneGoneNoOutputIsClaimed)
{
    // Removed before the window opens, so the stored output name finds no match. The result is -1
    // and no selected row, and not the first port that happens to be left.
    midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    open();
    MIDI_IO& w = window();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1) << "the stored port is gone";
    EXPECT_EQ(w.Cbo->ListIndex(), -1);
    EXPECT_EQ(w.Cbo->PortName[0], OTHER_IN);
    EXPECT_TRUE(other.isEmpty()) << "nothing goes to a port the user did not choose";

    midi().removeEndpoint(MidiBackend::Destinations, QStringLiteral("Other In"));
    // An empty list must end the same way, with no row 0 claimed.
    w.Event_Activate();
    EXPECT_EQ(w.Cbo->RowCount(), 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1) << "no destinations: no port";
    EXPECT_EQ(w.Cbo->ListIndex(), -1);
}

TEST_F(MidiSetupWindow, AnInstrumentUnpluggedGoesOffLineAndComesBackWhenPluggedInAgain)
{
    open();
    MIDI_IO& w = window();
    // The first tick after the answer stops the blinking. From here on it is the device watch that
    // notices a change.
    w.TimerConn_Action();
    ASSERT_FALSE(w.TimerConn->isActive()) << "on line";

    midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    // The watch finds the ports gone, lists them anew, shows the status line as unconnected and
    // starts the blinking again. The number drops to -1 but the name stays, since the port can
    // only be found again by its name.
    w.TimerWatch_Action();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    EXPECT_EQ(w.cbi->RowCount(), 1);
    EXPECT_EQ(w.Cbo->ListIndex(), -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, SYNTH_IN) << "the choice is remembered";
    w.TimerConn_Action();
    EXPECT_TRUE(w.StatC->isHidden()) << "blinking";
    w.TimerConn_Action();
    synth.deliver();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));

    // Plugged in again (at the end of the lists): found by its name, connected
    // again and asked; the answer settles the status line.
    midi().addSource(SimulatedInstrument::OUTPUT, QStringLiteral("Zuvov"));
    midi().addDestination(SimulatedInstrument::INPUT, QStringLiteral("Zuvov"));
    // While unconnected, the tick also looks for the remembered names. The ports that stayed have
    // moved up to row 0, so the instrument is now found at row 1: the old row number would lead to
    // the wrong device.
    w.TimerConn_Action();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(w.Cbo->ListIndex(), 1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    synth.deliver();
    EXPECT_TRUE(w.StatC->text().startsWith(QStringLiteral(" ZOR - Vazur Avizoru")));
    w.TimerConn_Action();
    EXPECT_FALSE(w.TimerConn->isActive());
    EXPECT_FALSE(w.StatC->isHidden());
}

TEST_F(MidiSetupWindow, PortsThatCameBackWhileTheWindowWasClosedAreConnectedAnewWhenItOpens)
{
    // Unplugged and plugged in again under the same names, unwatched: both
    // connections went with the ports.
    midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    midi().addSource(SimulatedInstrument::OUTPUT, QStringLiteral("Zuvov"));
    midi().addDestination(SimulatedInstrument::INPUT, QStringLiteral("Zuvov"));
    ASSERT_EQ(instrumentInput(), QString());

    // Opening has to connect both ports again before it asks, or the inquiry would go nowhere and
    // the answer would be lost.
    open();
    MIDI_IO& w = window();
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    EXPECT_EQ(midi().connectedDestination(), SimulatedInstrument::INPUT);
    EXPECT_EQ(inquiries(), 1) << "asked who it is";
    EXPECT_TRUE(w.StatC->text().startsWith(QStringLiteral(" ZOR - Vazur Avizoru"))) << "its answer arrived";
    // Shown selected where they came back, at the end of the lists.
    EXPECT_EQ(w.cbi->ListIndex(), 1);
    EXPECT_EQ(w.Cbo->ListIndex(), 1);

    // What the instrument sends arrives again.
    synth.sendNrpn(5, 64);
    synth.deliver();
    // The parameter number reached the input filter, so the whole way from the instrument's source
    // into the program works again.
    EXPECT_EQ(MIDI_Module::PAR_LSB, 5);
}

TEST_F(MidiSetupWindow, ClickingTheHighlightedRowConnectsItsPortAgain)
{
    open();
    MIDI_IO& w = window();
    w.TimerConn_Action();
    ASSERT_FALSE(w.TimerConn->isActive()) << "on line: the device watch looks";
    // Gone and back between two looks of the device watch: nothing noticed.
    midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    midi().addSource(SimulatedInstrument::OUTPUT, QStringLiteral("Zuvov"));
    midi().addDestination(SimulatedInstrument::INPUT, QStringLiteral("Zuvov"));
    // Number and names of the ports are as before, so the watch sees no change: the rows still
    // look selected while nothing is connected behind them.
    w.TimerWatch_Action();
    ASSERT_EQ(instrumentInput(), QString());
    ASSERT_EQ(w.Cbo->ListIndex(), SYNTH_ROW);
    const int before = inquiries();

    // The row is already selected, and choosing it must connect all the same. The instrument now
    // stands last among the ports, so the row has to lead to the port it names and not to the one
    // now at that index.
    choose(w.Cbo, SYNTH_ROW);
    EXPECT_EQ(midi().connectedDestination(), SimulatedInstrument::INPUT);
    synth.deliver();
    EXPECT_EQ(inquiries(), before + 1) << "the inquiry reaches the instrument again";
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected")) << "its answer has no way back yet";

    // Choosing the input asks once more, which makes two inquiries since the count was taken, and
    // this time the answer can come in.
    choose(w.cbi, SYNTH_ROW);
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    synth.deliver();
    EXPECT_EQ(inquiries(), before + 2);
    EXPECT_TRUE(w.StatC->text().startsWith(QStringLiteral(" ZOR - Vazur Avizoru")));
    EXPECT_EQ(w.cbi->ListIndex(), SYNTH_ROW);
    EXPECT_EQ(w.Cbo->ListIndex(), SYNTH_ROW);
}

TEST_F(MidiSetupWindow, TheChannelSelectorShowsTheProgramsChannelAndChangesItPerModel)
{
    Key_Piano_Module::MIDI_CH = 3;
    MIDI_IO& w = window();
    // MIDI_CH counts from 0 and the caption from 1, so 3 shows as 4.
    EXPECT_EQ(w.MChannel->Cap, QStringLiteral("Channel 4"));

    // Desktop: the global channel value goes out on the old channel, and the
    // program talks on the new one from then on.
    open();
    midi().clearSent();
    synth.nrpns.clear();
    // The menu choice is set up beforehand, because the click opens the menu and needs its answer
    // at once.
    TestEnvironment::popups().choose({QStringLiteral("Channel 9")});
    probe::click(*w.MChannel, QPoint(20, 8));
    synth.deliver();
    // 3 * 128 + 2 = 386 is the parameter number, with 9 as its value. The status B3 is the old
    // channel: the instrument still listens there, so the message must leave before MIDI_CH
    // changes to 8.
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B3 63 03"), hex("B3 62 02"), hex("B3 06 00"), hex("B3 26 09")}));
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 9);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 8);
    EXPECT_EQ(w.MChannel->Cap, QStringLiteral("Channel 9"));
    midi().clearSent();
    MIDI_Module::Send_NRPN(5, 1);
    ASSERT_EQ(sent().size(), 4);
    EXPECT_EQ(sent().first(), hex("B8 63 00")) << "later messages use the new channel";

    // "All Channels" on the Desktop: value 0.
    midi().clearSent();
    // The value 0 has no channel of its own to switch to, so the program itself goes on with
    // channel 0. The message again uses the channel valid until then, B8.
    w.MChannel_Changed(0);
    ASSERT_EQ(sent().size(), 4);
    EXPECT_EQ(sent().last(), hex("B8 26 00"));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);

    // Keyboard: the channel change routine.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    Key_Piano_Module::MIDI_CH = 0;
    midi().clearSent();
    w.MChannel_Changed(2);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 1);
    EXPECT_EQ(sent().mid(0, 4), (QList<QByteArray>{hex("B0 63 03"), hex("B0 62 02"), hex("B0 06 00"), hex("B0 26 02")}));
    // The four messages of the parameter come first, then 2 * (3 + 14) = 34 more, 38 in all.
    EXPECT_EQ(sent().size(), 4 + 2 * (3 + 14));

    // Another model value: nothing.
    ModuleNew::ZUVOV_MODEL = 12;
    midi().clearSent();
    w.MChannel_Changed(5);
    EXPECT_TRUE(sent().isEmpty());

    // The next window shows the program's channel plus one.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window().MChannel->Cap, QStringLiteral("Channel 2"));
}

TEST_F(MidiSetupWindow, TheCheckBoxesKeepTheirFlags)
{
    // The flags are set before the window is created, since the boxes take their first state from
    // them.
    MIDI_Module::ClockOn = true;
    MIDI_Module::RealTmCnt = true;
    MIDI_Module::VsysexOn = false;
    MIDI_IO& w = window();
    EXPECT_TRUE(w.MIDIClock1->mValue);
    EXPECT_TRUE(w.RealCheck->isChecked());
    EXPECT_FALSE(w.SysChk->isChecked());
    w.SetViews(1);
    probe::click(*w.MIDIClock1, QPoint(10, 10));
    EXPECT_FALSE(MIDI_Module::ClockOn);
    // These two lie outside the window and cannot be clicked, so their state is set directly; the
    // change still has to reach the flag.
    w.RealCheck->setChecked(false);
    w.SysChk->setChecked(true);
    EXPECT_FALSE(MIDI_Module::RealTmCnt);
    EXPECT_TRUE(MIDI_Module::VsysexOn);

    MIDI_Module::CCMapActive = true;
    // This flag is changed while the window exists, so the box catches up only at the next
    // activation.
    w.Event_Activate();
    EXPECT_TRUE(w.CheckMS->isChecked()) << "shown without storing";
    w.CheckMS->setChecked(false);
    EXPECT_FALSE(MIDI_Module::CCMapActive);
    // While GONOT is set, a box may change without its flag being written, which is how boxes can
    // be filled in from the program's state. It is shared by the whole program and is therefore
    // cleared right after.
    Declarations::GONOT = true;
    w.CheckMS->setChecked(true);
    Declarations::GONOT = false;
    EXPECT_FALSE(MIDI_Module::CCMapActive);
}

TEST_F(MidiSetupWindow, OkAndTheReturnKeyCloseTheWindowAndDiscardIt)
{
    open();
    ASSERT_TRUE(MIDI_Module::Win_MIDI_IO);
    probe::key(window(), Qt::Key_Return);
    // Closing clears the flag and gives up the instance at once; only the deletion is left for
    // later.
    EXPECT_FALSE(MIDI_Module::Win_MIDI_IO);
    EXPECT_FALSE(MIDI_IO::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    open();
    probe::click(*window().Welcl, QPoint(10, 10));
    EXPECT_FALSE(MIDI_IO::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MidiSetupWindow, ATypedNoteStopsOnceItsKeyIsUpAndAnotherHeldKeyKeepsThePollRunning)
{
    Key_Piano_Module::octave = 36;
    Key_Piano_Module::MIDIVolume = 100;
    // keysDown stands for the keys held on the computer keyboard, and the poll compares sounding
    // notes with it.
    keysDown = {6};
    Key_Play_Module::Play_Key_Note_On(0, 6); // z
    // The note is octave plus the first argument, 36 + 0 = 0x24, and the velocity is the volume,
    // 100 = 0x64.
    EXPECT_EQ(sent(), QList<QByteArray>{hex("90 24 64")});
    MIDI_IO& w = window();
    EXPECT_FALSE(w.isVisible()) << "the poll's window stays hidden";
    EXPECT_TRUE(w.TimerNote->isActive());
    EXPECT_EQ(w.TimerNote->interval(), 10);

    keysDown = {6, 1};
    Key_Play_Module::Play_Key_Note_On(1, 1); // s
    w.TimerNote_Action();
    EXPECT_EQ(sent().size(), 2) << "both keys held";
    // Letting go of z alone ends its note, and the poll has to go on for s, or that note would
    // hang.
    keysDown = {1};
    w.TimerNote_Action();
    ASSERT_EQ(sent().size(), 3);
    EXPECT_EQ(sent().last(), hex("80 24 64"));
    EXPECT_TRUE(w.TimerNote->isActive()) << "s is still held";
    EXPECT_TRUE(Key_Play_Module::NOTE_KEY[1]);

    // The window closed while s sounds: a new hidden window's poll, started by
    // the next note, also ends the earlier one.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    keysDown = {7};
    Key_Play_Module::Play_Key_Note_On(2, 7); // x
    keysDown = {};
    window().TimerNote_Action();
    // Entries 0 to 3 are the note-ons of z, s and x and the note-off of z, so the two note-offs of
    // this tick start at 4: 36 + 1 = 0x25 for s and 36 + 2 = 0x26 for x.
    EXPECT_EQ(sent().mid(4), (QList<QByteArray>{hex("80 25 64"), hex("80 26 64")}));
    EXPECT_FALSE(window().TimerNote->isActive());

    // Really on the clock: released, the note-off comes within a few ticks.
    keysDown = {6};
    Key_Play_Module::Play_Key_Note_On(0, 6);
    keysDown = {};
    EXPECT_TRUE(QTest::qWaitFor([] { return !MIDI_IO::instance().TimerNote->isActive(); }, 1000));
    ASSERT_EQ(sent().size(), 8);
    EXPECT_EQ(sent().last(), hex("80 24 64"));
}

TEST_F(MidiSetupWindow, RendersBothViewsAsAMusicianSeesThem)
{
    MIDI_Module::MIDI_KBD_STRING = KEYS_OUT;
    open();
    MIDI_IO& w = window();
    // The order matters for the picture: the answer brings the text, and the tick after it turns
    // the text white and surely visible.
    choose(w.cbi, SYNTH_ROW);
    synth.deliver();
    w.TimerConn_Action();
    const QImage ports = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ports.size(), QSize(612, 326));
    EXPECT_TRUE(ports.save(pngPath(QStringLiteral("midi-setup-ports.png"))));
    // This point lies to the right of and below the controls, so only the background shows there.
    EXPECT_EQ(probe::at(ports, 600, 300), 0xFF414141u) << "the window's grey";
    EXPECT_EQ(probe::at(ports, 25, 75), MidiListClass::SELECTED) << "the chosen input row";
    EXPECT_EQ(probe::at(ports, 307, 75), MidiListClass::SELECTED) << "the output row";
    // How letters are drawn differs between systems, so text is checked by the number of pixels in
    // its colour within its box and not pixel by pixel.
    EXPECT_GT(probe::count(ports, QRect(8, 3, 579, 18), 0xFFFFFFFF, 40), 20) << "the white status text";
    EXPECT_GT(probe::count(ports, QRect(27, 250, 245, 56), 0xFFD2D2FF, 40), 20) << "the light blue settings";

    w.SetViews(1);
    // The inquiry is sent but its answer is never delivered, which holds the status line in its
    // red state for the picture.
    w.Gtt->click();
    const QImage controller = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(controller.save(pngPath(QStringLiteral("midi-setup-controller.png"))));
    EXPECT_GT(probe::count(controller, QRect(8, 3, 579, 18), 0xFFFF5959, 40), 20) << "\"Not Connected\" in red";
    // The same point was the selected output row in the ports view.
    EXPECT_EQ(probe::at(controller, 307, 75), 0xFF414141u) << "no output list in this view";

    // A dark desktop: the window leaves its own background to it.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x24));
    QApplication::setPalette(dark);
    // The window has to take in the new palette before it is drawn.
    QCoreApplication::processEvents();
    const QImage darkShot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The palette belongs to the whole application, so it is put back as soon as the picture is
    // taken, for the tests that follow.
    QApplication::setPalette(light);
    EXPECT_EQ(probe::at(darkShot, 600, 300), 0xFF202224u);
}

} // namespace
