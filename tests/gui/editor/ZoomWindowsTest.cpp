// The two zoom windows: frameless tool windows over the editor, flagged
// while shown; the section window filled from the edit buffer without
// sending, at factor 1 with controls of its own whatever the editor's factor,
// and mirroring edits both ways; the sequencer window cut to one track and
// filled by the layout's indices; both fills leave GONOT clear on every way
// out.

#include "EditorWindowFixture.h"

#include "controls/EnvClass.h"
#include "controls/KelLed.h"
#include "core/app/Pref_Module.h"
#include "core/editor/ZoomFill.h"
#include "core/midi/Program_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "editor/PanelLabel.h"
#include "editor/ScaleALL.h"
#include "sequencer/SeqAE.h"
#include "support/Builders.h"
#include "support/gui/PointerEvents.h"

#include <QWindow>
#include <algorithm>

namespace {

constexpr int RESONANCE = 21;

// A program of varied bytes below 128, named, of category 5.
QByteArray varied(int seed)
{
    return build::Block::pattern(seed, 7, 128).category(5).name("Zoomed Sound");
}

void rightClick(QWidget& w, QPoint pos)
{
    pointer::send(w, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
    pointer::send(w, QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton);
}

QList<QByteArray> nrpn(long long number, long long value)
{
    auto cc = [](int controller, long long data) {
        const char bytes[3] = {char(0xB0), char(controller), char(data)};
        return QByteArray(bytes, 3);
    };
    return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
}

std::array<long long, 4> stages(const EnvClass& g)
{
    return {g.attack(), g.decay(), g.sustain(), g.release()};
}

} // namespace

class ZoomTest : public OpenEditorTest {
protected:
    static EditACon& zoom() { return *FlashEA::instance().EA; }
    static void useProgram(int seed)
    {
        Declaration_Module::EVL_EDIT->SetData(varied(seed));
    }
    static int byteAt(int i) { return Declaration_Module::EVL_EDIT->byteAt(i); }
};

TEST_F(ZoomTest, ZoomWindowsAreFramelessToolWindowsOverTheEditorFlaggedWhileShown)
{
    start(ModuleNew::MODEL_DESKTOP);
    for (QWidget* w : std::initializer_list<QWidget*>{&FlashEA::instance(), &FlashSQ::instance()}) {
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_FALSE(ModuleNew::Win_FlashEA);
    FlashEA::instance().ShowMe(3);
    FlashSQ::instance().ShowMe(2);
    // Flagged when shown, whether or not the window manager activates them.
    EXPECT_TRUE(ModuleNew::Win_FlashEA);
    EXPECT_TRUE(ModuleNew::Win_FlashSQ);
    for (QWidget* w : std::initializer_list<QWidget*>{&FlashEA::instance(), &FlashSQ::instance()}) {
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), editor().windowHandle());
    }
    FlashEA::instance().hide();
    FlashSQ::instance().hide();
    EXPECT_FALSE(ModuleNew::Win_FlashEA);
    EXPECT_FALSE(ModuleNew::Win_FlashSQ);
}

TEST_F(ZoomTest, TheSectionWindowIsFilledFromTheEditBufferWithoutSending)
{
    start(ModuleNew::MODEL_DESKTOP);
    useProgram(3);
    // The editor's links are on: the zoom window's LEDs show them as they open.
    editor().EA->ParSyncO->xValue = 1;
    const struct {
        long long bank, program;
        const char* number;
    } places[] = {{2, 127, "C:128"}, {0, 8, "A:009"}};
    for (const auto& s : places) {
        Program_Module::Cur_SBn = s.bank;
        Program_Module::Cur_SPr = s.program;
        rightClick(panel(), QPoint(100, 200));
        ASSERT_TRUE(FlashEA::instance().isVisible());
        EXPECT_EQ(zoom().CurSndN->text(), QString::fromLatin1(s.number));
    }
    EXPECT_EQ(zoom().CurSndT->text(), QStringLiteral("Zoomed Sound    "));
    EXPECT_EQ(zoom().CurSndC->text(), Declaration_Module::EVL_EDIT->Category());
    for (int i = 0; i <= 108; ++i) {
        const KelVirCont& c = *zoom().Control(i);
        ASSERT_EQ(c.xValue, std::clamp<long long>(byteAt(i), c.Min, c.Max)) << "index " << i;
    }
    EXPECT_EQ(stages(*zoom().Env0), (std::array<long long, 4>{byteAt(28), byteAt(29), byteAt(30), byteAt(31)}));
    EXPECT_EQ(stages(*zoom().Env1), (std::array<long long, 4>{byteAt(36), byteAt(37), byteAt(38), byteAt(39)}));
    EXPECT_EQ(stages(*zoom().Env2), (std::array<long long, 4>{byteAt(65), byteAt(66), byteAt(67), byteAt(68)}));
    EXPECT_EQ(zoom().ParSyncO->xValue, 1);
    EXPECT_EQ(zoom().ParSyncE->xValue, 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(Declarations::GONOT);
    // What the window shows is what its panel drew.
    zoom().grab();
    const KelVirCont& k = *zoom().Control(RESONANCE);
    EXPECT_EQ(zoom().BUFF.copy(QRect(int(k.Left), int(k.Top), int(k.Width), int(k.Height))),
              k.ImageX.convertToFormat(zoom().BUFF.format()));
}

TEST_F(ZoomTest, OnTheKeyboardEnvelopeThreeShowsItsOwnBytesAndSectionTenIsUnison)
{
    start(ModuleNew::MODEL_KEYBOARD);
    useProgram(9);
    rightClick(panel(), QPoint(33 + 1070, 400)); // the panel stands right of the wood
    ASSERT_TRUE(FlashEA::instance().isVisible());
    EXPECT_EQ(FlashEA::instance().windowTitle(), QStringLiteral("UNISON"));
    EXPECT_EQ(stages(*zoom().Env2), (std::array<long long, 4>{byteAt(66), byteAt(67), byteAt(68), byteAt(69)}));
    for (int i = 0; i <= 110; ++i) {
        const KelVirCont& c = *zoom().Control(i);
        ASSERT_EQ(c.xValue, std::clamp<long long>(byteAt(i), c.Min, c.Max)) << "index " << i;
    }
}

TEST_F(ZoomTest, TheSectionWindowKeepsItsControlsAtFactorOneWhateverTheEditorsFactor)
{
    start(ModuleNew::MODEL_DESKTOP);
    Pref_Module::Pref_Control[1] = 1;
    resizeContent(575, 400); // factor 0.5
    ASSERT_EQ(editor().ScaleWN, 0.5f);
    (*Declaration_Module::EVL_EDIT->Data)[RESONANCE] = 64;
    panel().Par_SetValue(RESONANCE, 64, false, true);
    sent();
    // The click lands on the half-size filter section.
    rightClick(panel(), QPoint(50, 100));
    ASSERT_TRUE(FlashEA::instance().isVisible());
    ASSERT_EQ(FlashEA::instance().windowTitle(), QStringLiteral("LOW PASS FILTER"));

    const KelVirCont& shared = control(RESONANCE);
    const KelVirCont& own = *zoom().Control(RESONANCE);
    EXPECT_EQ(shared.Left, 42);
    EXPECT_EQ(own.Left, 85);
    EXPECT_EQ(own.Width, 65);
    EXPECT_EQ(zoom().ScaleWN, 1.0f);
    // The zoom window shows the knob at full size where the design has it.
    zoom().grab();
    EXPECT_EQ(zoom().BUFF.copy(QRect(int(own.Left), int(own.Top), int(own.Width), int(own.Height))),
              own.ImageX.convertToFormat(zoom().BUFF.format()));
    // Where the editor's half-size knob would lie in the zoom window there is
    // another control or none: a press there must not move the resonance.
    const long long underHalf = zoom().FindControl(shared.Left + shared.Width / 2, shared.Top + shared.Height / 2);
    EXPECT_NE(underHalf, RESONANCE);

    // A drag on the zoom window's knob sends the resonance, and both panels show it.
    const QPoint knob(int(own.Left + own.Width / 2), int(own.Top + own.Height / 2));
    pointer::press(zoom(), knob);
    pointer::drag(zoom(), knob - QPoint(0, 7));
    pointer::release(zoom(), knob - QPoint(0, 7));
    EXPECT_EQ(sent(), nrpn(shared.NRPN, 71));
    EXPECT_EQ(shared.xValue, 71);
    EXPECT_EQ(own.xValue, 71);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->byteAt(RESONANCE), 71);

    // And an edit on the editor's panel reaches the zoom window.
    const QPoint half(int(shared.Left + shared.Width / 2), int(shared.Top + shared.Height / 2));
    pointer::press(panel(), half);
    pointer::drag(panel(), half + QPoint(0, 11));
    pointer::release(panel(), half + QPoint(0, 11));
    EXPECT_EQ(own.xValue, 60);
    EXPECT_EQ(sent(), nrpn(shared.NRPN, 60));

    // A value from the instrument reaches both.
    synth->sendNrpn(int(shared.NRPN), 33);
    synth->deliver();
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.xValue == 33; }, 2000));
    EXPECT_EQ(shared.xValue, 33);
}

TEST_F(ZoomTest, TheSequencerWindowShowsOneTrackRow)
{
    start(ModuleNew::MODEL_DESKTOP);
    FlashSQ& z = FlashSQ::instance();
    const struct {
        long long track;
        const char* title;
        QSize size;
        QPoint panel;
    } tracks[] = {{1, "SEQUENCER 1", {802, 165}, {-7, -1}},
                  {2, "SEQUENCER 2", {612, 165}, {-7, -166}},
                  {3, "SEQUENCER 3", {612, 165}, {-7, -331}},
                  {4, "SEQUENCER 4", {612, 165}, {-7, -496}}};
    for (const auto& t : tracks) {
        z.ShowMe(t.track);
        EXPECT_TRUE(z.isVisible());
        EXPECT_EQ(z.windowTitle(), QString::fromLatin1(t.title));
        EXPECT_EQ(z.size(), t.size);
        EXPECT_EQ(z.SQ->pos(), t.panel);
    }
    z.hide();
    for (long long track : {0LL, 5LL, -1LL}) {
        z.ShowMe(track);
        EXPECT_FALSE(z.isVisible());
        EXPECT_EQ(z.windowTitle(), QStringLiteral("SEQUENCER 4"));
    }
}

TEST_F(ZoomTest, TheSequencerFillReadsEachLayoutsIndicesAndSendsNothing)
{
    start(ModuleNew::MODEL_DESKTOP);
    SeqAE& z = *FlashSQ::instance().SQ;
    struct Layout {
        void (*fill)();
        int settings[4]; // tempo, clock divide, trigger, sequencer
        int destinations;
    };
    const Layout layouts[] = {{Program_Module::Display_FlashSQDK, {95, 96, 99, 100}, 101},
                              {Program_Module::Display_FlashSQKB, {101, 102, 105, 106}, 107}};
    for (const Layout& l : layouts) {
        useProgram(l.destinations);
        // Destinations 0 and 4 show numbers, the oscillator pitches 1 and 3 notes.
        const int destinations[4] = {0, 1, 3, 4};
        for (int t = 0; t < 4; ++t)
            (*Declaration_Module::EVL_EDIT->Data)[l.destinations + t] = char(destinations[t]);
        l.fill();
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(z.ParS[size_t(4 + e)]->xValue,
                      std::clamp<long long>(byteAt(l.settings[e]), z.ParS[size_t(4 + e)]->Min,
                                            z.ParS[size_t(4 + e)]->Max))
                << l.settings[e];
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(z.KeyMode(t), destinations[t] == 1 || destinations[t] == 3) << "track " << t;
            EXPECT_EQ(z.ParS[size_t(t)]->xValue, std::min<long long>(destinations[t], z.ParS[size_t(t)]->Max));
        }
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(z.Steps(i / 16)[size_t(i % 16)], std::min(byteAt(120 + i), i < 16 ? 127 : 126)) << i;
        EXPECT_FALSE(Declarations::GONOT);
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ZoomTest, BothFillsLeaveGonotClearOnEveryWayOut)
{
    start(ModuleNew::MODEL_DESKTOP);
    // No edit buffer: the fills end early, and still clear the flag.
    const ProgramRef kept = Declaration_Module::EVL_EDIT;
    Declaration_Module::EVL_EDIT.reset();
    for (void (*fill)() : {Program_Module::Display_FlashEAKB, Program_Module::Display_FlashSQDK,
                           Program_Module::Display_FlashSQKB}) {
        Declarations::GONOT = false;
        fill();
        EXPECT_FALSE(Declarations::GONOT);
    }
    Declaration_Module::EVL_EDIT = kept;
    Program_Module::Display_FlashEAKB();
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(sent().isEmpty());
}
