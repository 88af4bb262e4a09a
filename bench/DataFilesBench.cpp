// The data files at their full size: the all-banks file written and read back,
// and a bank file of 128 program dumps split and unpacked into bank memory.

#include "core/app/ZOR_FileL_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray block(int bank, int program)
{
    QByteArray b(256, '\0');
    for (int k = 0; k < 256; ++k)
        b[k] = char((bank * 131 + program * 17 + k * 5) & 0xFF);
    return b;
}

void fillBankMemory()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::ZUVOV_MODEL);
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p) {
            auto program = std::make_shared<MH_Program>();
            program->SetData(block(b, p));
            Declaration_Module::ZUV_PROG[b][p] = program;
        }
}

void BM_SaveAllBanks(benchmark::State& state)
{
    fillBankMemory();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZOR_FileL_Module::Save_Zuvov_All_Banks());
}
BENCHMARK(BM_SaveAllBanks)->Unit(benchmark::kMicrosecond);

void BM_LoadAllBanks(benchmark::State& state)
{
    fillBankMemory();
    const QByteArray file = ZOR_FileL_Module::Save_Zuvov_All_Banks();
    for (auto _ : state)
        ZOR_FileL_Module::Load_Zuvov_All(file);
}
BENCHMARK(BM_LoadAllBanks)->Unit(benchmark::kMicrosecond);

void BM_LoadBankFile(benchmark::State& state)
{
    fillBankMemory();
    QByteArray file;
    for (int p = 0; p < 128; ++p)
        file += QByteArray("\xF0\x01\x25\x02\x00", 5) + char(p) + ZOR_Zip::PackData(block(0, p)) + char(0xF7);
    for (auto _ : state)
        ZOR_FileL_Module::Load_Program_Bank(file, 1);
}
BENCHMARK(BM_LoadBankFile)->Unit(benchmark::kMicrosecond);

} // namespace
