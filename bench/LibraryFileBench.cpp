// A library of 10,000 programs saved to its file and loaded back, each through
// the (scripted) file dialog and the disk: collecting or reading the records
// and their 32 category headers. Loading goes the way the librarian view's
// LOAD takes it: the library operations' open dialog, the filing's readers
// and the notice to the lists.

#include "core/base/SingleInstances.h"
#include "core/library/LibraryOperations.h"
#include "core/library/Library_Class.h"
#include "support/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kPrograms = 10'000;

void fill(Library_Class& library)
{
    QByteArray record(Library_Class::ItemSize, '\0');
    for (int n = 0; n < kPrograms; ++n) {
        for (int i = 0; i < record.size(); ++i)
            record[i] = char((i * 37 + n * 17) & 0xFF);
        library.AddItem(record, n % Library_Class::CATEGORY_COUNT);
    }
}

// Runs the benchmark with a scripted dialog backend and a library of its own.
template <typename Body>
void withLibrary(benchmark::State& state, Body body)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.m_l"));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* script = dialogs.get();
    auto previous = Dialogs::setBackend(std::move(dialogs));
    auto library = std::make_unique<Library_Class>();
    library->ClearAll();
    std::swap(library, new_sup_module::PLIB);
    body(*new_sup_module::PLIB, *script, path);
    std::swap(library, new_sup_module::PLIB);
    Dialogs::setBackend(std::move(previous));
    state.SetItemsProcessed(state.iterations() * kPrograms);
}

void BM_LibrarySaved(benchmark::State& state)
{
    withLibrary(state, [&state](Library_Class& library, ScriptedDialogs& script, const QString& path) {
        fill(library);
        for (auto _ : state) {
            script.choosePath(path);
            if (!library.file_Save_Library_As(QString())) {
                state.SkipWithError("the library was not saved");
                break;
            }
        }
    });
}
BENCHMARK(BM_LibrarySaved)->Unit(benchmark::kMillisecond);

void BM_LibraryLoaded(benchmark::State& state)
{
    withLibrary(state, [&state](Library_Class& library, ScriptedDialogs& script, const QString& path) {
        fill(library);
        script.choosePath(path);
        if (!library.file_Save_Library_As(QString())) {
            state.SkipWithError("the library was not saved");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            library.ClearAll();
            script.choosePath(path);
            state.ResumeTiming();
            if (!LibraryOperations::Load_LibraryPrg_As()) {
                state.SkipWithError("the library was not loaded");
                break;
            }
        }
        long long loaded = 0;
        for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
            loaded += library.getCatSize(c);
        if (loaded != kPrograms)
            state.SkipWithError("not every record was loaded");
    });
}
BENCHMARK(BM_LibraryLoaded)->Unit(benchmark::kMillisecond);

} // namespace
