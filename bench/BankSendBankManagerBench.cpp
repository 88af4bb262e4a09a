// A bank sent from the transmit window while the bank manager shows its bank
// view: how long the main thread works for each dump (the tick that sends it
// and whatever the event loop does for it before the next one, the bank
// lists' paints included, in processor time of the main thread), the longest
// it works between two waits, and how many times the bank lists paint. A send
// that paints a list whose programs did not change fails, and so does a run
// whose lists are not on screen, where no paint could be seen. Real timers,
// an in-memory MIDI destination.

#include "BenchOutput.h"
#include "support/gui/Paints.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/M_TRAN.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "core/banks/BankTransmission.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Three banks of named programs in several categories, as a musician's bank
// manager holds them.
void fillBanks()
{
    QByteArray block(MH_Program::BLOCK_SIZE, '\0');
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            block.replace(MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH,
                          QStringLiteral("Prog %1-%2").arg(b).arg(p).toLatin1().leftJustified(16, ' '));
            block[MH_Program::CATEGORY_OFFSET] = char(p % 26);
            auto program = std::make_shared<MH_Program>();
            program->SetData(block);
            Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)] = program;
        }
}

void runEventLoop(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The main thread's processor time, which counts its work and not its waits:
// time it spends blocked (asleep, on a lock, in a system call that waits) is
// not in it.
qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The main thread's time for each dump: from the tick that sent it to the
// tick that sends the next (the tick's work, the bank lists' paints and the
// rest of what the event loop does for it), and its longest stretch of work
// between two waits. The event loop says only when it is about to wait (it
// runs its timers, the send's tick and the paints among them, once it wakes,
// without a word), so a stretch is the main thread's processor time from one
// "about to wait" to the next: everything it did after it woke, and none of
// the wait.
class BusyProbe {
public:
    BusyProbe()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        lastBlock_ = threadNanoseconds();
        block_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
            const qint64 now = threadNanoseconds();
            longest_ = std::max(longest_, now - lastBlock_);
            lastBlock_ = now;
        });
        // Connected after the transmission's own handler: runs once the tick
        // has sent its dump.
        tick_ = QObject::connect(BankTransmission::instance().TimerSend, &QTimer::timeout, [this] { Dump(); });
    }
    ~BusyProbe()
    {
        QObject::disconnect(block_);
        QObject::disconnect(tick_);
    }
    // A dump went out (or the transmission ended): what the main thread did
    // since the one before is booked to that one.
    void Dump()
    {
        const qint64 now = threadNanoseconds();
        if (lastDump_ >= 0)
            dumps_.push_back(now - lastDump_);
        lastDump_ = now;
    }
    double LongestMs() const { return double(longest_) / 1e6; }
    long long Dumps() const { return (long long)(dumps_.size()); }
    double LongestDumpMs() const
    {
        return dumps_.empty() ? 0.0 : double(*std::max_element(dumps_.begin(), dumps_.end())) / 1e6;
    }
    const std::vector<qint64>& DumpTimes() const { return dumps_; }

private:
    QMetaObject::Connection block_;
    QMetaObject::Connection tick_;
    qint64 lastBlock_ = 0;
    qint64 longest_ = 0;
    qint64 lastDump_ = -1;
    std::vector<qint64> dumps_;
};

// The programs of a bank as bank memory holds them.
QByteArray bankBytes(int bank)
{
    QByteArray bytes;
    for (const auto& program : Declaration_Module::ZUV_PROG[size_t(bank)])
        bytes += program ? program->GetData() : QByteArray();
    return bytes;
}

// The median of the dumps' times, in milliseconds.
double medianMs(std::vector<qint64> times)
{
    if (times.empty())
        return 0.0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return double(times[times.size() / 2]) / 1e6;
}

// Bank A sent with the transmit window's shortest pause while the bank
// manager's bank view is on screen. longest_dump_ms: the most main-thread
// time one dump took (median_dump_ms: the median over every dump of every
// run); longest_busy_ms: the main thread's longest stretch of processor time
// between two waits of its event loop (the paints included). Being processor
// time, it leaves out any time the thread spent blocked within the stretch
// (a sleep, a lock, a waiting system call), so it is the longest the thread
// worked without a break, not the longest the window stood still, which can
// be longer. list_paints: paints of the bank lists per bank sent, and
// list_paints_per_dump the same per dump. The bank lists show programs that
// the send leaves as they were, so a list that paints fails the run; the
// paints are counted only while the lists are on screen and have been seen
// to paint.
void BM_BankSendWithBankManagerOpen(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    auto previous = std::move(new_sup_module::PLIB);
    new_sup_module::PLIB = std::make_unique<Library_Class>();
    fillBanks();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    waitForOutputIdle();
    P_BANK& window = P_BANK::instance();
    window.resize(P_BANK::WIDTH, P_BANK::HEIGHT);
    // An earlier benchmark may have left the manager on another view, where
    // the bank lists are hidden and no paint of theirs would be seen.
    window.showBank();
    window.show();
    new_sup_module::BANK_WIN = true;
    runEventLoop(100);
    std::vector<std::unique_ptr<Paints>> paints;
    for (int b = 0; b < 3; ++b)
        paints.push_back(std::make_unique<Paints>(window.PRX->BankHolder->pGrid(b)));
    // Each list on screen and painting: asked to paint, it does.
    const auto listsOnScreen = [&] {
        for (int b = 0; b < 3; ++b)
            if (!window.PRX->BankHolder->pGrid(b)->isVisible())
                return false;
        return true;
    };
    for (int b = 0; b < 3; ++b) {
        paints[size_t(b)]->count = 0;
        window.PRX->BankHolder->pGrid(b)->update();
    }
    if (!listsOnScreen() || !QTest::qWaitFor([&] {
            return std::all_of(paints.begin(), paints.end(), [](const auto& p) { return p->count > 0; });
        }, 10000))
        state.SkipWithError("the bank view's lists are not on screen: their paints cannot be counted");
    double longestDump = 0, longestBusy = 0, listPaints = 0, dumps = 0;
    std::vector<qint64> dumpTimes;
    for (auto _ : state) {
        if (!listsOnScreen()) {
            state.SkipWithError("the bank view's lists went off screen: their paints cannot be counted");
            break;
        }
        midi.clearSent();
        M_TRAN::instance().ShowMe(0);
        M_TRAN::instance().DelTime->setValue(M_TRAN::instance().DelTime->minimum());
        runEventLoop(100); // the window is on screen and painted before Start
        // The window goes when the transmission ends; no timer of the
        // benchmark's own wakes the main thread meanwhile.
        QEventLoop loop;
        QObject::connect(&M_TRAN::instance(), &QObject::destroyed, &loop, &QEventLoop::quit);
        std::vector<QByteArray> before;
        for (int b = 0; b < 3; ++b) {
            before.push_back(bankBytes(b));
            paints[size_t(b)]->count = 0;
        }
        BusyProbe probe;
        M_TRAN::instance().StartCom_Click();
        loop.exec();
        probe.Dump(); // the last dump's share
        longestDump = std::max(longestDump, probe.LongestDumpMs());
        dumpTimes.insert(dumpTimes.end(), probe.DumpTimes().begin(), probe.DumpTimes().end());
        longestBusy = std::max(longestBusy, probe.LongestMs());
        dumps += double(probe.Dumps());
        for (auto& p : paints)
            listPaints += double(p->count);
        if (midi.sentBytes().size() < 300 * Declaration_Module::PROGRAMS_PER_BANK)
            state.SkipWithError("the bank did not go out whole");
        for (int b = 0; b < 3; ++b)
            if (paints[size_t(b)]->count > 0 && bankBytes(b) == before[size_t(b)]) {
                const std::string why = "the send painted the list of bank " + std::string(1, char('A' + b))
                                        + ", whose programs did not change, "
                                        + std::to_string(paints[size_t(b)]->count) + " times";
                state.SkipWithError(why.c_str());
            }
        runEventLoop(60);
    }
    paints.clear();
    window.hide();
    new_sup_module::BANK_WIN = false;
    new_sup_module::PLIB = std::move(previous);
    state.counters["longest_dump_ms"] = longestDump;
    state.counters["median_dump_ms"] = medianMs(dumpTimes);
    state.counters["longest_busy_ms"] = longestBusy;
    state.counters["list_paints"] = listPaints / double(state.iterations());
    state.counters["list_paints_per_dump"] = dumps > 0 ? listPaints / dumps : 0.0;
}
BENCHMARK(BM_BankSendWithBankManagerOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
