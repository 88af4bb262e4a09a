// One repaint of each program grid, scroll bar, list, canvas, LED check box,
// arrow, picture and MIDI setup control at the sizes its windows give it; and
// a program grid of 128 rows scrolled by one row and repainted.

#include "PaintCount.h"

#include "controls/ArrowButton.h"
#include "controls/ButtonClass.h"
#include "controls/KelGridCont.h"
#include "controls/LedCheckClass.h"
#include "controls/LedCheckClassLb.h"
#include "controls/List_BoxClass.h"
#include "controls/LscrollClass.h"
#include "controls/MorphScreenClass.h"
#include "controls/WoodClass.h"
#include "core/midi/MIDI_Module.h"
#include "setup/MChannelClass.h"
#include "setup/MSButton.h"
#include "setup/MidiListClass.h"
#include "setup/msCheckClass.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace {

// Row numbers are shown from one and padded with zeros to three digits: row 0 gives "A: 001" and
// row 127 gives "A: 128".
QString label(long long row)
{
    return QStringLiteral("A: %1").arg(row + 1, 3, 10, QLatin1Char('0'));
}

// Shared by the repaint and the scroll benchmark, so both measure the same grid. The row count is
// set before the top index is reset and row 3 selected, since both calls act on rows that must
// exist by then.
KelGridCont* grid(QWidget* host, long long rows)
{
    auto* g = new KelGridCont(host);
    g->setGeometry(0, 0, 208, 154);
    // The grid asks for its text cell by cell. Row 3 yields "A: 004" in column 0 but "Program name
    // 3" in column 1, whose number counts from zero; further columns get an empty string.
    g->GetCaption = [](long long row, long long column) {
        return column == 0 ? label(row) : column == 1 ? QStringLiteral("Program name %1").arg(row) : QString();
    };
    g->ensurePolished();
    g->Rows = rows;
    g->ResetTopIndex();
    g->ListIndex(3);
    return g;
}

QWidget* makeGrid(QWidget* host)
{
    return grid(host, 128);
}

QWidget* makeVerticalBar(QWidget* host)
{
    auto* b = new LscrollClass(host);
    b->setGeometry(0, 0, 16, 131);
    b->Value = 40;
    return b;
}

QWidget* makeBlendBar(QWidget* host)
{
    auto* b = new LscrollClass(host);
    b->Orient = 1;
    b->setGeometry(0, 0, 280, 16);
    b->Value = 40;
    // The caption is worked out from the bar's value at each call, so 40 reads "40 %" and a later
    // value needs no new caption. The captured pointer is the bar that holds the function.
    b->GetCaption = [b] { return QString::number(b->Value) + QStringLiteral(" %"); };
    return b;
}

QWidget* makeProgramList(QWidget* host)
{
    auto* l = new List_BoxClass(host);
    l->setGeometry(0, 0, 300, 131);
    l->SetColumnCount(3);
    // The three widths add up to 300, the full width the list was just given.
    l->SetColumnWidths(QStringLiteral("60,150,90"));
    for (int r = 0; r < 128; ++r)
        l->AddRow(QStringList{label(r), QStringLiteral("Program %1").arg(r), QStringLiteral("Bass")});
    l->ensurePolished();
    l->SetListIndex(2);
    return l;
}

QWidget* makePortList(QWidget* host)
{
    // The port names go into state shared by the whole program and stay there afterwards. Slot 0
    // is an empty entry that the count leaves out: five strings, four ports, numbered from 1.
    MIDI_Module::MIDIPORT_IN_NAME = {QString(), QStringLiteral("Zuvov Port 1"), QStringLiteral("USB MIDI"),
                                     QStringLiteral("Through"), QStringLiteral("Virtual")};
    MIDI_Module::MIDIPORT_IN_COUNT = 4;
    auto* l = new MidiListClass(host);
    l->setGeometry(0, 0, 260, 110);
    l->ensurePolished();
    l->Set_Ports_In();
    l->SetListIndex(1);
    return l;
}

QWidget* makeWood(QWidget* host)
{
    auto* w = new WoodClass(host);
    w->ensurePolished();
    return w;
}

QWidget* makeZoomedWood(QWidget* host)
{
    auto* w = new WoodClass(host);
    w->ensurePolished();
    // Zooming may change the panel's size, which does no harm because the benchmark reads the size
    // only after this function has returned.
    w->ScaleMe(0.75f);
    return w;
}

QWidget* makeMorphScreen(QWidget* host)
{
    auto* s = new MorphScreenClass(host);
    s->setBounds(0, 0, 607, 130);
    s->PPP.fill(QColor(0x10, 0x16, 0x1C));
    return s;
}

QWidget* makeLed(QWidget* host)
{
    auto* l = new LedCheckClass(host);
    l->resize(136, 13);
    l->Value = true;
    return l;
}

QWidget* makeCaptionedLed(QWidget* host)
{
    auto* l = new LedCheckClassLb(host);
    l->resize(130, 18);
    l->Caption = QStringLiteral("Auto Audition");
    l->tSize = 10;
    return l;
}

QWidget* makeArrow(QWidget* host)
{
    auto* a = new ArrowButton(host);
    a->resize(34, 140);
    a->Facing = 1;
    return a;
}

QWidget* makePictureButton(QWidget* host)
{
    auto* b = new ButtonClass(host);
    b->resize(60, 18);
    b->setCaption(QStringLiteral("OK"));
    return b;
}

QWidget* makeSetupButton(QWidget* host)
{
    auto* b = new MSButton(host);
    b->setGeometry(0, 0, 198, 16);
    b->Style = 16;
    b->ensurePolished();
    b->SetCaption(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"));
    b->Down = true; // the darkened copy too
    return b;
}

QWidget* makeChannelBox(QWidget* host)
{
    auto* c = new MChannelClass(host);
    c->ensurePolished();
    c->SetChannel(10);
    return c;
}

QWidget* makeSetupCheck(QWidget* host)
{
    auto* c = new msCheckClass(host);
    c->ensurePolished();
    c->SetValue(true);
    return c;
}

// One paint of the control into a picture of its size, as the window system
// asks for when the control is shown or changes.
void BM_Repaint(benchmark::State& state, QWidget* (*make)(QWidget*))
{
    QWidget host;
    host.resize(800, 800);
    // The control is built and set up before the timed loop, so only its painting is measured. The
    // picture below takes its size from the finished control.
    QWidget* control = make(&host);
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(*control);
    for (auto _ : state) {
        // Clearing removes the previous round's pixels, so what the check after the loop finds was
        // drawn by the last paint alone.
        image.fill(Qt::transparent);
        // Without the DrawWindowBackground flag Qt does not fill in the widget's background first,
        // so a control that draws nothing leaves the picture transparent and is caught below.
        control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Painted each time, and something of it stands in the picture.
    bool drawn = false;
    // The scan ends at the first pixel that is not fully transparent, so it costs little for a
    // control that paints near its top.
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) != 0;
    if (paints.paints < state.iterations() || !drawn)
        state.SkipWithError("the control was not painted");
}
BENCHMARK_CAPTURE(BM_Repaint, ProgramGrid, makeGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ScrollBarVertical, makeVerticalBar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ScrollBarBlend, makeBlendBar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ProgramList, makeProgramList)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, MidiPortList, makePortList)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, WoodPanel, makeWood)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, WoodPanelZoomed, makeZoomedWood)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, MorphScreen, makeMorphScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, LedCheck, makeLed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, LedCheckCaptioned, makeCaptionedLed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, ArrowButton, makeArrow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, PictureButton, makePictureButton)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, MidiSetupButtonHeld, makeSetupButton)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, MidiChannelBox, makeChannelBox)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, MidiSetupCheck, makeSetupCheck)->Unit(benchmark::kMicrosecond);

// A wheel notch over the rows of a 128-row grid scrolls it by one row; the
// grid is then repainted. Down to the end of the list and back up again.
void BM_ProgramGridScrollOneRowAndRepaint(benchmark::State& state)
{
    QWidget host;
    host.resize(400, 400);
    KelGridCont* g = grid(&host, 128);
    QImage image(g->size(), QImage::Format_ARGB32_Premultiplied);
    const QPointF over(60, 60);
    {
        // A move with no button held puts the pointer over the rows before the first notch arrives
        // there.
        QMouseEvent move(QEvent::MouseMove, over, g->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g, &move);
    }
    // The loop turns round at Max, so it has to be up to date before the first comparison.
    g->SetMax();
    // Qt counts 120 units to a wheel notch; a negative angle scrolls towards the end of the list.
    int angle = -120;
    long long stuck = 0;
    for (auto _ : state) {
        // The direction changes only at either end and is kept in between, so each notch has a row
        // left to scroll to.
        if (g->TopIndex >= g->Max)
            angle = 120;
        else if (g->TopIndex <= 0)
            angle = -120;
        const long long top = g->TopIndex;
        QWheelEvent wheel(over, g->mapToGlobal(over), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers the wheel event before it returns, so the new top row can be checked
        // at once.
        QApplication::sendEvent(g, &wheel);
        // Adds one for each notch that did not move exactly one row: from top row 10, an angle of
        // -120 must give 11 and an angle of 120 must give 9.
        stuck += g->TopIndex != top + (angle < 0 ? 1 : -1);
        image.fill(Qt::transparent);
        g->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    // A single wrong step fails the whole run, as its time would then include repaints without the
    // scroll.
    if (stuck > 0)
        state.SkipWithError("a notch did not scroll the grid by one row");
}
BENCHMARK(BM_ProgramGridScrollOneRowAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
