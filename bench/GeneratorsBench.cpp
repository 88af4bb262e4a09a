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
    for (auto _ : state)
        benchmark::DoNotOptimize(gen.Generate_p8(state.range(0), 0, 0, 0, 1));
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
    for (auto _ : state)
        benchmark::DoNotOptimize(m.gen.Morph_Function());
}
BENCHMARK(BM_MorphSteps)->Unit(benchmark::kMicrosecond);

void BM_MorphGraph(benchmark::State& state)
{
    keyboard();
    Morpher m;
    m.gen.Morph_Function();
    QImage screen(607, 130, QImage::Format_ARGB32_Premultiplied);
    long long position = 0;
    for (auto _ : state) {
        QPainter g(&screen);
        m.gen.mh_SetGraph(g, position);
        position = (position + 1) % 101;
    }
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
}
BENCHMARK(BM_FilterPanelResetAll)->Unit(benchmark::kMicrosecond);

} // namespace
