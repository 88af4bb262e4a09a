// Clock, arpeggiator and sequencer settings and the track destinations: the
// sequencer panels' own controls follow, the arpeggiator and the sequencer
// switch each other off first, and a track follows its destination into and
// out of note mode.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "editor/FlashSQ.h"

namespace {

// Drives settings by mouse on the panels or through ModuleNew::SendParamChange, then compares the
// controls, the stored parameter byte and the NRPNs sent. Two SeqAE panels take part: the docked
// one, and the floating one, which follows only while ModuleNew::Win_FlashSQ is true. Seeding with
// Par_SetValue and a false third argument neither sends nor writes the byte, so an untouched byte
// still reads 0xEE, a value no setting here takes. A parameter's index depends on the model while
// its NRPN does not, so the table tests call build() for each row's model.
class SequencerTest : public ControlTest {
protected:
    EditACon& editor() { return *EditX::instance().EA; }
    SeqAE& sequencer() { return *EditX::instance().SQ; }
    SeqAE& floating() { return *FlashSQ::instance().SQ; }
};

} // namespace

TEST_F(SequencerTest, ClockSettingsShowOnEveryPanelWhicheverControlMoved)
{
    // The program panel's tempo knob, dragged 10 pixels up.
    editor().Par_SetValue(95, 110, false, true);
    // The knob moves one unit per pixel, and upwards counts up: from y 40 to y 30 takes 110 to
    // 120.
    pointer::press(editor(), {1070, 40});
    pointer::drag(editor(), {1070, 30});
    EXPECT_EQ(sequencer().ParS[SeqAE::TEMPO]->xValue, 120);
    EXPECT_EQ(floating().ParS[SeqAE::TEMPO]->xValue, 0); // closed: not touched
    EXPECT_EQ(control(95).xValue, 120);
    EXPECT_EQ(taken(95), 120);

    // The sequencer panel's own tempo knob, the floating window open.
    ModuleNew::Win_FlashSQ = true;
    sequencer().show();
    pointer::press(sequencer(), {764, 47});
    pointer::drag(sequencer(), {764, 37});
    EXPECT_EQ(sequencer().ParS[SeqAE::TEMPO]->xValue, 130);
    EXPECT_EQ(floating().ParS[SeqAE::TEMPO]->xValue, 130);
    EXPECT_EQ(control(95).xValue, 130);
    EXPECT_EQ(taken(95), 130);

    struct Case {
        long long model;
        int index;
        long long element;
        long long nrpn;
        long long value;
    };
    // The panel element is the same on both models but the index behind it moves: clock divide is
    // 96 on the Desktop and 102 on the Keyboard, trigger 99 and 105, while the NRPNs stay 92 and
    // 94.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 96, SeqAE::CLOCK_DIVIDE, 92, 4},
        {ModuleNew::MODEL_DESKTOP, 99, SeqAE::TRIGGER, 94, 4},
        {ModuleNew::MODEL_KEYBOARD, 101, SeqAE::TEMPO, 91, 140},
        {ModuleNew::MODEL_KEYBOARD, 102, SeqAE::CLOCK_DIVIDE, 92, 4},
        {ModuleNew::MODEL_KEYBOARD, 105, SeqAE::TRIGGER, 94, 4},
    };
    for (const Case& c : cases) {
        build(c.model);
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, c.index, 0, c.nrpn, c.value, true);
        EXPECT_EQ(sequencer().ParS[c.element]->xIndex, c.index);
        EXPECT_EQ(sequencer().ParS[c.element]->xValue, c.value) << c.index;
        EXPECT_EQ(floating().ParS[c.element]->xValue, c.value) << c.index;
        EXPECT_EQ(control(c.index).xValue, c.value) << c.index;
        EXPECT_EQ(byteAt(c.index), c.value);
        EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{c.nrpn, c.value}})) << c.index;
    }
}

TEST_F(SequencerTest, ArpeggiatorAndSequencerSwitchEachOtherOffFirst)
{
    struct Case {
        long long model;
        QPoint led;        // the switch clicked on the program panel
        int arp, seq;      // their values before the click
        bool heldBack;
        int arpAfter, seqAfter;
        QList<QByteArray> sent;
        bool seqByteWritten, arpByteWritten;
    };
    const QPoint arpLed(900, 125), seqLed(900, 60);
    // NRPN 100 is the arpeggiator and 101 the sequencer; as an index, 100 is the Desktop's
    // sequencer switch. Switching one on sends the other's 0 first, even when that one is already
    // off, as in the second row. Switching one off sends and stores only its own 0. In the last
    // row sending is held back: the list is empty, yet both controls and both bytes still change.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, arpLed, 0, 1, false, 1, 0, fixture::nrpns({{101, 0}, {100, 1}}), true, true},
        {ModuleNew::MODEL_DESKTOP, arpLed, 0, 0, false, 1, 0, fixture::nrpns({{101, 0}, {100, 1}}), true, true},
        {ModuleNew::MODEL_DESKTOP, arpLed, 1, 0, false, 0, 0, fixture::nrpns({{100, 0}}), false, true},
        {ModuleNew::MODEL_DESKTOP, seqLed, 1, 0, false, 0, 1, fixture::nrpns({{100, 0}, {101, 1}}), true, true},
        {ModuleNew::MODEL_DESKTOP, seqLed, 0, 1, false, 0, 0, fixture::nrpns({{101, 0}}), true, false},
        {ModuleNew::MODEL_KEYBOARD, seqLed, 1, 0, false, 0, 1, fixture::nrpns({{100, 0}, {101, 1}}), true, true},
        {ModuleNew::MODEL_KEYBOARD, arpLed, 0, 1, false, 1, 0, fixture::nrpns({{101, 0}, {100, 1}}), true, true},
        {ModuleNew::MODEL_DESKTOP, arpLed, 0, 1, true, 1, 0, {}, true, true},
    };
    for (const Case& c : cases) {
        build(c.model);
        // The switches sit two apart on both models: 98 and 100, or 104 and 106.
        const int arp = c.model == ModuleNew::MODEL_DESKTOP ? 98 : 104;
        const int seq = arp + 2;
        ModuleNew::Win_FlashSQ = true;
        editor().Par_SetValue(arp, c.arp, false, true);
        editor().Par_SetValue(seq, c.seq, false, true);
        for (SeqAE* panel : {&sequencer(), &floating()})
            panel->Par_SetValue(SeqAE::SEQUENCER, c.seq, false, true);
        {
            // The guard is built only when the row asks for it, and the block ends its life before
            // the checks, so the hold covers the click and nothing else.
            std::optional<Declarations::GonotGuard> hold;
            if (c.heldBack)
                hold.emplace();
            pointer::press(editor(), c.led);
        }
        EXPECT_EQ(control(arp).xValue, c.arpAfter) << arp;
        EXPECT_EQ(control(seq).xValue, c.seqAfter) << seq;
        for (SeqAE* panel : {&sequencer(), &floating()})
            EXPECT_EQ(panel->ParS[SeqAE::SEQUENCER]->xValue, c.seqAfter);
        EXPECT_EQ(byteAt(arp), c.arpByteWritten ? c.arpAfter : 0xEE);
        EXPECT_EQ(byteAt(seq), c.seqByteWritten ? c.seqAfter : 0xEE);
        EXPECT_EQ(sentSinceLastCheck(), c.sent);
    }

    // The arpeggiator's mode never switches the sequencer off.
    build(ModuleNew::MODEL_DESKTOP);
    // Index 100 is the sequencer switch here and starts switched on, so a mode change that touched
    // it would show as 0.
    editor().Par_SetValue(100, 1, false, true);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 97, 97, 97, 1, true);
    EXPECT_EQ(taken(97), 1);
    EXPECT_EQ(control(100).xValue, 1);
}

TEST_F(SequencerTest, TrackFollowsItsDestinationIntoAndOutOfNoteMode)
{
    struct Case {
        long long model;
        int index;
        long long track;
        long long from, to;
        bool setAgain;
        long long nrpn;
    };
    // Tracks 0 to 3 sit at 101 to 104 on the Desktop and 107 to 110 on the Keyboard, with NRPNs 77
    // to 80 on both. The steps are set again only when note mode changes: 0 to 1 enters it and 3
    // to 4 leaves it, but 1 to 3 stays inside and 0 to 9 stays outside.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 101, 0, 0, 1, true, 77},
        {ModuleNew::MODEL_DESKTOP, 101, 0, 1, 3, false, 77},
        {ModuleNew::MODEL_DESKTOP, 101, 0, 3, 4, true, 77},
        {ModuleNew::MODEL_DESKTOP, 101, 0, 0, 9, false, 77},
        {ModuleNew::MODEL_DESKTOP, 104, 3, 0, 2, true, 80},
        {ModuleNew::MODEL_KEYBOARD, 107, 0, 0, 1, true, 77},
        {ModuleNew::MODEL_KEYBOARD, 110, 3, 2, 48, true, 80},
    };
    auto pitch = [](long long v) { return v >= 1 && v <= 3; };
    for (const Case& c : cases) {
        build(c.model);
        SeqClass& track = *sequencer().track(c.track);
        sequencer().Par_SetValue(c.track, c.from, false, true);
        // The mode has to match the starting destination, because setting the steps again depends
        // on a change from it.
        track.KeyMode = pitch(c.from);
        // A quantised track holding an odd step shows whether it was set again.
        track.Quantized = true;
        // Written straight into the field: 61 stays there until the steps are set again, which
        // lowers it to 60.
        track.xValue[0] = 61;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, c.index, 0, c.nrpn, c.to, true);
        EXPECT_EQ(sequencer().ParS[c.track]->xValue, c.to) << c.index;
        EXPECT_EQ(track.KeyMode, pitch(c.to)) << c.index << ": " << c.from << " to " << c.to;
        EXPECT_EQ(track.xValue[0], c.setAgain ? 60 : 61) << c.index << ": " << c.from << " to " << c.to;
        EXPECT_EQ(floating().track(c.track)->KeyMode, false); // closed: not touched
        EXPECT_EQ(byteAt(c.index), c.to);
        // Step bytes start at 120 with 16 per track, so track 3 begins at 168.
        EXPECT_EQ(byteAt(120 + 16 * c.track), 0xEE); // the steps are redrawn, never sent
        EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{c.nrpn, c.to}}));
    }
    build(ModuleNew::MODEL_DESKTOP);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 40, 77, 1, true);
    EXPECT_EQ(sequencer().ParS[0]->xCaption, QStringLiteral("Osc 1 Freq"));
    // On the Desktop 107 is an assignable knob, not a destination.
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 107, 105, 107, 2, true);
    EXPECT_FALSE(sequencer().SeqC2->KeyMode);
    EXPECT_EQ(sequencer().ParS[2]->xValue, 0);
}

TEST_F(SequencerTest, FloatingTrackIsSwitchedOnlyWithTheEditorsAndTakesItsSteps)
{
    ModuleNew::Win_FlashSQ = true;
    // The panel's picture is made at its first paint, at the panel's size.
    sequencer().resize(1150, 670);
    (void)sequencer().grab();
    SeqClass& mine = *sequencer().SeqC0;
    SeqClass& theirs = *floating().SeqC0;
    for (int s = 0; s < 16; ++s) {
        sequencer().Seq_SetValue(s, 40 + s, false, false);
        floating().Seq_SetValue(s, 5, false, false);
    }
    // A QImage copy keeps its own pixels, so this still shows the number after the track has
    // redrawn SliderP[1].
    const QImage numberStep = mine.SliderP[1];

    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 40, 77, 2, true);
    EXPECT_EQ(floating().ParS[0]->xValue, 2);
    EXPECT_TRUE(mine.KeyMode);
    EXPECT_TRUE(theirs.KeyMode);
    EXPECT_EQ(theirs.xValue, mine.xValue);
    EXPECT_NE(mine.SliderP[1], numberStep); // the step now reads as a note
    const QImage noteStep = mine.SliderP[1];
    EXPECT_EQ(sequencer().BUFF.copy(int(mine.SliderLeft[1]), int(mine.SliderTop), noteStep.width(),
                                    noteStep.height()),
              noteStep);

    // Only the editor's track decides.
    theirs.KeyMode = false;
    // The editor's track is already in note mode, so going from 2 to 3 changes nothing there, and
    // the floating track keeps both its false mode and this 7.
    floating().Seq_SetValue(3, 7, false, false);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 40, 77, 3, true);
    EXPECT_FALSE(theirs.KeyMode);
    EXPECT_EQ(theirs.xValue[3], 7);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{77, 2}, {77, 3}}));

    // A quantised editor track lowers its odd steps when set again; the
    // floating track, not quantised itself, takes the lowered values.
    sequencer().Seq_SetValue(5, 61, false, false);
    mine.Quantized = true;
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 40, 77, 4, true);
    EXPECT_FALSE(mine.KeyMode);
    EXPECT_FALSE(theirs.KeyMode);
    EXPECT_EQ(mine.xValue[5], 60);
    // Equality covers step 3 as well: the floating 7 gives way to the editor's 43, lowered to 42.
    EXPECT_EQ(theirs.xValue, mine.xValue);
}
