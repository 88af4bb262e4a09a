// One repaint of each drawn control: the push button in its flat and picture
// looks (pressed, so the picture is darkened too), the LED switch, the
// envelope graph after a stage change, the status label after a new text, the
// on-line lamp and the menu button after a press; each paints into a picture
// the size of the control, as the screen would get it.

#include "PaintCount.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"
#include "core/params/ModuleNew.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void paint(QWidget& control, QImage& screen)
{
    // Passing DrawChildren alone drops render's default DrawWindowBackground, so the picture is
    // not cleared first and each repaint lands on top of the one before. The call paints at once,
    // without the control being shown or the event loop running.
    control.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Every iteration painted the control.
void checkPainted(benchmark::State& state, const PaintCount& paints)
{
    // More paints than iterations are accepted; only a shortfall, meaning some render never
    // reached the control, fails the benchmark.
    if (paints.paints < state.iterations())
        state.SkipWithError("the control was not painted");
}

void BM_KelButFlatRepaint(benchmark::State& state)
{
    KelBut b;
    b.Event_Open();
    b.SetMe(QStringLiteral("Functions"), 300, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, KelBut::FLAT);
    b.SetJustific(1, 10, 0, 1);
    b.setBounds(0, 0, 64, 16);
    // The picture takes the control's size, so it has to be made after setBounds.
    QImage screen(b.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(b);
    for (auto _ : state) {
        // Flipping the state makes successive repaints alternate between the pressed and the
        // released look, so the time is an average over both.
        b.Down = !b.Down;
        paint(b, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_KelButFlatRepaint)->Unit(benchmark::kMicrosecond);

void BM_KelButPictureRepaintPressed(benchmark::State& state)
{
    KelBut b;
    b.Event_Open();
    b.Style = KelBut::ORANGE;
    b.SetNewGen(QStringLiteral("WRITE"), 0, 0);
    b.setBounds(0, 0, 160, 18);
    // Set once and left on, unlike in the flat benchmark, so every repaint includes the darkening
    // of the picture.
    b.Down = true;
    QImage screen(b.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(b);
    for (auto _ : state)
        paint(b, screen);
    checkPainted(state, paints);
}
BENCHMARK(BM_KelButPictureRepaintPressed)->Unit(benchmark::kMicrosecond);

void BM_KelLedRepaintZoomed(benchmark::State& state)
{
    KelLed led;
    led.SetMe(QStringLiteral("Adj Osc 1+2"), 600, 522, 24, 100, 15, 0, 1);
    led.ScaleMe(1.5f);
    // Made after ScaleMe so that the picture matches whatever size the zoom leaves the switch at.
    QImage screen(led.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(led);
    for (auto _ : state) {
        // The value goes 1, 0, 1 and so on, so both states of the switch are drawn in turn.
        led.xValue = led.xValue ? 0 : 1;
        paint(led, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_KelLedRepaintZoomed)->Unit(benchmark::kMicrosecond);

void BM_EnvClassStageChangeAndRepaint(benchmark::State& state)
{
    EnvClass g;
    g.setBounds(0, 0, 218, 80);
    g.SetValueS(20, 40, 80, 60);
    QImage screen(g.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(g);
    long long v = 0;
    for (auto _ : state) {
        // The value runs from 0 to 127 and starts again at 0, so it differs from the one before in
        // every iteration and the graph never gets the same stage value twice running.
        g.SetValue(1, v++ % 128);
        paint(g, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_EnvClassStageChangeAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_EnvClassZoomedRepaintWithValueText(benchmark::State& state)
{
    EnvClass g;
    g.ScaleMe(1.5f);
    // These bounds are the 218 by 80 of the unzoomed benchmark times the same 1.5 given to
    // ScaleMe; change one and the other must follow.
    g.setBounds(0, 0, 327, 120);
    g.SetValueS(20, 40, 80, 60);
    g.Down = true;
    // This is the index the loop passes to SetValue, so the stage held down is also the one that
    // changes, as in a drag.
    g.DownIndex = 2;
    QImage screen(g.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(g);
    long long v = 0;
    for (auto _ : state) {
        g.SetValue(2, v++ % 128);
        paint(g, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_EnvClassZoomedRepaintWithValueText)->Unit(benchmark::kMicrosecond);

void BM_KelLabelNewTextAndRepaint(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    KelLabel label;
    label.resize(180, 14);
    label.InitializeMe(QStringLiteral("Trn"), QStringLiteral("System"), 10, 0xFFFFFF, false, 0, 0);
    QImage screen(label.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(label);
    long long v = 0;
    for (auto _ : state) {
        // The two remainders wrap at different points: at v = 400 the text reads index 0 and value
        // 16, not 0 and 0. A text comes back only after 3200 iterations, so the label gets a new
        // one each time. Building the string is part of the measured time.
        label.Caption(QStringLiteral("Trn NRPN Index: %1 Val: %2").arg(v % 400).arg(v % 128));
        ++v;
        paint(label, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_KelLabelNewTextAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_OnLineLampRepaint(benchmark::State& state)
{
    OnLineClass lamp;
    // The lamp is given no size here, so the picture follows the one it has from its construction.
    // Nothing changes between iterations either, which leaves the bare cost of a repaint.
    QImage screen(lamp.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(lamp);
    for (auto _ : state)
        paint(lamp, screen);
    checkPainted(state, paints);
}
BENCHMARK(BM_OnLineLampRepaint)->Unit(benchmark::kMicrosecond);

void BM_Kel_ButPressRenderAndRepaint(benchmark::State& state)
{
    Kel_But b;
    b.resize(142, 18);
    b.Event_Open();
    b.SetMe(QStringLiteral("PHANTOM BANKS"), -1, 0);
    b.SetValue(true);
    QImage screen(b.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(b);
    for (auto _ : state) {
        b.Down = !b.Down;
        // Called after the flip and before the paint, so that each iteration times the drawing for
        // the new state as well as the repaint that follows it.
        b.PaintBUFF(true);
        paint(b, screen);
    }
    checkPainted(state, paints);
}
BENCHMARK(BM_Kel_ButPressRenderAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
