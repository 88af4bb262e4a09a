// Using the program panel: a knob dragged sends its NRPN and shows the new
// value; a contextual click opens the section zoom window on the section
// under it while the program panel is shown (also after a visit to the
// sequencer panel), and is an ordinary press over the sequencer panel's
// miniature; the name and category labels ask for their dialogs; values
// outside the panel's range are no-ops.

#include "EditorWindowFixture.h"

#include "controls/EnvClass.h"
#include "core/app/Pref_Module.h"
#include "core/editor/ProgramPanelDesign.h"
#include "editor/FlashEA.h"
#include "editor/PanelLabel.h"
#include "editor/ScaleALL.h"
#include "sequencer/SeqAE.h"
#include "support/gui/PointerEvents.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "dialogs/renwin.h"

#include <QLineEdit>

namespace {

constexpr int RESONANCE = 21; // a knob of the filter section on both models

void rightPress(QWidget& w, QPoint pos)
{
    pointer::send(w, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
}
void rightDrag(QWidget& w, QPoint pos)
{
    pointer::send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::RightButton);
}
void rightRelease(QWidget& w, QPoint pos)
{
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

// The middle of a control on the panel.
QPoint centre(const KelVirCont& c)
{
    return QPoint(int(c.Left + c.Width / 2), int(c.Top + c.Height / 2));
}

} // namespace

class PanelInputTest : public OpenEditorTest {
protected:
    void SetUp() override
    {
        start(ModuleNew::MODEL_DESKTOP);
        // The knob follows the pointer up and down, one value a pixel.
        Pref_Module::Pref_Control[1] = 1;
        panel().Par_SetValue(RESONANCE, 64, false, true);
        sent();
    }
};

TEST_F(PanelInputTest, AKnobDraggedSendsItsNrpnAndTheScreenShowsIt)
{
    const KelVirCont& k = control(RESONANCE);
    const QPoint at = centre(k);
    pointer::press(panel(), at);
    pointer::drag(panel(), at - QPoint(0, 10));
    pointer::release(panel(), at - QPoint(0, 10));
    EXPECT_EQ(k.xValue, 74);
    EXPECT_EQ(sent(), nrpn(k.NRPN, 74));
    panel().grab();
    EXPECT_EQ(panel().BUFF.copy(QRect(int(k.Left), int(k.Top), int(k.Width), int(k.Height))),
              k.ImageX.convertToFormat(panel().BUFF.format()));
}

TEST_F(PanelInputTest, AContextualClickOpensTheZoomWindowOnTheSectionUnderIt)
{
    const struct {
        QPoint at;
        const char* title;
        QSize size;
    } sections[] = {
        {{300, 50}, "OSCILLATORS", {652, 156}},   {{100, 200}, "LOW PASS FILTER", {564, 156}},
        {{100, 400}, "AMP", {564, 156}},           {{100, 600}, "ENVELOPE 3", {564, 156}},
        {{700, 300}, "MODULATORS", {202, 319}},    {{900, 600}, "LFO", {551, 156}},
        {{900, 300}, "CONTROLS", {202, 319}},      {{900, 100}, "SEQUENCER", {467, 156}},
        {{1070, 200}, "PUSH IT", {130, 142}},      {{1070, 400}, "ASSIGN", {130, 166}},
    };
    QPoint placed;
    for (const auto& s : sections) {
        SCOPED_TRACE(s.title);
        rightPress(panel(), s.at);
        rightRelease(panel(), s.at);
        FlashEA& zoom = FlashEA::instance();
        ASSERT_TRUE(zoom.isVisible());
        EXPECT_EQ(zoom.windowTitle(), QString::fromLatin1(s.title));
        EXPECT_EQ(zoom.size(), s.size);
        EXPECT_TRUE(ModuleNew::Win_FlashEA);
        // The section's top-left corner at the window's.
        const auto& section = *ProgramPanelDesign::SectionOf(ModuleNew::FlashTypeEA);
        EXPECT_EQ(zoom.EA->pos(), QPoint(-section.regionLeft, -section.regionTop));
        // Shown again elsewhere, the window keeps its place on the screen.
        if (placed.isNull())
            placed = zoom.pos();
        EXPECT_EQ(zoom.pos(), placed);
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(control(RESONANCE).xValue, 64);

    // Between the sections, and left of them, nothing opens.
    FlashEA::instance().hide();
    for (QPoint gap : {QPoint(100, 160), QPoint(10, 50), QPoint(582, 300)}) {
        rightPress(panel(), gap);
        EXPECT_FALSE(FlashEA::instance().isVisible()) << gap.x() << "," << gap.y();
    }
}

TEST_F(PanelInputTest, AfterAVisitToTheSequencerPanelAContextualClickStillOpensTheZoomWindow)
{
    QTest::keyClick(&editor(), Qt::Key_Home);
    QTest::keyClick(&editor(), Qt::Key_Home);
    // The sequencer panel waits, still visible, left of the window.
    ASSERT_TRUE(editor().SQ->isVisible());
    const QPoint knob = centre(control(RESONANCE));
    rightPress(panel(), knob);
    rightDrag(panel(), knob - QPoint(0, 20));
    rightRelease(panel(), knob - QPoint(0, 20));
    EXPECT_TRUE(FlashEA::instance().isVisible());
    EXPECT_EQ(FlashEA::instance().windowTitle(), QStringLiteral("LOW PASS FILTER"));
    EXPECT_EQ(control(RESONANCE).xValue, 64);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PanelInputTest, OverTheSequencerPanelAContextualPressDrivesTheMiniaturesControl)
{
    QTest::keyClick(&editor(), Qt::Key_Home);
    ASSERT_EQ(editor().Panel_Mode, PanelMode::Sequencer);
    const KelVirCont& k = control(RESONANCE);
    const QPoint knob = centre(k);
    rightPress(panel(), knob);
    rightDrag(panel(), knob - QPoint(0, 5));
    rightRelease(panel(), knob - QPoint(0, 5));
    EXPECT_FALSE(FlashEA::exists() && FlashEA::instance().isVisible());
    EXPECT_EQ(k.xValue, 69);
    EXPECT_EQ(sent(), nrpn(k.NRPN, 69));
}

TEST_F(PanelInputTest, AtAnyFactorTheClickIsTakenBackToTheDesignBeforeTheSectionsAreTested)
{
    ModuleNew::ScaleALL(1035); // factor 0.9
    ASSERT_FLOAT_EQ(panel().ScaleWN, 0.9f);
    EXPECT_EQ(panel().FindFlash(12, 50), -1); // 13.3 is 13: on section 1's bound
    EXPECT_EQ(panel().FindFlash(13, 50), 1);
    EXPECT_EQ(panel().FindFlash(90, 180), 2);
    EXPECT_EQ(panel().FindFlash(90, 145), -1);
}

TEST_F(PanelInputTest, TheNameOpensTheRenameDialogTheCategoryItsMenuAndTheNumberNothing)
{
    QTest::mouseClick(panel().CurSndN, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(renwin::exists() && renwin::instance().isVisible());
    EXPECT_TRUE(TestEnvironment::popups().positions().isEmpty());

    QTest::mouseClick(panel().CurSndT, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(renwin::exists());
    EXPECT_TRUE(renwin::instance().isVisible());
    EXPECT_EQ(renwin::instance().Typex, QStringLiteral("ED"));
    EXPECT_EQ(renwin::instance().EText->text(), QStringLiteral("Init Program"));
    renwin::instance().PushButton1_Action(); // Cancel
    EXPECT_TRUE(sent().isEmpty());

    // A category chosen from the menu goes into the edit buffer, which is sent.
    const QString category = new_sup_module::PLIB->Cat_Label[3];
    TestEnvironment::popups().choose({category});
    QTest::mouseClick(panel().CurSndC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Declaration_Module::EVL_EDIT->byteAt(117), 3);
    const QList<QByteArray> out = sent();
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(out.first().startsWith(QByteArray("\xF0\x01\x25\x03", 4)));
}

TEST_F(PanelInputTest, ARenamedProgramKeepsItsAccentedLettersAsItShowsThem)
{
    QTest::mouseClick(panel().CurSndT, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(renwin::exists());
    renwin::instance().EText->setText(QStringLiteral("Pad \u00E9t\u00E9 \u20AC"));
    renwin::instance().PushButton2_Action(); // OK
    EXPECT_EQ(QString::fromLatin1(Declaration_Module::EVL_EDIT->trimName()), QStringLiteral("Pad \u00E9t\u00E9 ?"));
}

TEST_F(PanelInputTest, IndicesGraphsAndSectionsOutsideTheirRangesAreNoOps)
{
    const QImage before = panel().grab().toImage();
    for (long long index : {-1LL, -1000LL, 200LL, 201LL, 1LL << 40})
        panel().Par_SetValue(index, 64, true, true);
    for (int g : {-1, 3, 1000}) {
        panel().SetEnvelopeStage(g, 0, 10);
        panel().ShowEnvelope(g, 1, 2, 3, 4);
    }
    for (long long s : {-1LL, 0LL, 11LL, 1LL << 40})
        panel().FlashMe(s);
    EXPECT_EQ(panel().Control(-1), nullptr);
    EXPECT_EQ(panel().Control(111), nullptr);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(FlashEA::exists() && FlashEA::instance().isVisible());
    EXPECT_EQ(panel().grab().toImage(), before);
}
