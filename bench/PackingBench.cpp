#include "core/midi/ZOR_Zip.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray sampleBlock()
{
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 37 + 11) & 0xFF);
    return block;
}

void BM_PackOneProgram(benchmark::State& state)
{
    const QByteArray block = sampleBlock();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZOR_Zip::PackData(block));
}
BENCHMARK(BM_PackOneProgram);

void BM_UnpackOneProgram(benchmark::State& state)
{
    const QByteArray packed = ZOR_Zip::PackData(sampleBlock());
    for (auto _ : state)
        benchmark::DoNotOptimize(ZOR_Zip::UnPackData(packed));
}
BENCHMARK(BM_UnpackOneProgram);

} // namespace
