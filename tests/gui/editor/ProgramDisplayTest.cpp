// Showing a program in the editor: every shown byte reaches its view, the
// head labels, the track key modes, the flag that keeps the instrument
// silent, the bytes that are not shown, the editor's first opening and a
// received edit buffer, and a program shown again repainting only what changed.

#include "support/Builders.h"
#include "support/gui/ControlFixture.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "core/editor/EditorCommand.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "editor/FlashEA.h"
#include "editor/PanelLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <algorithm>

namespace {

// Where a layout keeps the bytes shown outside the control loop.
struct Layout {
    long long model;
    int lastControl;
    int env[3][4];
    int seqControls[8]; // the eight sequencer panel controls, in their order
    std::vector<int> unshown;
};

const Layout kDesktop{ModuleNew::MODEL_DESKTOP, 108,
                      {{28, 29, 30, 31}, {36, 37, 38, 39}, {65, 66, 67, 68}},
                      {101, 102, 103, 104, 95, 96, 99, 100},
                      {109, 110, 111, 112, 113, 114, 115, 116, 118, 119}};
const Layout kKeyboard{ModuleNew::MODEL_KEYBOARD, 110,
                       {{28, 29, 30, 31}, {36, 37, 38, 39}, {66, 67, 68, 69}},
                       {107, 108, 109, 110, 101, 102, 105, 106},
                       {111, 112, 113, 114, 115, 116, 118, 119}};

class DisplayTest : public ControlTest {
protected:
    EditACon& panel() { return *EditX::instance().EA; }
    SeqAE& sequencer() { return *EditX::instance().SQ; }
    EnvClass& graph(int g) { return *std::array{panel().Env0, panel().Env1, panel().Env2}[g]; }

    // A program of varied bytes below 128 with a name and category 5.
    static MH_Program program(int seed = 0)
    {
        return build::Block::pattern(seed, 7, 128).category(5).name("Glass Pad").program();
    }

    static void setByte(MH_Program& p, int i, int v) { (*p.Data)[i] = char(v); }

    // What the editor shows on screen, graphs and labels included.
    QList<QImage> screen()
    {
        return {panel().grab().toImage(), sequencer().grab().toImage()};
    }
};

long long clamped(long long v, const KelVirCont& c)
{
    return std::clamp(v, c.Min, c.Max);
}

} // namespace

TEST_F(DisplayTest, EveryShownByteReachesItsViewInBothLayouts)
{
    for (const Layout* layout : {&kDesktop, &kKeyboard}) {
        SCOPED_TRACE(layout->model);
        build(layout->model);
        MH_Program p = program(layout->model);
        const QByteArray before = *p.Data;
        const QByteArray editBefore = *Declaration_Module::EVL_EDIT->Data;
        p.Display();

        for (int i = 0; i <= layout->lastControl; ++i)
            ASSERT_EQ(control(i).xValue, clamped(p.byteAt(i), control(i))) << "index " << i;
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(graph(g).attack(), p.byteAt(layout->env[g][0]));
            EXPECT_EQ(graph(g).decay(), p.byteAt(layout->env[g][1]));
            EXPECT_EQ(graph(g).sustain(), p.byteAt(layout->env[g][2]));
            EXPECT_EQ(graph(g).release(), p.byteAt(layout->env[g][3]));
        }
        for (int e = 0; e < 8; ++e) {
            const KelVirCont& c = *sequencer().ParS[e];
            EXPECT_EQ(c.xValue, clamped(p.byteAt(layout->seqControls[e]), c)) << "element " << e;
        }
        for (int j = 0; j < 64; ++j)
            ASSERT_EQ(sequencer().track(j / 16)->xValue[j % 16], p.byteAt(120 + j)) << "step " << j;

        // Shown only: nothing sent, nothing written into any program.
        EXPECT_TRUE(sentSinceLastCheck().isEmpty());
        EXPECT_EQ(*p.Data, before);
        EXPECT_EQ(*Declaration_Module::EVL_EDIT->Data, editBefore);
    }
}

TEST_F(DisplayTest, HeadLabelsShowNameCategoryAndTheCurrentSlot)
{
    MH_Program p = program();
    const struct {
        long long bank, program;
        const char* label;
    } cases[] = {{0, 0, "A:001"}, {1, 9, "B:010"}, {2, 127, "C:128"}};
    for (const auto& c : cases) {
        Program_Module::Cur_SBn = c.bank;
        Program_Module::Cur_SPr = c.program;
        p.Display();
        EXPECT_EQ(panel().CurSndN->text(), QString::fromLatin1(c.label));
    }
    // All 16 stored characters, trailing blanks included.
    EXPECT_EQ(panel().CurSndT->text(), QStringLiteral("Glass Pad       "));
    EXPECT_EQ(panel().CurSndC->text(), p.Category());
    EXPECT_FALSE(p.Category().isEmpty());
}

TEST_F(DisplayTest, FloatingWindowLabelsFollowOnlyWhileItIsInUse)
{
    EditACon& floating = *FlashEA::instance().EA;
    for (QLabel* l : {floating.CurSndT, floating.CurSndC, floating.CurSndN})
        l->setText(QStringLiteral("old"));
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 4;
    MH_Program p = program();

    ModuleNew::Win_FlashEA = false;
    p.Display();
    for (QLabel* l : {floating.CurSndT, floating.CurSndC, floating.CurSndN})
        EXPECT_EQ(l->text(), QStringLiteral("old"));

    ModuleNew::Win_FlashEA = true;
    p.Display();
    EXPECT_EQ(floating.CurSndT->text(), panel().CurSndT->text());
    EXPECT_EQ(floating.CurSndC->text(), panel().CurSndC->text());
    EXPECT_EQ(floating.CurSndN->text(), QStringLiteral("B:005"));
}

TEST_F(DisplayTest, DestinationsOneToThreeTurnKeyModeOnBeforeTheStepsAreDrawn)
{
    MH_Program p = program();
    const struct {
        int destination;
        bool keyMode;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {46, false}};
    for (const auto& c : cases) {
        for (int t = 0; t < 4; ++t)
            setByte(p, 101 + t, c.destination);
        p.Display();
        for (int t = 0; t < 4; ++t) {
            SeqClass& track = *sequencer().track(t);
            EXPECT_EQ(track.KeyMode, c.keyMode) << "destination " << c.destination << " track " << t;
            // Each step was drawn in the track's final caption mode.
            const QImage shown = track.SliderP[3];
            track.PaintME(3);
            EXPECT_EQ(track.SliderP[3], shown);
        }
    }
    // The two modes do draw a step differently.
    setByte(p, 101, 1);
    p.Display();
    const QImage notes = sequencer().track(0)->SliderP[3];
    setByte(p, 101, 0);
    p.Display();
    EXPECT_NE(sequencer().track(0)->SliderP[3], notes);
}

TEST_F(DisplayTest, GonotIsClearedAfterwardsAndNothingIsSent)
{
    for (bool before : {false, true}) {
        Declarations::GONOT = before;
        program().Display();
        EXPECT_FALSE(Declarations::GONOT);
        EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    }
}

TEST_F(DisplayTest, OutOfRangeBytesAreHeldByTheirViews)
{
    MH_Program p = program();
    setByte(p, 30, 50);
    p.Display();
    ASSERT_EQ(graph(0).sustain(), 50);

    for (int j = 0; j < 64; ++j)
        setByte(p, 120 + j, 200);
    setByte(p, 30, 200);
    p.Display();
    for (int j = 0; j < 64; ++j)
        ASSERT_EQ(sequencer().track(j / 16)->xValue[j % 16], j < 16 ? 127 : 126) << "step " << j;
    // The graph keeps its sustain level; the sustain knob shows its maximum.
    EXPECT_EQ(graph(0).sustain(), 50);
    EXPECT_EQ(control(30).xValue, control(30).Max);
}

TEST_F(DisplayTest, UnshownBytesChangeNothingOnScreen)
{
    panel().show();
    for (const Layout* layout : {&kDesktop, &kKeyboard}) {
        SCOPED_TRACE(layout->model);
        build(layout->model);
        MH_Program p = program(3);
        p.Display();
        const QList<QImage> shown = screen();

        for (int i : layout->unshown)
            setByte(p, i, 99);
        for (int i = 200; i < 256; ++i)
            setByte(p, i, 0x55);
        p.Display();
        EXPECT_EQ(screen(), shown);

        // A shown byte does change the screen.
        setByte(p, 21, p.byteAt(21) + 20);
        p.Display();
        EXPECT_NE(screen(), shown);
    }
}

TEST_F(DisplayTest, TheEditorShowsTheEditBufferWhenItOpens)
{
    Declaration_Module::EVL_EDIT->SetData(*program(11).Data);
    EditX::instance().show();
    for (int i : {0, 21, 30, 95})
        EXPECT_EQ(control(i).xValue, clamped(Declaration_Module::EVL_EDIT->byteAt(i), control(i)));
    EXPECT_EQ(panel().CurSndT->text(), QStringLiteral("Glass Pad       "));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(DisplayTest, AReceivedEditBufferIsShownOnThePanel)
{
    MH_Program sound = program(5);
    sound.SetName("From the synth");
    synth.editBuffer = *sound.Data;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0);
    synth.deliver();

    EXPECT_EQ(*Declaration_Module::EVL_EDIT->Data, *sound.Data);
    for (int i = 0; i <= 108; ++i)
        ASSERT_EQ(control(i).xValue, clamped(sound.byteAt(i), control(i))) << "index " << i;
    EXPECT_EQ(graph(2).attack(), sound.byteAt(65));
    EXPECT_EQ(sequencer().track(3)->xValue[15], sound.byteAt(183));
    EXPECT_EQ(panel().CurSndT->text(), QStringLiteral("From the synth  "));
    EXPECT_FALSE(Declarations::GONOT);
}

namespace {

// What the musician sees of a panel: the editor window's picture on the screen.
QImage onScreen(QWidget& panel)
{
    QWidget& window = *panel.window();
    const QImage image = window.screen()->grabWindow(window.winId()).toImage();
    return image.copy(QRect(panel.mapTo(&window, QPoint(0, 0)), panel.size()))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One picture drawn on a panel at its place, and the places drawn over it
// (the pictures drawn after it, the panel's child widgets).
struct Drawn {
    QString what;
    QRect place;
    QImage picture;
};

// The places where the screen does not show what each picture holds; each
// picture is checked where nothing is drawn over it.
std::string notShown(const QImage& screen, const QList<Drawn>& drawn, const QList<QRect>& children)
{
    QStringList wrong;
    for (qsizetype k = 0; k < drawn.size(); ++k) {
        const Drawn& d = drawn[k];
        QRegion visible = QRegion(d.place) & QRegion(screen.rect());
        for (qsizetype later = k + 1; later < drawn.size(); ++later)
            visible -= drawn[later].place;
        for (const QRect& child : children)
            visible -= child;
        const QImage picture = d.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool same = true;
        for (const QRect& r : visible)
            for (int y = r.top(); same && y <= r.bottom(); ++y)
                for (int x = r.left(); same && x <= r.right(); ++x)
                    same = screen.pixel(x, y) == picture.pixel(x - d.place.left(), y - d.place.top());
        if (!same)
            wrong << d.what;
    }
    return wrong.join(QStringLiteral(", ")).toStdString();
}

QList<Drawn> programPanelPictures(int lastControl)
{
    QList<Drawn> drawn;
    for (int i = 0; i <= lastControl; ++i) {
        const KelVirCont& c = *Module_GenSupport::ParV[i];
        if (c.Left != 0 && !c.ImageX.isNull())
            drawn << Drawn{QStringLiteral("control %1").arg(i),
                           QRect(int(c.Left), int(c.Top), c.ImageX.width(), c.ImageX.height()), c.ImageX};
    }
    return drawn;
}

QList<Drawn> sequencerPanelPictures(SeqAE& panel)
{
    QList<Drawn> drawn;
    for (int e = 0; e < 8; ++e) {
        const KelVirCont& c = *panel.ParS[e];
        drawn << Drawn{QStringLiteral("sequencer control %1").arg(e),
                       QRect(int(c.Left), int(c.Top), c.ImageX.width(), c.ImageX.height()), c.ImageX};
    }
    for (int t = 0; t < 4; ++t) {
        const SeqClass& track = *panel.track(t);
        for (int s = 0; s < SeqClass::STEPS; ++s)
            drawn << Drawn{QStringLiteral("track %1 step %2").arg(t).arg(s),
                           QRect(int(track.SliderLeft[s]), int(track.SliderTop), track.SliderP[s].width(),
                                 track.SliderP[s].height()),
                           track.SliderP[s]};
    }
    return drawn;
}

QList<QRect> childPlaces(QWidget& panel)
{
    QList<QRect> places;
    for (QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            places << child->geometry();
    return places;
}

} // namespace

TEST_F(DisplayTest, EveryControlOfBothPanelsDrawsAReceivedProgramOnScreen)
{
    for (const Layout* layout : {&kDesktop, &kKeyboard}) {
        SCOPED_TRACE(layout->model);
        build(layout->model);
        Declarations::QHEAD = Declarations::BuildHeader(layout->model);
        EditX& editor = EditX::instance();
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QCoreApplication::processEvents();

        // The instrument sends its edit buffer, or the musician selects a
        // program that it sends, while either panel is in view; both panels
        // are checked, and again once the window was hidden and shown.
        auto dump = [&](int command, const QByteArray& address, int k) {
            const QByteArray block = *program(k).Data;
            synth.banks[1][5] = block; // the Desktop stand-in answers the request too
            synth.send(QByteArray("\xF0\x01", 2) + char(layout->model) + char(command) + address
                       + ZOR_Zip::PackData(block) + QByteArray("\xF7", 1));
        };
        const std::function<void(int)> receive[] = {
            [&](int k) { dump(0x03, QByteArray(), k); },
            [&](int k) {
                Program_Module::SelectPrg(1, 5);
                dump(0x02, QByteArray("\x01\x05", 2), k);
            },
        };
        // The panel switch shows the sequencer panel with the program panel
        // as its miniature, or the program panel alone.
        auto showPanel = [&](bool sequencerPanel) {
            editor.Panel_Mode = sequencerPanel ? PanelMode::Sequencer : PanelMode::Program;
            ModuleNew::SwitchPrgSeq(sequencerPanel ? 98 : 97);
            QCoreApplication::processEvents();
        };
        auto expectShown = [&](bool sequencerPanel) {
            if (sequencerPanel)
                EXPECT_EQ(notShown(onScreen(sequencer()), sequencerPanelPictures(sequencer()), {}), "");
            else
                EXPECT_EQ(notShown(onScreen(panel()), programPanelPictures(layout->lastControl), childPlaces(panel())), "");
        };
        int seed = 10 * int(layout->model);
        for (bool sequencerInView : {false, true})
            for (const auto& step : receive) {
                SCOPED_TRACE(sequencerInView ? "sequencer panel in view" : "program panel in view");
                showPanel(sequencerInView);
                step(++seed);
                synth.deliver();
                QCoreApplication::processEvents();
                expectShown(sequencerInView);
                showPanel(!sequencerInView);
                expectShown(!sequencerInView);
                showPanel(sequencerInView);
                editor.hide();
                editor.show();
                QCoreApplication::processEvents();
                SCOPED_TRACE("after hiding and showing the window");
                expectShown(sequencerInView);
            }
        showPanel(false);
        editor.hide();
    }
}

namespace {

// Collects what a widget is asked to repaint.
class Repaints : public QObject {
public:
    explicit Repaints(QWidget& w) : widget(w) { w.installEventFilter(this); }
    ~Repaints() override { widget.removeEventFilter(this); }
    QWidget& widget;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST_F(DisplayTest, AProgramShownAgainWithOneChangeRepaintsThatControlAloneAndTheScreenShowsItWhole)
{
    EditX& editor = EditX::instance();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    for (const Layout* layout : {&kDesktop, &kKeyboard}) {
        SCOPED_TRACE(layout->model);
        build(layout->model);
        MH_Program p = program(4);
        p.Display();
        QCoreApplication::processEvents();
        Repaints onPanel(panel());
        Repaints onToolbar(*editor.TBar_BANK);
        Repaints onStatus(*editor.StatLab);
        setByte(p, 21, p.byteAt(21) + 20);
        p.Display();
        QCoreApplication::processEvents();
        const KelVirCont& knob = control(21);
        EXPECT_EQ(onPanel.painted, QRegion(int(knob.Left), int(knob.Top), int(knob.Width), int(knob.Height)));
        EXPECT_TRUE(onToolbar.painted.isEmpty());
        EXPECT_TRUE(onStatus.painted.isEmpty());
        // What the screen shows is the panel as it draws itself whole, as
        // far as the window shows it.
        const QRect inWindow = QRect(QPoint(0, 0), panel().size())
                             & QRect(panel().mapFrom(&editor, QPoint(0, 0)), editor.size());
        EXPECT_EQ(onScreen(panel()).copy(inWindow),
                  panel().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(inWindow));
        // A new name repaints its label over the rows it shares with the
        // number and the category; the screen still shows all three whole.
        p.SetName("Another Name");
        p.Display();
        QCoreApplication::processEvents();
        EXPECT_EQ(onScreen(panel()).copy(inWindow),
                  panel().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(inWindow));
    }
}
