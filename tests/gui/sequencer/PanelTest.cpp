// The sequencer panel as it opens, per model, scaled, and through its value
// entry points: what each track and control holds, what it sends, and what
// the panel's picture shows.

#include "PanelFixture.h"

#include "controls/KelBut.h"
#include "sequencer/SeqFun.h"

#include <QScopedPointer>

TEST_F(PanelTest, OpensAtItsDesignSizeWithTracksButtonsAndTheModelsControls)
{
    // A new panel is built here because the fixture has already resized the shared one. Its size,
    // scale 1 and zero gWidth and gHeight are therefore what the constructor leaves, before a
    // paint or a ScaleMe. The scoped pointer deletes it when the test ends.
    QScopedPointer<SeqAE> fresh(new SeqAE);
    EXPECT_EQ(fresh->size(), QSize(1150, 670));
    EXPECT_EQ(fresh->ScaleWN, 1.0f);
    EXPECT_EQ(fresh->gWidth, 0);
    EXPECT_EQ(fresh->gHeight, 0);
    for (long long t = 0; t < 4; ++t) {
        const SeqClass& tr = *fresh->track(t);
        EXPECT_EQ(tr.SeqIndex, t);
        // The rows are 165 units apart, starting at 2, so track 3 has its top at 2 + 495 = 497.
        // The button positions below use the same spacing.
        EXPECT_EQ(QRect(int(tr.Left), int(tr.Top), int(tr.Width), int(tr.Height)), QRect(137, int(2 + 165 * t), 458, 158));
        const struct {
            KelBut* button;
            const char* caption;
            long long command, top;
        } buttons[] = {{fresh->FunBut[t], "Functions", 300, 82},
                       {fresh->ResetBut[t], "Reset", 400, 102},
                       {fresh->EditBut[t], "Edit", 500, 122}};
        // A button's command is its base plus its track, which keeps the three kinds apart: Reset
        // of track 2 has command 400 + 2 = 402 and stands at y 102 + 330 = 432.
        for (const auto& b : buttons) {
            EXPECT_EQ(b.button->Caption, QString::fromLatin1(b.caption));
            EXPECT_EQ(b.button->CommandFlag, b.command + t);
            EXPECT_EQ(b.button->Index, t);
            EXPECT_EQ(b.button->geometry(), QRect(45, int(b.top + 165 * t), 60, 15));
            EXPECT_EQ(b.button->FontSize, 10);
        }
    }

    // What one of the eight controls must hold on a given model: its parameter index, caption,
    // value range and the menu number, which is compared with Param.
    struct Row {
        long long index;
        const char* caption;
        long long min, max, menu;
    };
    const Row desktop[8] = {{101, "Dextination", 0, 46, 40},   {102, "Destination", 0, 47, 441},
                            {103, "Destination", 0, 46, 40},   {104, "Destination", 0, 47, 442},
                            {95, "Tempo", 30, 250, 91},        {96, "Clock Divide", 0, 12, 92},
                            {99, "Sequencer Trigger", 0, 5, 94}, {100, "Sequencer", 0, 1, 102}};
    const Row keyboard[8] = {{107, "Destination", 0, 47, 400},  {108, "Destination", 0, 48, 401},
                             {109, "Destination", 0, 47, 400},  {110, "Destination", 0, 48, 403},
                             {101, "Tempo", 30, 250, 91},       {102, "Clock Divide", 0, 12, 92},
                             {105, "Sequencer Trigger", 0, 5, 94}, {106, "Sequencer", 0, 1, 102}};
    // The NRPNs are the same on the three models although the parameter indexes move: the tempo
    // control has index 95 on the desktop and 101 on the others, but NRPN 91 on both.
    const long long nrpn[8] = {77, 78, 79, 80, 91, 92, 94, 101};
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD, ModuleNew::MODEL_X4}) {
        ModuleNew::ZUVOV_MODEL = model;
        // SetInitial has to follow the change of model, because it is what refits the existing
        // controls. The same panel is refitted three times, so a value left over from the previous
        // model would show up here.
        panel().SetInitial();
        const Row* rows = model == ModuleNew::MODEL_DESKTOP ? desktop : keyboard;
        for (int e = 0; e < 8; ++e) {
            const KelVirCont& c = *panel().ParS[e];
            EXPECT_EQ(c.xIndex, rows[e].index) << model << " " << e;
            EXPECT_EQ(c.Caption, QString::fromLatin1(rows[e].caption));
            EXPECT_EQ(c.Param, rows[e].menu);
            EXPECT_EQ(c.Min, rows[e].min);
            // The X4 shares the keyboard's rows with one exception: the maximum of element 6, the
            // trigger, is 4 there and not 5.
            EXPECT_EQ(c.Max, model == ModuleNew::MODEL_X4 && e == 6 ? 4 : rows[e].max) << e;
            EXPECT_EQ(c.NRPN, nrpn[e]);
        }
        const KelVirCont& onOff = *panel().ParS[7];
        EXPECT_EQ(QRect(int(onOff.Left), int(onOff.Top), int(onOff.Width), int(onOff.Height)), QRect(614, 54, 110, 16));
        EXPECT_EQ(panel().ParS[4]->LabWidth, 0);
    }
}

TEST_F(PanelTest, APanelDrawsNothingUntilItFirstPaints)
{
    QScopedPointer<SeqAE> fresh(new SeqAE);
    EXPECT_TRUE(fresh->BUFF.isNull());
    // The copy keeps the step's picture as it was: a QImage shares its pixels until one side is
    // written to, so later drawing into SliderP does not change it.
    const QImage blank = fresh->track(1)->SliderP[4];
    // What arrives while it is hidden is kept and shown at the first paint.
    fresh->Seq_SetValue(16 + 4, 60, false, true);
    fresh->Par_SetValue(SequencerPanelView::TEMPO, 120, false, true);
    // Setting values must not create the panel's picture, yet the step's own small picture is
    // already redrawn. The two are separate stages, and the first paint joins them.
    EXPECT_TRUE(fresh->BUFF.isNull());
    EXPECT_NE(fresh->track(1)->SliderP[4], blank);

    (void)fresh->grab();
    // Grabbing the widget renders it, which triggers that first paint. The size is asserted first
    // because the comparisons below cut pieces out of this picture.
    ASSERT_EQ(fresh->BUFF.size(), QSize(1150, 670));
    const SeqClass& t = *fresh->track(1);
    EXPECT_EQ(fresh->BUFF.copy(QRect(QPoint(int(t.SliderLeft[4]), int(t.SliderTop)), t.SliderP[4].size())),
              t.SliderP[4]);
    const KelVirCont& tempo = *fresh->ParS[SequencerPanelView::TEMPO];
    EXPECT_EQ(fresh->BUFF.copy(QRect(int(tempo.Left), int(tempo.Top), int(tempo.Width), int(tempo.Height))),
              tempo.ImageX);
}

TEST_F(PanelTest, ScalingLaysOutTracksAndButtonsOnceAndRedrawsAtTheNewSize)
{
    panel().resize(575, 335);
    panel().ScaleMe(0.5f);
    // Scaled positions are cut to whole numbers, not rounded: 137 x 0.5 = 68.5 gives 68, and 167 x
    // 0.5 = 83.5 gives 83. The buttons follow the same rule, 247 x 0.5 = 123.5 giving 123.
    EXPECT_EQ(QRect(int(track(1).Left), int(track(1).Top), int(track(1).Width), int(track(1).Height)),
              QRect(68, 83, 229, 79));
    EXPECT_EQ(panel().FunBut[1]->geometry(), QRect(22, 123, 30, 7));
    EXPECT_EQ(panel().FunBut[1]->FontSize, 5);

    panel().resize(920, 536);
    panel().ScaleMe(0.8f);
    // These are the design tops 2, 167, 332 and 497 times 0.8, which is 1.6, 133.6, 265.6 and
    // 397.6, each cut down. Scaling starts from the design values, not from the layout that the
    // 0.5 pass left behind.
    const long long tops[4] = {1, 133, 265, 397};
    for (long long t = 0; t < 4; ++t) {
        EXPECT_EQ(track(t).Left, 109);
        EXPECT_EQ(track(t).Top, tops[t]);
        EXPECT_EQ(track(t).Width, 366);
        EXPECT_EQ(track(t).Height, 126);
    }
    for (KelBut* b : {panel().FunBut[2], panel().ResetBut[2], panel().EditBut[2]}) {
        EXPECT_EQ(b->x(), 36);
        EXPECT_EQ(b->size(), QSize(48, 12));
        EXPECT_EQ(b->FontSize, 8);
    }

    // The next paint draws the panel at its new size; the same scale again changes nothing.
    (void)panel().grab();
    EXPECT_EQ(panel().BUFF.size(), QSize(920, 536));
    EXPECT_EQ(panel().gWidth, 920);
    // A panel that has not painted has gWidth 0, so 920 after this call shows that repeating the
    // scale did not discard the recorded picture size.
    panel().ScaleMe(0.8f);
    EXPECT_EQ(panel().gWidth, 920);
    // Each step sits where its track's scale puts it (0.8 in single precision
    // is a little above 0.8: 126 - 5 x 0.8 falls just short of 122).
    EXPECT_EQ(track(0).SliderLeft[0], 113);
    EXPECT_EQ(track(0).SliderP[0].size(), QSize(21, 121));
}

TEST_F(PanelTest, PenModeIsChosenFromItsPopUpForTheEditorsTracksOnly)
{
    TestEnvironment::popups().choose({QStringLiteral("Pen")});
    panel().SelectPenMode(300, 40);
    EXPECT_EQ(Declaration_Module::GrMode, 1);
    EXPECT_EQ(TestEnvironment::popups().positions().last(), QPoint(300, 40));
    for (long long t = 0; t < 4; ++t) {
        EXPECT_EQ(track(t).DrawMode, 1);
        EXPECT_EQ(zoom().track(t)->DrawMode, 0);
    }
    // Closing the pop-up without a choice must leave the mode as it was. Pen is active at this
    // point, so a fall back to the default of 0 would be noticed.
    TestEnvironment::popups().dismiss();
    panel().SelectPenMode(300, 40);
    EXPECT_EQ(Declaration_Module::GrMode, 1);
    EXPECT_EQ(track(3).DrawMode, 1);
    TestEnvironment::popups().choose({QStringLiteral("Sliders")});
    panel().SelectPenMode(300, 40);
    EXPECT_EQ(Declaration_Module::GrMode, 0);
    EXPECT_EQ(track(3).DrawMode, 0);
}

TEST_F(PanelTest, StepsAreStoredDrawnAndSentAsTheirCallersAsk)
{
    (void)panel().grab();
    // A step is addressed across the whole panel as 16 x track + step, so 0 is the first step of
    // track 0 and 16 the first of track 1. The grab above is needed for the BUFF comparison, since
    // the panel has no picture before its first paint.
    panel().Seq_SetValue(0, 64, false, true);
    EXPECT_EQ(track(0).xValue[0], 64);
    EXPECT_EQ(QPoint(int(track(0).SliderLeft[0]), int(track(0).SliderTop)), QPoint(142, 5));
    EXPECT_EQ(track(0).SliderP[0].size(), QSize(27, 153));
    EXPECT_EQ(panel().BUFF.copy(142, 5, 27, 153), track(0).SliderP[0]);
    panel().Seq_SetValue(16, 64, false, true);
    EXPECT_EQ(QPoint(int(track(1).SliderLeft[0]), int(track(1).SliderTop)), QPoint(142, 170));

    struct Case {
        long long step, value;
        long long track, s, stored;
    } const cases[] = {
        {15, 10, 0, 15, 10}, {20, 127, 1, 4, 126}, {0, 200, 0, 0, 127},
        {0, -3, 0, 0, 0},    {63, 127, 3, 15, 126},
    };
    // Values are held to the track's range from 0 up: track 0 goes to 127, while tracks 1 and 3
    // stop at 126. Step 20 is track 1, step 4, because 20 = 16 + 4, and 63 is the last step of
    // track 3.
    for (const Case& c : cases) {
        panel().Seq_SetValue(c.step, c.value, false, false);
        EXPECT_EQ(track(c.track).xValue[size_t(c.s)], c.stored) << c.step;
    }
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // Outside the panel's steps and controls nothing changes at all.
    const QImage before = panel().BUFF;
    std::array<std::array<long long, 16>, 4> values;
    for (long long t = 0; t < 4; ++t)
        values[size_t(t)] = track(t).xValue;
    // 64 is the first index past the end. The negative ones differ in kind: integer division takes
    // -1 to track 0 with step -1, and -16 to track -1 with step 0, so checking the track alone
    // would let -1 through.
    for (long long step : {64LL, -1LL, -16LL, 1000LL})
        panel().Seq_SetValue(step, 5, true, true);
    for (long long element : {-1LL, 8LL, 100LL})
        panel().Par_SetValue(element, 1, true, true);
    for (long long t : {-1LL, 4LL})
        panel().RefreshSeq(t);
    for (long long t = 0; t < 4; ++t) {
        EXPECT_EQ(track(t).xValue, values[size_t(t)]);
        // Even s gives -20, -18 up to -6 and odd s gives 21, 23 up to 35, so both sides of 0 to 15
        // are tried on the track itself, without the panel's own check in front.
        for (int s = 0; s < 16; ++s)
            track(t).SetValue(s - 20 + 40 * (s % 2), 9, true); // steps -20.. and 20..: none of them
        EXPECT_EQ(track(t).xValue, values[size_t(t)]);
    }
    EXPECT_EQ(panel().BUFF, before);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // With send, the stored value goes out once and comes back to both panels.
    ModuleNew::Win_FlashSQ = true;
    panel().Seq_SetValue(5, 60, true, true);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{125, 60}}));
    EXPECT_EQ(byteAt(125), 60);
    EXPECT_EQ(zoom().track(0)->xValue[5], 60);
    panel().Seq_SetValue(5, 300, true, true);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{125, 127}})) << "the clamped value, even unchanged";
    {
        // While the guard lives, a change asked to be sent is still stored, here in byte 120 + 6 =
        // 126, but no message goes out. The inner block ends the guard before the checks.
        Declarations::GonotGuard quiet;
        panel().Seq_SetValue(6, 33, true, true);
    }
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_EQ(byteAt(126), 33);
}

TEST_F(PanelTest, APaintCopiesThePictureWhichIsRedrawnWholeOnlyForANewSize)
{
    (void)panel().grab();
    EXPECT_EQ(panel().gWidth, 1150);
    EXPECT_EQ(panel().gHeight, 670);
    const QImage& b = panel().BUFF;
    const QColor ground = Declaration_Module::PanelColor;
    // The title areas of each row, the wide one of track 1 included.
    for (QPoint p : {QPoint(10, 150), QPoint(10, 320), QPoint(10, 486), QPoint(10, 650), QPoint(800, 150),
                     QPoint(615, 320)})
        EXPECT_EQ(QColor(b.pixel(p)), ground) << p.x() << "," << p.y();
    // Track 3's areas are one unit higher than the others.
    EXPECT_EQ(QColor(b.pixel(10, 486)), ground);
    // The titles are written in white inside their areas.
    auto whiteIn = [&](QRect r) {
        // One pixel lighter than grey 200 is enough. The ground is far darker, so such a pixel can
        // come from the lettering, whatever the font's smoothing does to its edges.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(b.pixel(x, y)) > 200)
                    return true;
        return false;
    };
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(whiteIn(QRect(21, 6 + 165 * t, 100, 14))) << "title " << t;

    // A paint at the same size draws nothing new; a change not drawn into the
    // picture is not shown.
    track(0).xValue[2] = 99;
    (void)panel().grab();
    // Writing xValue directly skips the drawing that SetValue does. The probe is a separate track
    // that paints what step 2 would look like with 99, and the panel's picture at x 142 + 2 x 28 =
    // 198 must still differ from it.
    EXPECT_NE(panel().BUFF.copy(198, 5, 27, 153), ([] {
                  SeqClass probe;
                  probe.InitializeMe();
                  probe.xValue[2] = 99;
                  probe.PaintME(2);
                  return probe.SliderP[2];
              })());
    // One pixel narrower: made and drawn anew.
    panel().resize(1149, 670);
    (void)panel().grab();
    EXPECT_EQ(panel().BUFF.size(), QSize(1149, 670));
    EXPECT_EQ(panel().BUFF.copy(198, 5, 27, 153), track(0).SliderP[2]);
}

TEST_F(PanelTest, AStepShowsItsValueMarkerAndSelectionInItsPicture)
{
    SeqClass& t = track(0);
    // Sets the note mode and the selection before the value, because SetValue is what redraws the
    // step and the picture has to include both.
    auto picture = [&](long long v, bool keyMode, bool selected) {
        t.KeyMode = keyMode;
        t.Selected[3] = selected;
        t.SetValue(3, v, false);
        return t.SliderP[3];
    };
    const QImage sixty = picture(60, false, false);
    ASSERT_EQ(sixty.size(), QSize(27, 153));
    // The LED starts at row 139 - value and is 14 rows high, so 60 puts it at rows 79 to 92. Pixel
    // x 1 lies near the edge, clear of the digits, and x 13 in the middle meets the bar.
    EXPECT_EQ(sixty.pixel(1, 80), fixture::STEP_LED) << "the LED from row 79";
    EXPECT_EQ(sixty.pixel(13, 120), fixture::STEP_BAR) << "the bar below it";
    EXPECT_EQ(sixty.pixel(13, 70), fixture::STEP_BACK) << "the empty strip above";
    EXPECT_EQ(sixty.pixel(1, 2), fixture::STEP_BUTTON);
    const QImage zero = picture(0, false, false);
    EXPECT_EQ(zero.pixel(1, 140), fixture::STEP_LED) << "value 0: rows 139-152";
    EXPECT_EQ(zero.pixel(1, 152), fixture::STEP_LED);
    const QImage top = picture(125, false, false);
    EXPECT_EQ(top.pixel(1, 15), fixture::STEP_LED) << "value 125: rows 14-27";

    // Markers hide the slider: no bar, no LED.
    for (long long marker : {126, 127}) {
        const QImage m = picture(marker, false, false);
        EXPECT_EQ(m.pixel(13, 120), fixture::STEP_BACK);
        EXPECT_EQ(m.pixel(1, 80), fixture::STEP_BACK);
    }
    EXPECT_NE(picture(126, false, false), picture(127, false, false)) << "RST and OFF";
    EXPECT_EQ(picture(126, false, false), picture(126, true, false)) << "a marker shows no note";

    // Note names instead of numbers; the selection brightens all but the LED.
    EXPECT_NE(picture(50, true, false), picture(50, false, false));
    const QImage selected = picture(60, false, true);
    EXPECT_EQ(selected.pixel(13, 70), fixture::brighter(fixture::STEP_BACK, 30));
    EXPECT_EQ(selected.pixel(13, 120), fixture::brighter(fixture::STEP_BAR, 30));
    EXPECT_EQ(selected.pixel(1, 80), fixture::STEP_LED);

    // At scale 1.5 the picture is 40 by 229 and value 0's LED starts at row 208.
    t.ScaleMe(1.5f);
    t.setBounds(0, 0, t.Width, t.Height);
    const QImage large = picture(0, false, false);
    // 27 x 1.5 = 40.5 and 153 x 1.5 = 229.5 are cut to 40 and 229, and the LED's row 139 x 1.5 =
    // 208.5 to 208. Rows 209 and 206 lie on either side of that edge.
    EXPECT_EQ(large.size(), QSize(40, 229));
    EXPECT_EQ(large.pixel(1, 209), fixture::STEP_LED);
    EXPECT_NE(large.pixel(1, 206), fixture::STEP_LED);
}

TEST_F(PanelTest, SelectionMarksRangesOfOneOrAllTracksAndIsOnlyShown)
{
    auto selected = [](long long t) {
        QList<int> on;
        for (int s = 0; s < 16; ++s)
            if (track(t).Selected[size_t(s)])
                on << s;
        return on;
    };
    (void)panel().grab(); // the panel's picture is made at its first paint
    panel().SelectSteps(2, 3, 7, true);
    EXPECT_EQ(selected(2), (QList<int>{3, 4, 5, 6, 7}));
    panel().SelectSteps(0, 0, 4, true);
    EXPECT_EQ(selected(2), (QList<int>{3, 4, 5, 6, 7})) << "another track keeps its marks";
    EXPECT_EQ(selected(0), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(panel().BUFF.copy(int(track(2).SliderLeft[5]), int(track(2).SliderTop), 27, 153),
              track(2).SliderP[5]);
    // A range whose first step is after its last is empty: it marks nothing and is not turned
    // round.
    panel().SelectSteps(1, 7, 3, true);
    EXPECT_TRUE(selected(1).isEmpty());
    for (long long t : {4LL, -2LL})
        panel().SelectSteps(t, 0, 15, true);
    panel().SelectSteps(3, -5, 40, true);
    EXPECT_EQ(selected(3).size(), 16) << "steps beyond the track are no steps";
    // Track -1 stands for all tracks, which is why -2 and 4 were used above as tracks that do not
    // exist.
    panel().SelectSteps(-1, 0, 15, false);
    for (long long t = 0; t < 4; ++t)
        EXPECT_TRUE(selected(t).isEmpty());
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // Leaving the sequencer view clears the marks and hides an open functions window.
    panel().SelectSteps(1, 0, 3, true);
    SeqFun::instance().Event_Activate();
    ASSERT_EQ(Declaration_Module::SeqFun_Win, 1);
    // The zoom window's panel is the one closed, yet the marks vanish from the editor's panel. The
    // functions window is hidden but not destroyed, so exists() stays true.
    zoom().CloseMe();
    EXPECT_TRUE(selected(1).isEmpty());
    EXPECT_FALSE(SeqFun::instance().isVisible());
    EXPECT_TRUE(SeqFun::exists());
}
