// The "Sequencer Functions" window: its range shown and marked on the
// editor's panel, its lists, the "Move <>" gestures with their snapshots and
// undo entries, "Undo" and "Done", and typed notes.

#include "PanelFixture.h"

#include "controls/LittleArrows.h"
#include "core/performance/Key_Piano_Module.h"
#include "platform/KeyState.h"
#include "sequencer/SeqFun.h"
#include "setup/MIDI_IO.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// Opens the functions window over the editor panel and compares what it sends with the packets
// expected for single steps. Track, range and undo history live in Seq_Module and not in the
// window, so they outlast it; SetUp clears them to keep the tests independent.
class FunctionsWindow : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Seq_Module::SeqFunSeq = 0;
        Seq_Module::SeqFunFrom = 0;
        Seq_Module::SeqFunTo = 0;
        Seq_Module::SeqFunUndo.reset();
    }
    static SeqFun& window() { return SeqFun::instance(); }
    static QList<int> marked(long long t)
    {
        QList<int> on;
        for (int s = 0; s < 16; ++s)
            if (track(t).Selected[size_t(s)])
                on << s;
        return on;
    }
    static QList<int> range(int from, int to)
    {
        QList<int> r;
        for (int s = from; s <= to; ++s)
            r << s;
        return r;
    }
    static void setTrack(long long t, std::initializer_list<int> values)
    {
        int s = 0;
        for (int v : values) {
            // Writes the edit buffer and the panel's display together, since the window works on
            // the one and the user sees the other. Step s of track t is at 120 + 16 * t + s, so
            // step 5 of track 2 is at 157.
            setByte(int(120 + 16 * t + s), v);
            panel().Seq_SetValue(16 * t + s++, v, false, false);
        }
    }
    // Appends the packets of each step to one flat list in the order given, so a comparison checks
    // the order of sending as well as the values.
    static QList<QByteArray> sentSteps(long long t, std::initializer_list<std::pair<int, int>> steps)
    {
        QList<QByteArray> packets;
        for (const auto& [s, v] : steps)
            packets << fixture::nrpnPackets(120 + 16 * t + s, v);
        return packets;
    }
    // Rows are 14 high and the click goes to the middle: row 8 is hit at y = 119.
    static void clickRow(SeqFunList& list, int row) { pointer::click(list, QPoint(20, 14 * row + 7)); }
};

} // namespace

TEST_F(FunctionsWindow, TheFirstOpeningShowsAndMarksTheWholeTrack)
{
    Seq_Module::SeqFunSeq = 2;
    // SetUp left the range at 0 to 0, which activation takes as not yet chosen and widens to 0 to
    // 15. Labels count from 1, and the move slider's maximum is the number of steps.
    window().Event_Activate();
    EXPECT_EQ(Seq_Module::SeqFunTo, 15);
    EXPECT_EQ(window().qSv[1]->value(), 15);
    EXPECT_EQ(window().Qsp[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(window().Qsp[1]->text(), QStringLiteral("16"));
    EXPECT_EQ(window().qSM->maximum(), 16);
    EXPECT_EQ(marked(2), range(0, 15));
    EXPECT_TRUE(marked(0).isEmpty());
    EXPECT_EQ(Declaration_Module::SeqFun_Win, 1);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Sequencer Functions"));
    EXPECT_EQ(window().size(), QSize(674, 142));
}

TEST_F(FunctionsWindow, ANewWindowShowsARangeThatEqualsTheSlidersStartValues)
{
    // A QSlider emits no valueChanged when it is set to the value it already has. With 0 and 1 the
    // labels, the maximum and the marks therefore cannot depend on that signal alone.
    Seq_Module::SeqFunFrom = 0;
    Seq_Module::SeqFunTo = 1;
    window().Event_Activate();
    EXPECT_EQ(window().Qsp[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(window().Qsp[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(window().qSM->maximum(), 2);
    EXPECT_EQ(marked(0), range(0, 1));
}

TEST_F(FunctionsWindow, TheRangeKeepsTwoStepsAndFollowsTheTrackButtons)
{
    window().Event_Activate();
    window().qSv[1]->setValue(14);
    // The slider being moved wins and pushes the other away: lower to 14 lifts the upper from 14
    // to 15, and upper to 1 drops the lower to 0.
    window().qSv[0]->setValue(14);
    EXPECT_EQ(window().qSv[1]->value(), 15);
    EXPECT_EQ(Seq_Module::SeqFunFrom, 14);
    EXPECT_EQ(Seq_Module::SeqFunTo, 15);
    window().qSv[0]->setValue(1);
    window().qSv[1]->setValue(1);
    EXPECT_EQ(window().qSv[0]->value(), 0);
    EXPECT_EQ(Seq_Module::SeqFunFrom, 0);
    EXPECT_EQ(Seq_Module::SeqFunTo, 1);

    window().qSv[1]->setValue(7);
    window().qSv[0]->setValue(3);
    EXPECT_EQ(window().Qsp[0]->text(), QStringLiteral("4"));
    EXPECT_EQ(window().Qsp[1]->text(), QStringLiteral("8"));
    EXPECT_EQ(window().qSM->maximum(), 5);
    window().SeqNu[1]->click();
    EXPECT_EQ(Seq_Module::SeqFunSeq, 1);
    EXPECT_TRUE(marked(0).isEmpty());
    EXPECT_EQ(marked(1), range(3, 7));
    EXPECT_EQ(window().qSv[0]->value(), 3) << "the sliders stay";

    // Only while the window is active; the next activation marks the range again.
    window().Event_Deactivate();
    EXPECT_TRUE(marked(1).isEmpty());
    Seq_Module::SeqFunSeq = 2; // the Functions button of track 3
    window().Event_Activate();
    EXPECT_EQ(marked(2), range(3, 7));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(FunctionsWindow, ListClicksApplyAChordOrAFunctionAndSelectOnlyThatRow)
{
    Seq_Module::SeqFunFrom = 3;
    Seq_Module::SeqFunTo = 8;
    window().Event_Activate();
    clickRow(*window().List1, 1); // "Major"
    EXPECT_EQ(window().List1->ListIndex(), 1);
    // The range has six steps, so the chord's three values 0, 8, 14 are written twice, from the
    // first step of the range.
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{3, 0}, {4, 8}, {5, 14}, {6, 0}, {7, 8}, {8, 14}}));
    clickRow(*window().List2, 0); // "Copy"
    EXPECT_EQ(window().List1->ListIndex(), -1);
    EXPECT_EQ(window().List2->ListIndex(), 0);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    clickRow(*window().List2, 8); // the blank row: an undo entry, no step
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    // Each of the three clicks adds an entry, including the two that sent nothing.
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 3);
    EXPECT_EQ(window().List2->CellText(8, 0), QStringLiteral(" "));
}

TEST_F(FunctionsWindow, EveryMoveGestureStartsFromTheTrackAsItIsAndIsUndoneAsOne)
{
    setTrack(0, {0, 0, 10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Seq_Module::SeqFunFrom = 2;
    Seq_Module::SeqFunTo = 5;
    window().Event_Activate();
    // Disabled by hand so that the check after the drag shows the gesture itself enabling it.
    window().ButU->setEnabled(false);
    QSlider& move = *window().qSM;

    // A drag: the snapshot is what the edit buffer holds when it starts.
    move.setSliderDown(true);
    move.setValue(1);
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{2, 20}, {3, 30}, {4, 40}, {5, 10}}));
    // Each position is worked out from the snapshot, not from the last result: 10, 20, 30, 40
    // moved by 3 gives 40, 10, 20, 30. Adding 3 to the earlier 1 would make a full turn of 4 and
    // change nothing.
    move.setValue(3);
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{2, 40}, {3, 10}, {4, 20}, {5, 30}}));
    move.setSliderDown(false);
    EXPECT_TRUE(window().ButU->isEnabled());
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 1);

    // A function in between: the next step by key starts from its result.
    window().ApplyFunction(102); // down arrow
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{2, 39}, {3, 9}, {4, 19}, {5, 29}}));
    // Without the slider held down a new gesture starts here, with the slider at 3 and the track
    // at 39, 9, 19, 29. Moves count from that position: 4 shifts by one to 9, 19, 29, 39, and 2
    // shifts by one the other way to 29, 39, 9, 19.
    move.setValue(4); // one step further, by key
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{2, 9}, {3, 19}, {4, 29}, {5, 39}}));
    move.setValue(2); // the same gesture, two back
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{2, 29}, {3, 39}, {4, 9}, {5, 19}}));
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 3) << "the drag, the arrow and the key steps";

    // Undo takes back the key gesture, then the arrow, then the drag.
    window().ButU->click();
    // Undo sends the whole track, so steps outside the range 2 to 5 go out too.
    EXPECT_EQ(sentSinceLastCheck(), sentSteps(0, {{0, 0}, {1, 0}, {2, 39}, {3, 9}, {4, 19}, {5, 29}, {6, 0}, {7, 0},
                                                  {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}}));
    window().ButU->click();
    window().ButU->click();
    EXPECT_EQ(byteAt(122), 10);
    EXPECT_EQ(byteAt(125), 40);
    EXPECT_FALSE(window().ButU->isEnabled());
    (void)sentSinceLastCheck();

    // A range change sets the slider back without writing.
    window().qSv[1]->setValue(9);
    // Steps 2 to 9 make 8, the new maximum. Putting the slider back to 0 must not count as a move,
    // or it would rewrite the track.
    EXPECT_EQ(move.value(), 0);
    EXPECT_EQ(move.maximum(), 8);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(FunctionsWindow, DoneClosesAndDropsTheHistoryButKeepsTrackAndRange)
{
    Seq_Module::SeqFunSeq = 3;
    Seq_Module::SeqFunFrom = 4;
    Seq_Module::SeqFunTo = 6;
    window().Event_Activate();
    window().LittleArrows1_Up();
    // Steps 4 to 6 are three, and each takes four packets.
    EXPECT_EQ(sentSinceLastCheck().size(), 3 * 4);
    window().ButD->click();
    EXPECT_FALSE(SeqFun::exists());
    EXPECT_FALSE(Seq_Module::SeqFunUndo.has_value());
    EXPECT_EQ(Declaration_Module::SeqFun_Win, 0);
    EXPECT_TRUE(marked(3).isEmpty());

    // window() builds a new instance here, and the sliders take their values from the range kept
    // in Seq_Module.
    window().Event_Activate();
    EXPECT_EQ(window().qSv[0]->value(), 4);
    EXPECT_EQ(window().qSv[1]->value(), 6);
    EXPECT_TRUE(window().ButU->isEnabled());
    window().ButU->click(); // nothing to undo: only an empty list
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_TRUE(window().ButU->isEnabled());
}

TEST_F(FunctionsWindow, TypedNotesArePlayedAndOtherKeysPassOn)
{
    window().Event_Activate();
    Key_Piano_Module::octave = 36;
    Key_Piano_Module::MIDIVolume = 100;
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&window(), &z);
    EXPECT_TRUE(z.isAccepted());
    QKeyEvent zUp(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&window(), &zUp);
    // The z key plays the octave's base note: 36 is 24 hex and the volume 100 is 64 hex. 90 and 80
    // are note on and note off on the first channel.
    EXPECT_EQ(sentSinceLastCheck(), (QList<QByteArray>{QByteArray("\x90\x24\x64", 3), QByteArray("\x80\x24\x64", 3)}));
    EXPECT_FALSE(window().Event_KeyDown(QStringLiteral("Z")));
    EXPECT_FALSE(window().Event_KeyDown(QStringLiteral("1")));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(FunctionsWindow, AnOctaveKeyStepsOncePerPressAndItsReleaseFreesItForTheNext)
{
    window().Event_Activate();
    // Reports no key as down, so the release poll finds the key released whenever the test runs
    // it. The source is global and is set back at the end.
    Platform::setKeyStateSource([](int) { return false; });
    Key_Piano_Module::octave = 36;
    EXPECT_TRUE(window().Event_KeyDown(QStringLiteral("p")));
    EXPECT_EQ(Key_Piano_Module::octave, 48);
    EXPECT_FALSE(window().Event_KeyDown(QStringLiteral("p"))) << "held: its repeats step nothing";
    EXPECT_EQ(Key_Piano_Module::octave, 48);
    // Released, as the release poll sees it: the next press steps again.
    ASSERT_TRUE(MIDI_IO::instance().TimerNote->isActive()) << "the press started the release poll";
    MIDI_IO::instance().TimerNote_Action();
    EXPECT_FALSE(MIDI_IO::instance().TimerNote->isActive());
    EXPECT_TRUE(window().Event_KeyDown(QStringLiteral("p")));
    EXPECT_EQ(Key_Piano_Module::octave, 60);
    // Frees the last press as well, so the key does not still count as held when the test ends.
    MIDI_IO::instance().TimerNote_Action();
    Platform::setKeyStateSource({});
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}
