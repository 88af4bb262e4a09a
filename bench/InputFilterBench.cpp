// A whole bank arriving from the instrument: 128 program dumps of 300 bytes,
// each split into packets of 256 and 44 bytes, through the input filter into
// bank memory.

#include "banks/M_REC.h"
#include "core/midi/ColClass.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "editor/EditX.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray programBlock(int p)
{
    QByteArray block(256, '\0');
    // As 13 is odd, the 256 bytes take every value once, including those above 127 that MIDI data
    // bytes cannot carry unpacked. The first byte equals p, so each program differs from the other
    // 127.
    for (int i = 0; i < 256; ++i)
        block[i] = char((i * 13 + p) & 0xFF);
    return block;
}

QList<QByteArray> bankPackets(int bank)
{
    QList<QByteArray> packets;
    for (int p = 0; p < 128; ++p) {
        const QByteArray block = programBlock(p);
        QByteArray dump("\xF0\x01\x25\x02", 4);
        dump.append(char(bank));
        dump.append(char(p));
        dump.append(ZOR_Zip::PackData(block));
        dump.append(char(0xF7));
        // The 256 bytes pack into 293, which with six bytes in front and the closing 0xF7 makes
        // 300. The second packet has no 0xF0 of its own, so the filter has to carry the first one
        // over to complete the dump.
        packets << dump.left(256) << dump.mid(256);
    }
    return packets;
}

void BM_ReceiveBankThroughFilter(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    MIDI_Module::PRMC = std::make_unique<ColClass>();
    Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    EditX::instance();
    M_REC::instance();
    // Bulk reception without a following request: every dump goes to bank memory.
    Program_Module::Receive_ON = true;
    MIDI_Module::Receive_TYPE = 0;
    const QList<QByteArray> packets = bankPackets(1);
    // Fresh programs replace what earlier benchmarks left in the bank, so the final check cannot
    // pass on old contents.
    for (int p = 0; p < 128; ++p)
        Declaration_Module::ZUV_PROG[1][p] = std::make_shared<MH_Program>();
    for (auto _ : state) {
        for (const QByteArray& packet : packets)
            MIDI_Module::SysexFilter(packet);
    }
    // Counts programs, not packets, of which there are 256 per iteration.
    state.SetItemsProcessed(state.iterations() * 128);
    // The flag is static and would otherwise stay set for benchmarks that run later in the same
    // process.
    Program_Module::Receive_ON = false;
    for (int p = 0; p < 128; ++p)
        if (!Declaration_Module::ZUV_PROG[1][p] || Declaration_Module::ZUV_PROG[1][p]->GetData() != programBlock(p)) {
            state.SkipWithError("the bank did not arrive whole in bank memory");
            break;
        }
}
BENCHMARK(BM_ReceiveBankThroughFilter)->Unit(benchmark::kMicrosecond);

} // namespace
