// The pictures' costs: a picture request from a paint handler once the picture
// is loaded (several per repaint), the knob film's decode at start-up, and a
// panel background's decode when a panel rebuilds its off-screen picture.

#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/appMode_Module.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadedPictureRequest(benchmark::State& state)
{
    if (LabelBoxL().isNull()) {
        state.SkipWithError("no Resources folder beside bin/");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LabelBoxL());
}
BENCHMARK(BM_LoadedPictureRequest);

void BM_KnobFilmAtStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        Declaration_Module::GetSkinColor();
        benchmark::DoNotOptimize(Declaration_Module::KnobFilmImage);
    }
    if (Declaration_Module::KnobFilmImage.isNull())
        state.SkipWithError("no knob film was decoded");
}
BENCHMARK(BM_KnobFilmAtStartUp)->Unit(benchmark::kMillisecond);

void BM_ProgramPanelBackground(benchmark::State& state)
{
    QImage picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(picture = appMode_Module::get_ZubackSnd());
    if (picture.isNull())
        state.SkipWithError("no panel background was decoded");
}
BENCHMARK(BM_ProgramPanelBackground)->Unit(benchmark::kMillisecond);

void BM_DesktopSplash(benchmark::State& state)
{
    QImage picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(picture = appMode_Module::get_m_dsk_spl());
    if (picture.isNull())
        state.SkipWithError("no splash picture was decoded");
}
BENCHMARK(BM_DesktopSplash)->Unit(benchmark::kMillisecond);

} // namespace
