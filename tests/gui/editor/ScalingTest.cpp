// Zooming the editor with its window's width: the program panel and its
// graphs, LEDs and labels, the sequencer panel with the program panel as its
// miniature, and the wood side panels; a width below the minimum and the
// same width twice change nothing.

#include "EditorWindowFixture.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "controls/KelLed.h"
#include "controls/WoodClass.h"
#include "editor/PanelLabel.h"
#include "editor/ScaleALL.h"
#include "sequencer/SeqAE.h"

#include <limits>

namespace {

constexpr int RESONANCE = 21; // 65 x 64 at (85, 189)

} // namespace

TEST_F(OpenEditorTest, TheDesktopProgramPanelZoomsWithTheWindowsWidth)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();

    resizeContent(380, 300);
    EXPECT_EQ(w.ScaleWN, 0.33043477f);
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 379, 221));
    EXPECT_EQ(w.EA->ScaleWN, w.ScaleWN);
    EXPECT_EQ(w.EA->CurSndN->geometry(), QRect(231, 22, 12, 5));
    EXPECT_FLOAT_EQ(float(w.EA->CurSndN->FontSize()), 3.9652171f);

    resizeContent(1725, 1050);
    EXPECT_EQ(w.ScaleWN, 1.5f);
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 1725, 1005));
    EXPECT_EQ(w.EA->Env0->geometry(), QRect(522, 256, 327, 120));
    EXPECT_EQ(w.EA->Env0->ScaleWN, 1.5f);
    EXPECT_EQ(w.EA->CurSndT->geometry(), QRect(1053, 126, 223, 33));
    EXPECT_EQ(w.EA->CurSndT->FontSize(), 27.0);
    EXPECT_EQ(w.EA->ParSyncO->geometry(), QRect(783, 12, 150, 22));
    const KelVirCont& k = control(RESONANCE);
    EXPECT_EQ(QRect(int(k.Left), int(k.Top), int(k.Width), int(k.Height)), QRect(127, 283, 97, 96));
    // The toolbar, lamp and status line keep their places and sizes.
    EXPECT_EQ(w.TBar_BANK->geometry(), QRect(54, 2, 70, 16));
    EXPECT_EQ(w.STAT_OnLine->geometry(), QRect(7, 0, 46, 14));
    EXPECT_EQ(w.StatLab->geometry(), QRect(997, 4, 180, 14));
    // The panel's picture is made anew at its new size.
    w.EA->grab();
    EXPECT_EQ(w.EA->BUFF.size(), QSize(1725, 1005));

    // Back at the designed width every element is where it opened.
    resizeContent(1150, 686);
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_EQ(w.EA->Env2->geometry(), QRect(348, 497, 218, 80));
    EXPECT_EQ(w.EA->CurSndC->geometry(), QRect(756, 68, 95, 18));
    EXPECT_EQ(QRect(int(k.Left), int(k.Top), int(k.Width), int(k.Height)), QRect(85, 189, 65, 64));
}

TEST_F(OpenEditorTest, AWidthBelowTheMinimumAndTheSameWidthTwiceChangeNothing)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    resizeContent(1000, 600);
    const float factor = w.ScaleWN;
    const QRect place = w.EA->geometry();
    const qint64 picture = control(RESONANCE).ImageX.cacheKey();
    // A minimised window may report 0: no factor of 0, nothing moves.
    for (float width : {0.0f, -1.0f, 379.0f, std::numeric_limits<float>::quiet_NaN()}) {
        ModuleNew::ScaleALL(width);
        EXPECT_EQ(w.ScaleWN, factor) << width;
        EXPECT_EQ(w.EA->geometry(), place) << width;
    }
    // The same width again: nothing is laid out or drawn anew.
    ModuleNew::ScaleALL(1000);
    EXPECT_EQ(control(RESONANCE).ImageX.cacheKey(), picture);
    // A width beyond the largest window zooms no further.
    ModuleNew::ScaleALL(5000);
    EXPECT_EQ(w.ScaleWN, 1.5f);
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 1725, 1005));
}

TEST_F(OpenEditorTest, OverTheSequencerPanelBothPanelsZoomAndTheHiddenOneWaits)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.SQ->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_EQ(w.EA->geometry(), QRect(630, 190, 442, 257));
    EXPECT_EQ(w.EA->ScaleWN, float(1.0 / 2.6));
    EXPECT_EQ(w.EA->CurSndN->geometry(), QRect(270, 26, 14, 6));

    resizeContent(1725, 1050);
    EXPECT_EQ(w.SQ->geometry(), QRect(0, 20, 1725, 1005));
    EXPECT_EQ(w.SQ->ScaleWN, 1.5f);
    EXPECT_EQ(w.EA->geometry(), QRect(945, 275, 663, 385));
    EXPECT_EQ(w.EA->ScaleWN, float(1.5 / 2.6));

    // On the program panel the sequencer panel is not followed until it is shown again.
    QTest::keyClick(&w, Qt::Key_Home);
    resizeContent(1150, 686);
    EXPECT_EQ(w.SQ->size(), QSize(1725, 1005));
    EXPECT_EQ(w.SQ->ScaleWN, 1.5f);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.SQ->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_EQ(w.SQ->ScaleWN, 1.0f);
}

TEST_F(OpenEditorTest, TheKeyboardsWoodPanelsZoomWithTheContent)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EditX& w = editor();
    resizeContent(1725, 1050);
    EXPECT_EQ(w.ScaleWN, 1.4185855f);
    EXPECT_EQ(w.EA->geometry(), QRect(46, 20, 1631, 950));
    EXPECT_EQ(w.WoodL->geometry(), QRect(0, 0, 46, 974));
    EXPECT_EQ(w.WoodR->geometry(), QRect(1678, 0, 46, 974));
    EXPECT_EQ(w.EA->CurSndN->y(), 133);
    EXPECT_EQ(w.EA->CurSndC->y(), 133);
    EXPECT_EQ(w.EA->CurSndT->y(), 156);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.SQ->geometry(), QRect(46, 20, 1631, 950));
    EXPECT_EQ(w.EA->x(), 939); // the switch places it from the wood's rounded width
    resizeContent(1724, 1050);
    resizeContent(1725, 1050);
    EXPECT_EQ(w.EA->x(), 940); // the scaling from the whole sum
}
