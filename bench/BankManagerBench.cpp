// The bank manager: a view button of its toolbar clicked until the window has
// painted the view it brings up, and a drop of 128 bank programs into the
// library with the library list shown again.

#include "PaintCount.h"

#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/ToolBar_Container.h"
#include "controls/Kel_But.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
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

// Bank memory and a library of a few hundred programs with names, as a
// musician's bank manager holds them.
void fillBanksAndLibrary(Library_Class& library)
{
    QByteArray block(MH_Program::BLOCK_SIZE, '\0');
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            block.replace(MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH,
                          QStringLiteral("Prog %1-%2").arg(b).arg(p).toLatin1().leftJustified(16, ' '));
            block[MH_Program::CATEGORY_OFFSET] = char(p % 32);
            auto program = std::make_shared<MH_Program>();
            program->SetData(block);
            Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)] = program;
        }
    library.ClearAll();
    for (int n = 0; n < 384; ++n) {
        block.replace(MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH,
                      QStringLiteral("Lib %1").arg(n).toLatin1().leftJustified(16, ' '));
        QByteArray record = block;
        library.AddItem(record, n % 4);
    }
    library.SetCurrentCategory(0);
}

void click(QWidget& button)
{
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

// The toolbar's LIBRARIAN, PHANTOM and BANKS buttons in turn, each click
// followed by the event loop's turn, in which the window paints what the
// switch changed. Each time the view the button names must stand in the
// window below the toolbar (the phantom panel beside the library's bank list
// when it follows the library view) and have been painted.
void BM_BankManagerViewSwitchPainted(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    auto previous = std::move(new_sup_module::PLIB);
    new_sup_module::PLIB = std::make_unique<Library_Class>();
    fillBanksAndLibrary(*new_sup_module::PLIB);
    P_BANK& window = P_BANK::instance();
    window.resize(P_BANK::WIDTH, P_BANK::HEIGHT);
    window.show();
    QApplication::processEvents();
    auto* bar = static_cast<ToolBar_Container*>(window.ToolBarC);
    struct View {
        Kel_But* button;
        QWidget* view;
        long long type;
    };
    // The window opens on its bank view: the first click brings up another.
    const View views[] = {{bar->BUT_LIB, window.LIBW, 1}, {bar->BUT_PHAN, window.PCON, 2}, {bar->BUT_BANK, window.PRX, 0}};
    PaintCount libraryPaints(*window.LIBW);
    PaintCount phantomPaints(*window.PCON);
    PaintCount bankPaints(*window.PRX);
    PaintCount* paints[] = {&libraryPaints, &phantomPaints, &bankPaints};
    const int top = window.ToolBarC->y() + 22;
    // Each view brought up once before, as in a window in use: the first
    // time a view is laid out and polished its paint may wait for a later turn.
    for (const View& v : views) {
        click(*v.button);
        QApplication::processEvents();
    }
    long long wrong = 0;
    size_t next = 0;
    for (auto _ : state) {
        const View& v = views[next];
        PaintCount& painted = *paints[next];
        next = (next + 1) % 3;
        const long long before = painted.paints;
        click(*v.button);
        QApplication::processEvents();
        if (window.VIEW_TYPE != v.type || v.view->y() != top || v.view->x() < 0 || v.view->x() >= window.width()
            || !v.view->isVisible() || painted.paints == before)
            ++wrong;
    }
    window.hide();
    new_sup_module::PLIB = std::move(previous);
    if (wrong > 0)
        state.SkipWithError("a switch did not bring up and paint its view");
}
BENCHMARK(BM_BankManagerViewSwitchPainted)->Unit(benchmark::kMillisecond);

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
        drag.drag_row_PRG(rows, item, DragText(DragSource::BankView), 0, 0);
        state.ResumeTiming();
        drag.drop_toLibList(DragText(DragSource::BankView), 0, DragText(DragSource::Library));
        list.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (new_sup_module::PLIB->getCatSize(0) != 128)
        state.SkipWithError("the programs were not all filed");
    new_sup_module::PLIB = std::move(previous);
}
BENCHMARK(BM_Drop128BankProgramsIntoTheLibrary)->Unit(benchmark::kMicrosecond);

} // namespace
