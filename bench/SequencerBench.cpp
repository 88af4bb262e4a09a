// The step sequencer panel: a full redraw of the whole panel (background,
// titles, controls and the 64 step pictures of its four tracks) copied to the
// screen, and one step dragged with the mouse until its NRPN has reached the
// MIDI back end.

#include "BenchOutput.h"
#include "PaintCount.h"

#include "core/app/Declaration_Module.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "editor/EditX.h"
#include "sequencer/SeqAE.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// A Desktop editor's sequencer panel, shown, with steps of every kind and its
// NRPNs going to a recording destination.
LoopbackMidiBackend& setUp()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::GetSkinColor();
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    auto edit = std::make_shared<MH_Program>();
    edit->INITIALIZE();
    for (int i = 0; i < 64; ++i)
        (*edit->Data)[120 + i] = char(i % 16 == 15 ? 126 : (i * 7) % 126);
    (*edit->Data)[102] = 1; // track 2 in note names
    Declaration_Module::EVL_EDIT = edit;

    LoopbackMidiBackend& midi = connectLoopbackOutput();

    EditX& editor = EditX::instance();
    editor.SQ->SetInitial();
    editor.show();
    // The sequencer panel in front, as the SEQUENCER button puts it: parked
    // outside the window it would paint nothing.
    if (editor.Panel_Mode != PanelMode::Sequencer)
        editor.SwitchPanels();
    edit->Display();
    QCoreApplication::processEvents();
    // A second run finds the editor active since the first: its request for
    // the edit buffer may have gone out, and the NRPNs must not wait behind
    // that request's gap.
    editor.Timer1->stop();
    waitForOutputIdle();
    return midi;
}

void BM_SequencerPanelFullRepaint(benchmark::State& state)
{
    setUp();
    SeqAE& panel = *EditX::instance().SQ;
    PaintCount paints(panel);
    for (auto _ : state) {
        // A size the picture was not made for: the paint draws everything anew.
        panel.gWidth = 0;
        panel.repaint();
    }
    if (paints.paints < state.iterations())
        state.SkipWithError("the sequencer panel was not painted");
}
BENCHMARK(BM_SequencerPanelFullRepaint)->Unit(benchmark::kMillisecond);

// The same with none of the 64 step pictures drawn before, as at the first
// paint after the panel was scaled: the tracks take a scale a hair's breadth
// from one they had, so each step is drawn anew, through the scaled path.
void BM_SequencerPanelFullRepaintAllStepsNew(benchmark::State& state)
{
    setUp();
    SeqAE& panel = *EditX::instance().SQ;
    PaintCount paints(panel);
    long long k = 0;
    for (auto _ : state) {
        k = (k + 1) % 1000;
        for (long long t = 0; t < 4; ++t)
            panel.track(t)->ScaleWN = 1.0f + float(k + 1) * 1e-6f;
        panel.gWidth = 0;
        panel.repaint();
    }
    if (paints.paints < state.iterations())
        state.SkipWithError("the sequencer panel was not painted");
}
BENCHMARK(BM_SequencerPanelFullRepaintAllStepsNew)->Unit(benchmark::kMillisecond);

void BM_StepDragToNrpnBytes(benchmark::State& state)
{
    LoopbackMidiBackend& midi = setUp();
    SeqAE& panel = *EditX::instance().SQ;
    // Step 5 of track 1, pressed in its slider zone.
    const QPoint press(137 + 28 * 5 + 14, 2 + 60);
    QMouseEvent down(QEvent::MouseButtonPress, press, panel.mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &down);
    int y = 30;
    long long missing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        midi.clearSent();
        y = y == 30 ? 90 : 30;
        const QPoint at(press.x(), y);
        QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        state.ResumeTiming();
        QApplication::sendEvent(&panel, &move);
        if (midi.sent().size() != 4)
            ++missing;
    }
    if (missing > 0)
        state.SkipWithError("a drag step did not send its NRPN");
}
BENCHMARK(BM_StepDragToNrpnBytes)->Unit(benchmark::kMicrosecond);

} // namespace
