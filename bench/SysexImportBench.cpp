#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/New_Fun_Module.h"

#include <benchmark/benchmark.h>

namespace {

// A .syx file of `count` Desktop program dumps with a few other bytes between
// them, as files saved by other tools often have.
QByteArray dumpFile(int count)
{
    QByteArray file;
    file.reserve(count * 303);
    for (int n = 0; n < count; ++n) {
        QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 37 + n) & 0xFF);
        file.append(char(0xF0)).append(char(0x01)).append(char(ModuleNew::MODEL_DESKTOP)).append(char(0x02));
        file.append(char(n % 3)).append(char(n % 128));
        file.append(ZOR_Zip::PackData(block));
        file.append(char(0xF7));
        file.append("\x00\x10\x20", 3);
    }
    return file;
}

void BM_SysexFileImport(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    const int count = static_cast<int>(state.range(0));
    const QByteArray file = dumpFile(count);
    for (auto _ : state) {
        const QByteArray blocks = New_Fun_Module::getFromSysexCollection(file);
        if (blocks.size() != count * 256)
            state.SkipWithError("wrong number of programs");
        benchmark::DoNotOptimize(blocks.constData());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_SysexFileImport)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A file of the same size without a single system-exclusive message: the split
// must not search again from every position.
void BM_SysexSplitOfNonSysexFile(benchmark::State& state)
{
    QByteArray file(static_cast<qsizetype>(state.range(0)), '\x42');
    file[0] = char(0xF0); // an F0 that no F7 closes
    for (auto _ : state)
        benchmark::DoNotOptimize(New_Fun_Module::Sort_Sysex_File(file).size());
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_SysexSplitOfNonSysexFile)->Arg(3'030'000)->Unit(benchmark::kMillisecond);

} // namespace
