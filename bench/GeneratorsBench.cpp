// The sound generators: a generation of 128 offspring by each function, the
// 101 morph steps, the morph graph drawn onto the morph screen's picture, and
// "Reset All" over the Keyboard's 185 rows with the panel repainted.

#include "controls/LedCheckClass.h"
#include "core/base/Model.h"
#include "core/generators/GeneratParClass.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "generators/GenFilters_cont.h"

#include <QCoreApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

ProgramRef slope(bool up)
{
    QByteArray block(256, '\0');
    for (int k = 0; k < 256; ++k)
        block[k] = char(up ? k % 120 : 119 - k % 120);
    auto p = std::make_shared<MH_Program>();
    p->SetData(block);
    return p;
}

void keyboard()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
}

void BM_GenerateOffspring(benchmark::State& state)
{
    keyboard();
    Declaration_Module::ZUV_PROG[0][0] = slope(true);
    Declaration_Module::ZUV_PROG[0][1] = slope(false);
    GeneratParClass gen;
    for (auto& kid : Module_GenSupport::MW_Kid)
        kid.reset();
    bool bred = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(bred = gen.Generate_p8(state.range(0), 0, 0, 0, 1) && bred);
    for (const auto& kid : Module_GenSupport::MW_Kid)
        bred = bred && kid && kid->GetData().size() == MH_Program::BLOCK_SIZE;
    if (!bred)
        state.SkipWithError("the 128 offspring were not bred");
}
BENCHMARK(BM_GenerateOffspring)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The morph steps and the graph of the pane's steps, as the morpher recomputes them.
struct Morpher {
    GeneratParClass gen;
    Morpher()
    {
        gen.MOM_Z12 = slope(true);
        gen.DAD_Z12 = slope(false);
        gen.set_LayerFilter(0, true);
        gen.mh_InitializeMe(34, 10, 607, 130);
    }
};

void BM_MorphSteps(benchmark::State& state)
{
    keyboard();
    Morpher m;
    bool morphed = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(morphed = m.gen.Morph_Function() && morphed);
    // The first step is program A, the last program B, on every row that takes part.
    const auto& steps = Module_GenSupport::Morphers;
    if (!morphed || !steps[0] || !steps[100] || steps[0]->GetData().at(0) != m.gen.MOM_Z12->GetData().at(0)
        || steps[100]->GetData().at(0) != m.gen.DAD_Z12->GetData().at(0))
        state.SkipWithError("the 101 steps were not made");
}
BENCHMARK(BM_MorphSteps)->Unit(benchmark::kMicrosecond);

void BM_MorphGraph(benchmark::State& state)
{
    keyboard();
    Morpher m;
    m.gen.Morph_Function();
    QImage screen(607, 130, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    long long position = 0;
    for (auto _ : state) {
        QPainter g(&screen);
        m.gen.mh_SetGraph(g, position);
        position = (position + 1) % 101;
    }
    // The graph covers the picture with its background and marks.
    if (screen.pixel(303, 65) == QColor(Qt::transparent).rgba())
        state.SkipWithError("the graph was not drawn");
}
BENCHMARK(BM_MorphGraph)->Unit(benchmark::kMicrosecond);

void BM_FilterPanelResetAll(benchmark::State& state)
{
    keyboard();
    GenFilters_cont panel;
    panel.resize(390, 620);
    panel.ResizeMe(620);
    panel.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        for (long long g : {0LL, 4LL, 16LL, 17LL, 100LL}) {
            panel.EXCLF(g)->SetValue(true);
            panel.ExcludeParameters(g, g, true);
        }
        panel.repaint();
        state.ResumeTiming();
        panel.ResetBut_Changed();
        panel.repaint();
    }
    for (long long g : {0LL, 4LL, 16LL, 17LL, 100LL})
        if (panel.EXCLF(g)->Value) {
            state.SkipWithError("an exclusion was not reset");
            break;
        }
}
BENCHMARK(BM_FilterPanelResetAll)->Unit(benchmark::kMicrosecond);

} // namespace
