/*
 * Times packing and unpacking of one program block, each checked by a round trip after its loop,
 * where the check adds nothing to the measured time.
 */
#include "core/midi/ZOR_Zip.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray sampleBlock()
{
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    // The mask keeps all eight bits, so some bytes exceed 7F (i = 4 gives 159) and packing has
    // high bits to carry.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 37 + 11) & 0xFF);
    return block;
}

void BM_PackOneProgram(benchmark::State& state)
{
    const QByteArray block = sampleBlock();
    // Declared outside the loop so the last result survives for the check.
    QByteArray packed;
    for (auto _ : state)
        benchmark::DoNotOptimize(packed = ZOR_Zip::PackData(block));
    // Seven data bytes to every eight, no byte above 7F, and back again unchanged.
    if (packed.size() != ZOR_Zip::PACKED_SIZE || packed.contains(char(0x80)) || ZOR_Zip::UnPackData(packed) != block)
        state.SkipWithError("the program was not packed as the instrument reads it");
}
BENCHMARK(BM_PackOneProgram);

void BM_UnpackOneProgram(benchmark::State& state)
{
    // Packed once up front, so the loop times unpacking alone.
    const QByteArray packed = ZOR_Zip::PackData(sampleBlock());
    QByteArray block;
    for (auto _ : state)
        benchmark::DoNotOptimize(block = ZOR_Zip::UnPackData(packed));
    if (block != sampleBlock())
        state.SkipWithError("the program did not come back unchanged");
}
BENCHMARK(BM_UnpackOneProgram);

} // namespace
