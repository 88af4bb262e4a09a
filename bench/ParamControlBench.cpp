// The sound editor as a musician meets it, each case from the routine that
// starts it to the repaint of the window, with the pictures the program draws
// (the knob film and the panel pictures from Resources) and the windows
// connected to the core as in the program:
// - a whole program shown: what a received dump, a program change or a
//   loaded file does (MH_Program::Display: every control, the envelope
//   graphs, the sequencer's tracks and steps, the head labels), then the
//   event loop's repaint of what that changed; at the end the screen must
//   show the window as it draws itself whole;
// - one knob drag step: the pointer event, the knob's new frame of the film,
//   the outgoing change with its NRPN handed to the MIDI back end, then the
//   event loop's repaint of what that invalidated.

#include "BenchOutput.h"
#include "EditorStart.h"
#include "PaintCount.h"

#include "core/app/Pref_Module.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace {

// What the window shows on the screen (the offscreen platform's picture of
// it), against the window drawn whole: what a repaint left out shows as a
// difference.
bool screenShowsTheWindow(QWidget& window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !shown.isNull() && shown == whole;
}

// One program shown as a received dump is: the edit buffer takes it and
// displays itself, and the event loop repaints what that invalidated. The
// timed steps alone go through here (and through dragTo below), so that an
// instruction count of these functions leaves the warm-up out.
[[gnu::noinline]] void showProgram(MH_Program& edit)
{
    edit.Display();
    QCoreApplication::processEvents();
}

// The factory programs one after the other.
void BM_ShowWholeProgram(benchmark::State& state)
{
    if (!startEditor(state))
        return;
    restoreEditor();
    EditX& editor = EditX::instance();
    MH_Program& edit = *Declaration_Module::EVL_EDIT;
    const std::vector<QByteArray>& programs = startPrograms();
    // Each program shown once first: what is timed is a program met again,
    // whatever the programs and texts met before this benchmark.
    for (const QByteArray& program : programs) {
        edit.SetData(program);
        edit.Display();
        QCoreApplication::processEvents();
    }
    PaintCount panelPaints(*editor.EA);
    size_t slot = 0;
    for (auto _ : state) {
        state.PauseTiming();
        slot = (slot + 1) % programs.size();
        edit.SetData(programs[slot]);
        state.ResumeTiming();
        showProgram(edit);
    }
    if (panelPaints.paints < state.iterations())
        state.SkipWithError("the program panel was not painted");
    else if (!screenShowsTheWindow(editor))
        state.SkipWithError("the screen does not show the program as the window draws it");
}
BENCHMARK(BM_ShowWholeProgram)->Unit(benchmark::kMillisecond);

// A drag step of the held left button to the point, and the event loop's
// repaint of what it changed.
[[gnu::noinline]] void dragTo(QWidget& widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QCoreApplication::processEvents();
}

// One vertical knob drag step on the editor's program panel.
void BM_KnobDragStep(benchmark::State& state)
{
    if (!startEditor(state))
        return;
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    restoreEditor();
    Pref_Module::Pref_Control[1] = 1;
    EditX& editor = EditX::instance();
    EditACon& panel = *editor.EA;
    panel.Par_SetValue(21, 64, false, true);
    QCoreApplication::processEvents();
    // An earlier run's activation may have asked for the edit buffer; the
    // NRPNs must not queue behind that request's gap, whose timer a loop that
    // always has a repaint pending is slow to serve.
    editor.Timer1->stop();
    waitForOutputIdle();
    const QPoint pressAt(115, 229);
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, pressAt, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    // One sweep first, so that every value the steps meet was met before.
    for (int step = 0; step < 40; ++step) {
        const QPoint at(115, 229 - (step < 20 ? step : 40 - step));
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        QCoreApplication::processEvents();
    }
    PaintCount panelPaints(panel);
    int step = 0;
    for (auto _ : state) {
        // The packets are let go before a step, so that the last step's stay.
        if (midi.sent().size() > 4000) {
            state.PauseTiming();
            midi.clearSent();
            state.ResumeTiming();
        }
        // Up and down within the range, so that every step changes the value.
        step = (step + 1) % 40;
        dragTo(panel, QPoint(115, 229 - (step < 20 ? step : 40 - step)));
    }
    QMouseEvent release(QEvent::MouseButtonRelease, pressAt, pressAt, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&panel, &release);
    if (midi.sent().isEmpty())
        state.SkipWithError("no NRPN reached the back end");
    else if (panelPaints.paints < state.iterations())
        state.SkipWithError("the knob was not repainted at every step");
}
BENCHMARK(BM_KnobDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
