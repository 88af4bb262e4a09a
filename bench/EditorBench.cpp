// The sound editor window: construction to first paint and construction
// alone (in a process of its own, with the start-up steps done), a resize that rescales both panels
// (the sequencer panel and the program panel's miniature) and repaints them,
// and the fills of the two zoom windows.

#include "core/app/Declaration_Module.h"
#include "core/editor/ZoomFill.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/FlashEA.h"
#include "sequencer/SeqAE.h"

#include "ChildTiming.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void setUpDesktop()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::WoodON = false;
    Declaration_Module::GetSkinColor();
    New_Fun_Module::Construct_MH();
    auto edit = std::make_shared<MH_Program>();
    edit->INITIALIZE();
    Declaration_Module::EVL_EDIT = edit;
}

void BM_EditorWindowConstructionToFirstPaint(benchmark::State& state)
{
    measureInChild(state, QStringLiteral("bench_editor_window"));
}
BENCHMARK(BM_EditorWindowConstructionToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The construction alone, before the window is shown: the sequencer panel,
// hidden behind the program panel, draws nothing yet.
void BM_EditorWindowConstruction(benchmark::State& state)
{
    measureInChild(state, QStringLiteral("bench_editor_window"), {QStringLiteral("construction")});
}
BENCHMARK(BM_EditorWindowConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

EditX& shownEditor()
{
    setUpDesktop();
    EditX& editor = EditX::instance();
    editor.EA->SetInitial();
    editor.show();
    QCoreApplication::processEvents();
    return editor;
}

// Resizes the window between two widths, over the sequencer panel (both
// panels rescaled) or over the program panel alone, and lets the event loop
// deliver the repaint that follows; the program panel is in front afterwards.
void resizeBetweenTwoWidths(benchmark::State& state, bool overSequencer)
{
    EditX& editor = shownEditor();
    if ((editor.Panel_Mode == PanelMode::Sequencer) != overSequencer)
        editor.SwitchPanels();
    const int widths[2] = {1000, 1100};
    int k = 0;
    for (auto _ : state) {
        editor.resize(widths[k ^= 1], editor.height());
        // The repaint the window system asks for after the resize.
        QCoreApplication::processEvents();
    }
    if (overSequencer)
        editor.SwitchPanels();
}

// One resize of the window between two widths: the factor, both panels
// placed and rescaled (every parameter control redrawn at its new size), and
// the repaint that follows, as the event loop delivers it.
void BM_ResizeRescalesBothPanels(benchmark::State& state)
{
    resizeBetweenTwoWidths(state, true);
}
BENCHMARK(BM_ResizeRescalesBothPanels)->Unit(benchmark::kMillisecond);

// The same resize with the program panel alone at full size.
void BM_ResizeRescalesTheProgramPanel(benchmark::State& state)
{
    resizeBetweenTwoWidths(state, false);
}
BENCHMARK(BM_ResizeRescalesTheProgramPanel)->Unit(benchmark::kMillisecond);

// The section zoom window filled from the edit buffer: 111 controls, the
// head and three graphs.
void BM_SectionZoomFill(benchmark::State& state)
{
    setUpDesktop();
    FlashEA::instance().EA->grab();
    int seed = 0;
    for (auto _ : state) {
        ++seed;
        QByteArray& data = *Declaration_Module::EVL_EDIT->Data;
        for (int i = 0; i <= 110; ++i)
            data[i] = char((i * 7 + seed) % 128);
        Program_Module::Display_FlashEAKB();
    }
}
BENCHMARK(BM_SectionZoomFill)->Unit(benchmark::kMillisecond);

// The sequencer zoom window filled from the edit buffer: eight controls and 64 steps.
void BM_SequencerZoomFill(benchmark::State& state)
{
    setUpDesktop();
    int seed = 0;
    for (auto _ : state) {
        ++seed;
        QByteArray& data = *Declaration_Module::EVL_EDIT->Data;
        for (int i = 95; i < 184; ++i)
            data[i] = char((i * 5 + seed) % 127);
        Program_Module::Display_FlashSQDK();
    }
}
BENCHMARK(BM_SequencerZoomFill)->Unit(benchmark::kMillisecond);

} // namespace
