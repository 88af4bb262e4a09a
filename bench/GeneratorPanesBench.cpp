// The generator panes and the snapshot window as a musician meets them: a
// generate button pressed until the 128 offspring rows are painted, one step
// of a morph drag (the step's dump handed to the output and the morph screen
// drawn again), and the snapshot window listing 1,000 snapshots and painting.

#include "BenchOutput.h"

#include "controls/KelGridCont.h"
#include "core/base/Model.h"
#include "controls/LscrollClass.h"
#include "controls/MorphScreenClass.h"
#include "core/dialogs/QSnapShots.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "dialogs/SNAP.h"
#include "generators/MorpherCont.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"

#include <QCheckBox>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void banks()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p) {
            QByteArray block(256, '\0');
            for (int k = 0; k < 256; ++k)
                block[k] = char((k * 7 + p * 3 + b) % 100);
            block.replace(184, 16, QStringLiteral("Prog %1-%2").arg(b).arg(p).toLatin1().leftJustified(16, ' '));
            auto program = std::make_shared<MH_Program>();
            program->SetData(block);
            Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)] = program;
        }
}

void BM_GenerateButtonTo128RowsPainted(benchmark::State& state)
{
    banks();
    connectLoopbackOutput();
    SndGen& window = SndGen::instance();
    window.ShowGen(false);
    SndMutCont& pane = *window.SndMut;
    pane.AutoA->setChecked(false);
    pane.PrGM->Row = 3;
    pane.PrGD->Row = 90;
    QImage image(pane.Kids->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        pane.Generate(0);
        pane.Kids->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (pane.Kids->RowCount() != 128)
        state.SkipWithError("the offspring were not listed");
}
BENCHMARK(BM_GenerateButtonTo128RowsPainted)->Unit(benchmark::kMillisecond);

void BM_MorphDragStep(benchmark::State& state)
{
    banks();
    connectLoopbackOutput();
    SndGen& window = SndGen::instance();
    window.ShowGen(true);
    MorpherCont& pane = *window.MorpherC;
    QImage image(pane.Morph_Screen->size(), QImage::Format_ARGB32_Premultiplied);
    long long position = 0;
    for (auto _ : state) {
        position = (position + 1) % 101;
        pane.SCR->SetPosition(position, true);
        pane.Morph_Screen->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        waitForOutputIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MorphDragStep)->Unit(benchmark::kMicrosecond);

void BM_SnapshotWindowOpensOn1000(benchmark::State& state)
{
    banks();
    QSnapShots::Clear();
    for (int n = 0; n < 1000; ++n)
        QSnapShots::AddSnapShot(*Declaration_Module::ZUV_PROG[size_t(n % 3)][size_t(n % 128)]);
    SNAP& window = SNAP::instance();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.OpenList();
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (window.SnGrid->RowCount() != 1000)
        state.SkipWithError("the snapshots were not listed");
    QSnapShots::Clear();
}
BENCHMARK(BM_SnapshotWindowOpensOn1000)->Unit(benchmark::kMillisecond);

} // namespace
