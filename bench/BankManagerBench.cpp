// The bank manager: a switch to each view with its layout, and a drop of 128
// bank programs into the library with the library list shown again.

#include "banks/P_BANK.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <memory>
#include <numeric>

namespace {

void fillBank()
{
    for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
        if (!Declaration_Module::ZUV_PROG[0][p])
            Declaration_Module::ZUV_PROG[0][p] = std::make_shared<MH_Program>();
}

void BM_BankManagerViewSwitchWithLayout(benchmark::State& state)
{
    P_BANK& window = P_BANK::instance();
    if (!window.PCON)
        window.SetPhantomPanel(new QWidget);
    window.resize(P_BANK::WIDTH, P_BANK::HEIGHT);
    // Shown, so that every panel placed lays out its contents at once.
    window.show();
    int view = 0;
    for (auto _ : state) {
        switch (view++ % 3) {
        case 0:
            window.showBank();
            break;
        case 1:
            window.showLib();
            break;
        default:
            window.showPhan();
            break;
        }
    }
    window.hide();
}
BENCHMARK(BM_BankManagerViewSwitchWithLayout)->Unit(benchmark::kMicrosecond);

void BM_Drop128BankProgramsIntoTheLibrary(benchmark::State& state)
{
    fillBank();
    auto previous = std::move(new_sup_module::PLIB);
    new_sup_module::PLIB = std::make_unique<Library_Class>();
    new_sup_module::PLIB->ClearAll();
    ListBox_ProgLib_Class& list = *P_BANK::instance().LIBW->LibGrid;
    list.resize(326, 600);
    QImage image(326, 600, QImage::Format_ARGB32_Premultiplied);
    std::vector<long long> rows(128);
    std::iota(rows.begin(), rows.end(), 0);
    drag_Class_Prg drag;
    DragItem item;
    for (auto _ : state) {
        state.PauseTiming();
        new_sup_module::PLIB->ClearCat(0);
        drag.drag_row_PRG(rows, item, drag_Class_Prg::BankViewText, 0, 0);
        state.ResumeTiming();
        drag.drop_toLibList(drag_Class_Prg::BankViewText, 0, drag_Class_Prg::LibListText);
        list.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (new_sup_module::PLIB->getCatSize(0) != 128)
        state.SkipWithError("the programs were not all filed");
    new_sup_module::PLIB = std::move(previous);
}
BENCHMARK(BM_Drop128BankProgramsIntoTheLibrary)->Unit(benchmark::kMicrosecond);

} // namespace
