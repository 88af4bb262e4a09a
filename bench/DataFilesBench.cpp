// The data files at their full size: the all-banks file written and read back,
// and a bank file of 128 program dumps split and unpacked into bank memory.

#include "core/app/ZOR_FileL_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"

#include <benchmark/benchmark.h>

namespace {

// The first byte moves with bank and program, and the rest climb by 5 modulo 256, so program 127
// of bank 2 starts at 262 + 2159 = 2421, which is 117 after the mask. As 17 is odd, no two
// programs of one bank are alike, and the same slot differs from bank to bank, so a misplaced
// program shows up.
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

// Each bank's blocks in order, as bank memory holds them.
bool bankMemoryHolds(int bank, int fileBank)
{
    for (int p = 0; p < 128; ++p)
        if (Declaration_Module::ZUV_PROG[bank][p]->GetData() != block(fileBank, p))
            return false;
    return true;
}

void BM_SaveAllBanks(benchmark::State& state)
{
    fillBankMemory();
    // Declared outside the loop so that the last save is still there to be checked once timing has
    // ended. Its 98330 bytes are 3 * 32768 of programs plus 13 bytes before them and 13 after.
    QByteArray file;
    for (auto _ : state)
        benchmark::DoNotOptimize(file = ZOR_FileL_Module::Save_Zuvov_All_Banks());
    // The markers and the three banks, program after program.
    if (file.size() != 98330 || file.mid(13, 256) != block(0, 0) || file.mid(13 + 2 * 32768 + 127 * 256, 256) != block(2, 127))
        state.SkipWithError("the file does not hold bank memory");
}
BENCHMARK(BM_SaveAllBanks)->Unit(benchmark::kMicrosecond);

void BM_LoadAllBanks(benchmark::State& state)
{
    fillBankMemory();
    const QByteArray file = ZOR_FileL_Module::Save_Zuvov_All_Banks();
    // Overwriting every program once the file is made means the check below can pass only if
    // loading really put the contents back.
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            Declaration_Module::ZUV_PROG[b][p]->SetData(QByteArray(256, 'x'));
    for (auto _ : state)
        ZOR_FileL_Module::Load_Zuvov_All(file);
    if (!bankMemoryHolds(0, 0) || !bankMemoryHolds(1, 1) || !bankMemoryHolds(2, 2))
        state.SkipWithError("bank memory does not hold the file's programs");
}
BENCHMARK(BM_LoadAllBanks)->Unit(benchmark::kMicrosecond);

void BM_LoadBankFile(benchmark::State& state)
{
    fillBankMemory();
    QByteArray file;
    // The length 5 is given because the literal ends in a zero byte, which would otherwise be
    // taken as the end of the string.
    for (int p = 0; p < 128; ++p)
        file += QByteArray("\xF0\x01\x25\x02\x00", 5) + char(p) + ZOR_Zip::PackData(block(0, p)) + char(0xF7);
    for (auto _ : state)
        ZOR_FileL_Module::Load_Program_Bank(file, 1);
    // Bank 1 held its own pattern before the load, and that differs from bank 0's in every slot,
    // so a load that did nothing would be caught.
    if (!bankMemoryHolds(1, 0))
        state.SkipWithError("bank 2 does not hold the file's programs");
}
BENCHMARK(BM_LoadBankFile)->Unit(benchmark::kMicrosecond);

} // namespace
