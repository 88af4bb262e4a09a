// A system-exclusive collection of program dumps filed into the library, each
// under its own category: splitting, checking, unpacking and adding.

#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/library/SysexClass.h"
#include "core/midi/ZOR_Zip.h"
#include "support/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray collection(int count)
{
    QByteArray file;
    file.reserve(qsizetype(count) * 300);
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 37 + n * 17) & 0xFF);
        block[117] = char(n % 40); // some name no category
        file.append(char(0xF0)).append(char(0x01)).append(char(ModuleNew::MODEL_DESKTOP)).append(char(0x02));
        file.append(char(n / 128 % 128)).append(char(n % 128));
        file.append(ZOR_Zip::PackData(block).left(ZOR_Zip::PACKED_SIZE));
        file.append(char(0xF7));
    }
    return file;
}

void BM_SysexCollectionSortedIntoCategories(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    const QByteArray content = collection(count);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* script = dialogs.get();
    auto previous = Dialogs::setBackend(std::move(dialogs));
    auto library = std::make_unique<Library_Class>();
    std::swap(library, new_sup_module::PLIB);
    for (auto _ : state) {
        state.PauseTiming();
        new_sup_module::PLIB->ClearAll();
        script->clear();
        script->answer(Dialogs::Yes);
        state.ResumeTiming();
        SysexClass sysex;
        if (!sysex.Load_To_PrgLibrary(content)) {
            state.SkipWithError("the collection was not filed");
            break;
        }
    }
    long long filed = 0;
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
        filed += new_sup_module::PLIB->getCatSize(c);
    if (filed != count)
        state.SkipWithError("not every program was filed");
    std::swap(library, new_sup_module::PLIB);
    Dialogs::setBackend(std::move(previous));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SysexCollectionSortedIntoCategories)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
