// The library list over a library of 10,000 programs in one category: the
// category shown (filled and first painted), one row scrolled and repainted,
// and 1,000 selected records moved to another category.

#include "PaintCount.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "library/ListBox_ProgLib_Class.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

constexpr int RECORDS = 10000;

// Swaps in a library whose category 3 holds 10,000 records, and back.
class BigLibrary {
public:
    BigLibrary()
    {
        auto library = std::make_unique<Library_Class>();
        library->ClearAll();
        fill(*library);
        previous_ = std::move(new_sup_module::PLIB);
        new_sup_module::PLIB = std::move(library);
    }
    ~BigLibrary() { new_sup_module::PLIB = std::move(previous_); }

    static void fill(Library_Class& library)
    {
        QByteArray block(Library_Class::ItemSize, '\0');
        for (int n = 0; n < RECORDS; ++n) {
            for (int i = 0; i < block.size(); ++i)
                block[i] = char((i * 13 + n * 7) & 0x7F);
            block.replace(184, 16, QStringLiteral("Prog %1").arg(n).toLatin1().leftJustified(16, ' '));
            library.AddItem(block, 3);
        }
    }

private:
    std::unique_ptr<Library_Class> previous_;
};

struct ShownList {
    ShownList()
    {
        list.setGeometry(0, 0, 326, 600);
        list.isAUTO = [] { return false; };
        list.getParentHeight = [] { return 620; };
        list.ensurePolished();
        // As the library view does: every change shows the current category again.
        QObject::connect(&list, &ListBox_ProgLib_Class::ChangeCategory, &list,
                         [this] { list.fun_DisplayCat(new_sup_module::PLIB->Current_Cat); });
    }
    void paint()
    {
        image.fill(Qt::transparent);
        list.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    ListBox_ProgLib_Class list;
    QImage image{326, 600, QImage::Format_ARGB32_Premultiplied};
};

void BM_LibraryCategoryOf10000ShownAndFirstPainted(benchmark::State& state)
{
    BigLibrary library;
    ShownList shown;
    for (auto _ : state) {
        shown.list.fun_DisplayCat(3);
        shown.paint();
    }
    if (shown.list.RowCount() != RECORDS)
        state.SkipWithError("the category was not shown whole");
}
BENCHMARK(BM_LibraryCategoryOf10000ShownAndFirstPainted)->Unit(benchmark::kMicrosecond);

// One row down to the end and back up again, each step repainted.
void BM_LibraryListScrollOneRowAndRepaint(benchmark::State& state)
{
    BigLibrary library;
    ShownList shown;
    shown.list.fun_DisplayCat(3);
    const long long last = shown.list.RowCount() - shown.list.RowsThatFit();
    PaintCount paints(shown.list);
    long long step = 1;
    long long stuck = 0;
    for (auto _ : state) {
        const long long top = shown.list.ScrollPosition();
        if (top >= last)
            step = -1;
        else if (top <= 0)
            step = 1;
        shown.list.SetScrollPosition(top + step);
        stuck += shown.list.ScrollPosition() != top + step;
        shown.paint();
    }
    if (stuck > 0 || paints.paints < state.iterations())
        state.SkipWithError("the list did not scroll one row and paint each time");
}
BENCHMARK(BM_LibraryListScrollOneRowAndRepaint)->Unit(benchmark::kMicrosecond);

// 1,000 records spread over the category, selected, moved to another one;
// the list then shows what is left of the category.
void BM_Library1000SelectedRecordsMovedToAnotherCategory(benchmark::State& state)
{
    BigLibrary library;
    ShownList shown;
    for (auto _ : state) {
        state.PauseTiming();
        new_sup_module::PLIB->ClearAll();
        BigLibrary::fill(*new_sup_module::PLIB);
        shown.list.fun_DisplayCat(3);
        shown.list.DISREG = true;
        for (long long row = 0; row < RECORDS; row += RECORDS / 1000)
            shown.list.SetSelected(row, true);
        shown.list.DISREG = false;
        state.ResumeTiming();
        shown.list.fun_MoveFromCurCatToOtherCat(9);
    }
    if (new_sup_module::PLIB->getCatSize(9) != 1000)
        state.SkipWithError("not 1,000 records were moved");
}
BENCHMARK(BM_Library1000SelectedRecordsMovedToAnotherCategory)->Unit(benchmark::kMicrosecond);

} // namespace
