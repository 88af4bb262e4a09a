// The sound editor as a musician meets it, each case from the routine that
// starts it to the repaint of the window, with the pictures the program draws
// (the knob film and the panel pictures from Resources) and the windows
// connected to the core as in the program:
// - a whole program shown: what a received dump, a program change or a
//   loaded file does (MH_Program::Display: every control, the envelope
//   graphs, the sequencer's tracks and steps, the head labels), then the
//   whole editor window painted, since every control may have changed;
// - one knob drag step: the pointer event, the knob's new frame of the film,
//   the outgoing change with its NRPN handed to the MIDI back end, then the
//   event loop's repaint of what that invalidated.

#include "BenchOutput.h"
#include "PaintCount.h"

#include "core/app/App.h"
#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/Pref_Module.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The program's start-up as far as the editor, once per run: the Desktop
// (named in the general settings, so that the model question does not come
// up), the factory banks, the knob film, the editor window on screen.
bool startEditor(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        started = true;
        QFile ini(NewRejModule::app_App_Path() + Declaration_Module::INI_File_Name());
        if (ini.open(QIODevice::WriteOnly)) {
            for (int n = 0; n < 49; ++n)
                ini.write("\n");
            ini.write("37\n");
        }
        ini.close();
        App::Event_Open();
        EditX& editor = EditX::instance();
        editor.EA->SetInitial(); // the window may have been made before the model was known
        editor.show();
        QCoreApplication::processEvents(); // exposed and painted once, as on screen
    }
    if (ModuleNew::ZUVOV_MODEL != ModuleNew::MODEL_DESKTOP || Declaration_Module::KnobFilmImage.isNull()) {
        state.SkipWithError("no Desktop start-up: is there a Resources folder beside bin/?");
        return false;
    }
    return true;
}

// The factory programs one after the other, each shown in the editor as a
// received dump is: the edit buffer takes it and displays itself.
void BM_ShowWholeProgram(benchmark::State& state)
{
    if (!startEditor(state))
        return;
    EditX& editor = EditX::instance();
    MH_Program& edit = *Declaration_Module::EVL_EDIT;
    QImage screen(editor.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount panelPaints(*editor.EA);
    int slot = 0;
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetData(Declaration_Module::ZUV_PROG[0][slot]->GetData());
        slot = (slot + 1) % Declaration_Module::PROGRAMS_PER_BANK;
        state.ResumeTiming();
        edit.Display();
        editor.render(&screen);
    }
    if (panelPaints.paints < state.iterations())
        state.SkipWithError("the program panel was not painted");
}
BENCHMARK(BM_ShowWholeProgram)->Unit(benchmark::kMillisecond);

// One vertical knob drag step on the editor's program panel.
void BM_KnobDragStep(benchmark::State& state)
{
    if (!startEditor(state))
        return;
    LoopbackMidiBackend& midi = connectLoopbackOutput();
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
    PaintCount panelPaints(panel);
    int step = 0;
    for (auto _ : state) {
        // Up and down within the range, so that every step changes the value.
        step = (step + 1) % 40;
        const QPoint at(115, 229 - (step < 20 ? step : 40 - step));
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        QCoreApplication::processEvents();
        if (midi.sent().size() > 4000) {
            state.PauseTiming();
            midi.clearSent();
            state.ResumeTiming();
        }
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
