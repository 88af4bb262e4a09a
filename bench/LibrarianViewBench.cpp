// The librarian view over a library whose category 3 holds 10,000 programs:
// its categories shown again (the list filled, 32 boxes and the list
// painted), a click on a category box until its list is painted, LOAD with
// the library file chosen until the list is painted, and the upper arrow
// copying a whole bank of 128 picked programs into the library.

#include "banks/ListBox_Prog_Class.h"
#include "controls/Kel_But.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Programs.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "library/CatBox_Class.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "support/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

constexpr int RECORDS = 10000;
// Category 5's programs: fewer than the list shows rows.
constexpr int FEW = 8;

QByteArray block(int n, int category)
{
    QByteArray b(Library_Class::ItemSize, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 13 + n * 7) & 0x7F);
    b.replace(184, 16, QStringLiteral("Prog %1").arg(n).toLatin1().leftJustified(16, ' '));
    b[117] = char(category);
    return b;
}

// A library of 10,000 programs in category 3 and a few in category 5, bank
// memory filled, and the view shown at the bank manager's size.
class Librarian {
public:
    Librarian()
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::ZUVOV_MODEL);
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 128; ++p) {
                auto program = std::make_shared<MH_Program>();
                program->SetData(block(b * 128 + p, p % 32));
                Declaration_Module::ZUV_PROG[b][p] = program;
            }
        Program_Module::Cur_SBn = 0;
        auto library = std::make_unique<Library_Class>();
        library->ClearAll();
        for (int n = 0; n < RECORDS; ++n) {
            QByteArray r = block(n, 3);
            library->AddItem(r, 3);
        }
        for (int n = 0; n < FEW; ++n) {
            QByteArray r = block(n, 5);
            library->AddItem(r, 5);
        }
        library->SetCurrentCategory(3);
        previous_ = std::move(new_sup_module::PLIB);
        new_sup_module::PLIB = std::move(library);
        view = std::make_unique<LIBWIN>();
        view->resize(1280, 718);
        view->show();
        QApplication::processEvents();
    }
    ~Librarian()
    {
        view.reset();
        new_sup_module::PLIB = std::move(previous_);
    }

    // Paints what is pending, as the event loop would.
    void paint()
    {
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }

    std::unique_ptr<LIBWIN> view;
    QImage image{1280, 718, QImage::Format_ARGB32_Premultiplied};

private:
    std::unique_ptr<Library_Class> previous_;
};

void BM_LibrarianCategoriesOf10000ShownAndPainted(benchmark::State& state)
{
    Librarian librarian;
    for (auto _ : state) {
        librarian.view->DISPLAY_CATS();
        librarian.paint();
    }
    if (librarian.view->LibGrid->RowCount() != RECORDS)
        state.SkipWithError("the category was not shown whole");
}
BENCHMARK(BM_LibrarianCategoriesOf10000ShownAndPainted)->Unit(benchmark::kMillisecond);

void click(QWidget& widget, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// Whether the painted list shows a row at the row's place: inside the list,
// and not the black ground past its last row.
bool rowPainted(const Librarian& librarian, long long row)
{
    const ListBox_ProgLib_Class& list = *librarian.view->LibGrid;
    const long long height = list.DefaultRowHeight();
    const QPoint origin = list.mapTo(librarian.view.get(), QPoint(0, 0));
    const int middle = int((row - list.ScrollPosition()) * height + height / 2);
    if (middle < 0 || middle >= list.height())
        return false;
    const int y = origin.y() + middle;
    for (int x = origin.x() + 4; x < origin.x() + list.width() - 24; x += 7)
        if ((librarian.image.pixel(x, y) & 0xFFFFFF) != 0)
            return true;
    return false;
}

// The painted list shows the category: as many rows as it holds, its last
// row drawn and, for the few, the black ground below.
bool showsCategory(const Librarian& librarian, long long category)
{
    const ListBox_ProgLib_Class& list = *librarian.view->LibGrid;
    const long long size = new_sup_module::PLIB->getCatSize(category);
    const long long shown = std::min(size, list.height() / list.DefaultRowHeight());
    return new_sup_module::PLIB->Current_Cat == category && list.RowCount() == size && list.ScrollPosition() == 0
        && rowPainted(librarian, 0) && rowPainted(librarian, shown - 1) && (shown == size) == (size <= FEW)
        && (size > FEW || !rowPainted(librarian, size));
}

// Each click goes to the other box: the 10,000 and the few take turns.
void BM_LibrarianBoxClickToListPainted(benchmark::State& state)
{
    Librarian librarian;
    long long next = 5;
    for (auto _ : state) {
        CatBox_Class* box = librarian.view->CatBox(next);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 5), box->mapToGlobal(QPointF(20, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        librarian.paint();
        if (!showsCategory(librarian, next)) {
            state.SkipWithError("the list does not show the clicked category");
            break;
        }
        next = next == 5 ? 3 : 5;
    }
}
BENCHMARK(BM_LibrarianBoxClickToListPainted)->Unit(benchmark::kMillisecond);

// LOAD pressed, the library file chosen in the (scripted) dialog: the
// library read back whole and the list of its current category painted.
void BM_LibrarianLoadPressedToListPainted(benchmark::State& state)
{
    Librarian librarian;
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* script = dialogs.get();
    auto previous = Dialogs::setBackend(std::move(dialogs));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.m_l"));
    Library_Class& library = *new_sup_module::PLIB;
    script->choosePath(path);
    if (!library.file_Save_Library_As(QString()))
        state.SkipWithError("the library was not saved");
    Kel_But& load = *librarian.view->But_LibLoad;
    const QPointF middle(load.width() / 2.0, load.height() / 2.0);
    for (auto _ : state) {
        state.PauseTiming();
        // The library emptied and shown so, until the file brings it back.
        library.ClearAll();
        library.SetCurrentCategory(3);
        librarian.view->DISPLAY_CATS();
        librarian.paint();
        script->clear();
        script->choosePath(path);
        state.ResumeTiming();
        click(load, middle);
        librarian.paint();
        if (!showsCategory(librarian, 3) || library.getCatSize(3) != RECORDS || library.getCatSize(5) != FEW) {
            state.SkipWithError("the list does not show the loaded library");
            break;
        }
    }
    Dialogs::setBackend(std::move(previous));
}
BENCHMARK(BM_LibrarianLoadPressedToListPainted)->Unit(benchmark::kMillisecond);

// All 128 programs of bank A picked, sorted into their own categories.
void BM_LibrarianUpperArrowCopies128BankPrograms(benchmark::State& state)
{
    Librarian librarian;
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* script = dialogs.get();
    auto previous = Dialogs::setBackend(std::move(dialogs));
    std::vector<long long> all(128);
    for (int p = 0; p < 128; ++p)
        all[size_t(p)] = p;
    librarian.view->PrgGrid->set_Selected(all);
    Library_Class& library = *new_sup_module::PLIB;
    library.SetCurrentCategory(5);
    librarian.view->DISPLAY_CATS();
    for (auto _ : state) {
        state.PauseTiming();
        for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
            if (c != 3 && c != 5)
                library.ClearCat(c);
        script->answer(Dialogs::Yes);
        state.ResumeTiming();
        librarian.view->Add_FromBankToLib();
    }
    if (library.getCatSize(31) != 4)
        state.SkipWithError("the bank was not filed");
    Dialogs::setBackend(std::move(previous));
}
BENCHMARK(BM_LibrarianUpperArrowCopies128BankPrograms)->Unit(benchmark::kMillisecond);

} // namespace
