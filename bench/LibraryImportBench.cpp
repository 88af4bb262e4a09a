// A system-exclusive collection of program dumps imported into the library as
// the user does it: the librarian view's IMPORT button clicked, the open dialog
// (scripted) naming the file on disk, the file read whole, the readers tried
// before the system-exclusive one (a bank of dumps, a library file, a single
// program), the sorting question answered Yes, each program unpacked and filed
// under its own category, and the library list and its category boxes shown
// again and painted.

#include "PaintCount.h"

#include "banks/P_BANK.h"
#include "controls/Kel_But.h"
#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZOR_Zip.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "support/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

QByteArray collection(int count)
{
    QByteArray file;
    file.reserve(qsizetype(count) * 300);
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 37 + n * 17) & 0x7F);
        block[117] = char(n % 40); // some name no category
        file.append(char(0xF0)).append(char(0x01)).append(char(ModuleNew::MODEL_DESKTOP)).append(char(0x02));
        file.append(char(n / 128 % 128)).append(char(n % 128));
        file.append(ZOR_Zip::PackData(block).left(ZOR_Zip::PACKED_SIZE));
        file.append(char(0xF7));
    }
    return file;
}

long long filed()
{
    long long n = 0;
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
        n += new_sup_module::PLIB->getCatSize(c);
    return n;
}

void BM_SysexCollectionImportedIntoTheLibraryView(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("collection.syx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(collection(count)) <= 0) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* script = dialogs.get();
    auto previous = Dialogs::setBackend(std::move(dialogs));
    auto library = std::make_unique<Library_Class>();
    std::swap(library, new_sup_module::PLIB);
    new_sup_module::PLIB->ClearAll();
    new_sup_module::PLIB->SetCurrentCategory(3);
    P_BANK& window = P_BANK::instance();
    window.resize(P_BANK::WIDTH, P_BANK::HEIGHT);
    window.showLib();
    window.show();
    LIBWIN& view = *window.LIBW;
    PaintCount listPaints(*view.LibGrid);
    long long wrong = 0;
    for (auto _ : state) {
        state.PauseTiming();
        new_sup_module::PLIB->ClearAll();
        view.DISPLAY_CATS();
        QApplication::processEvents();
        script->clear();
        script->choosePath(path);
        script->answer(Dialogs::Yes);
        const long long paintsBefore = listPaints.paints;
        state.ResumeTiming();
        view.But_LibImport->Clicked();
        QApplication::processEvents(); // the list and the boxes painted
        state.PauseTiming();
        const long long current = new_sup_module::PLIB->Current_Cat;
        if (filed() != count || view.LibGrid->RowCount() != new_sup_module::PLIB->getCatSize(current)
            || listPaints.paints == paintsBefore || script->messages().size() != 1)
            ++wrong;
        state.ResumeTiming();
    }
    window.hide();
    std::swap(library, new_sup_module::PLIB);
    Dialogs::setBackend(std::move(previous));
    if (wrong > 0)
        state.SkipWithError("the collection was not filed whole and shown");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SysexCollectionImportedIntoTheLibraryView)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
