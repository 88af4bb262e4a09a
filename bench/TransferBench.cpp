// What talking to the instrument costs the window: how long a program request
// keeps its caller, and so the event loop, from going on, and the longest time
// the event loop stands still while a whole bank goes out. Real timers, an
// in-memory MIDI destination.

#include "BenchOutput.h"

#include "banks/M_TRAN.h"
#include "banks/WinPrgSend.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/ProgramWriteView.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QPushButton>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void setUpDesktop()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
        auto program = std::make_shared<MH_Program>();
        program->SetData(QByteArray(MH_Program::BLOCK_SIZE, char(p)));
        Declaration_Module::ZUV_PROG[0][p] = program;
    }
}

// The program dumps of bank 0 as the bank's transmission sends them.
QByteArray bankDumps()
{
    QByteArray dumps;
    for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
        dumps += ZZZZZ::Format_MH_Program(*Declaration_Module::ZUV_PROG[0][p], 0, p);
    return dumps;
}

// The program dumps among what went out, in the order sent. A window left
// open by an earlier benchmark may ask the instrument for its edit buffer
// meanwhile; that request is not the bank's.
QByteArray programDumpsSent(const LoopbackMidiBackend& midi, const QByteArray& dumpHead, qsizetype dumpSize)
{
    QByteArray dumps;
    for (const QByteArray& message : ZOR_FileL_Module::SplitSysex(midi.sentBytes()))
        if (message.size() == dumpSize && message.startsWith(dumpHead))
            dumps += message;
    return dumps;
}

// Runs the event loop for the time given, so that whatever waits in it goes out.
void runEventLoop(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Ticks every 2 ms on the event loop; the longest interval between two ticks
// is how long the program stood still at worst.
class StallProbe {
public:
    StallProbe()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void Start()
    {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        timer_.start();
    }
    qint64 Elapsed() const { return clock_.elapsed(); }
    qint64 Longest() const { return longest_; }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// The time from asking the instrument for a program until the request routine
// returns to the event loop; each request must have reached the instrument.
void BM_ProgramRequestReturns(benchmark::State& state)
{
    setUpDesktop();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    // What an earlier benchmark left in the output (a device inquiry and its
    // pause) goes out first, so that each request starts on an idle output.
    waitForOutputIdle();
    midi.clearSent();
    const QByteArray request = Declarations::QHEAD + QByteArray("\x05\x00\x01\xF7", 4);
    long long lost = 0;
    for (auto _ : state) {
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 0, 1);
        state.PauseTiming();
        runEventLoop(60); // the instrument's time to digest it passes before the next request
        if (!midi.sentBytes().contains(request))
            ++lost;
        midi.clearSent();
        state.ResumeTiming();
    }
    if (lost > 0)
        state.SkipWithError("a request did not reach the instrument");
}
BENCHMARK(BM_ProgramRequestReturns)->Unit(benchmark::kMillisecond)->Iterations(20);

// One bank of 128 programs sent from the transmit window with its shortest
// pause, from Start until the window closes. A probe timer ticks every 2 ms;
// the longest interval between two of its ticks is how long the window stood
// still at worst. bank_ms is the time on the wire, which the instrument's
// 50 ms per program sets.
void BM_BankTransmissionStall(benchmark::State& state)
{
    setUpDesktop();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    const QByteArray expected = bankDumps();
    const qsizetype dumpSize = expected.size() / Declaration_Module::PROGRAMS_PER_BANK;
    const QByteArray dumpHead = expected.left(4); // F0, maker, model, program dump
    double longestStall = 0, total = 0;
    for (auto _ : state) {
        midi.clearSent();
        M_TRAN::instance().ShowMe(0);
        M_TRAN::instance().DelTime->setValue(M_TRAN::instance().DelTime->minimum());
        runEventLoop(100); // the window is on screen and painted before Start
        StallProbe probe;
        probe.Start();
        QEventLoop loop;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!M_TRAN::exists())
                loop.quit();
        });
        watch.start();
        M_TRAN::instance().StartCom_Click();
        loop.exec();
        total += double(probe.Elapsed());
        longestStall = std::max(longestStall, double(probe.Longest()));
        if (programDumpsSent(midi, dumpHead, dumpSize) != expected)
            state.SkipWithError("the bank did not go out whole");
        runEventLoop(60);
    }
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["bank_ms"] = total / double(state.iterations());
}
BENCHMARK(BM_BankTransmissionStall)->Unit(benchmark::kMillisecond)->Iterations(1);

// 128 programs written to their slots through the write queue at its
// shortest pause, from OK until the run ends: the longest the program stood
// still meanwhile, and the run's time on the wire.
void BM_WriteQueueStall(benchmark::State& state)
{
    setUpDesktop();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    ProgramWriteView::Install(&WinPrgSend::View());
    const QByteArray expected = bankDumps();
    const qsizetype dumpSize = expected.size() / Declaration_Module::PROGRAMS_PER_BANK;
    double longestStall = 0, total = 0;
    for (auto _ : state) {
        midi.clearSent();
        ProgramWriteQueue& queue = ProgramWriteQueue::instance();
        queue.Begin(QStringLiteral("Write/Replace Programs: "), QStringLiteral("A: 001 . . . A: 128 in the Bank?"));
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
            queue.Queue(*Declaration_Module::ZUV_PROG[0][p], 0, p);
        StallProbe probe;
        QTimer::singleShot(100, [&] {
            if (WinPrgSend* window = WinPrgSend::current()) {
                // The pause slider at its left end, as the user sets it for speed.
                window->TM->setValue(window->TM->minimum());
                probe.Start();
                window->PushOK->click();
            }
        });
        queue.Run();
        total += double(probe.Elapsed());
        longestStall = std::max(longestStall, double(probe.Longest()));
        if (queue.TimerSpoolPeriod != ProgramWriteQueue::PAUSE_MIN)
            state.SkipWithError("the queue did not run at its shortest pause");
        if (programDumpsSent(midi, expected.left(4), dumpSize) != expected)
            state.SkipWithError("the programs did not go out whole");
        runEventLoop(60);
    }
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["run_ms"] = total / double(state.iterations());
}
BENCHMARK(BM_WriteQueueStall)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
