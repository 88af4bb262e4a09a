// The MIDI monitor taking a stream of traffic, and an operating-system update
// of 100 KB sent with its pacing while the program keeps answering.

#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/setup/MonitorLog.h"
#include "core/setup/OS_Update_Module.h"
#include "platform/LoopbackMidiBackend.h"
#include "platform/MidiClient.h"
#include "setup/Debug.h"
#include "setup/M_UP.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Ten thousand messages as a session brings them: NRPN controllers, with a
// 300-byte program dump every tenth message.
QList<QByteArray> traffic()
{
    QList<QByteArray> messages;
    QByteArray dump(300, '\0');
    dump[0] = char(0xF0);
    for (int i = 1; i < 299; ++i)
        dump[i] = char((i * 7) & 0x7F);
    dump[299] = char(0xF7);
    for (int k = 0; k < 10000; ++k) {
        if (k % 10 == 9)
            messages.append(dump);
        else
            messages.append(QByteArray::fromHex(QByteArray::number(0xB00000 + (k % 128) * 256 + (k % 100), 16)));
    }
    return messages;
}

void BM_MonitorAppends10000Messages(benchmark::State& state)
{
    const QList<QByteArray> messages = traffic();
    Debug& monitor = Debug::instance();
    for (auto _ : state) {
        monitor.ClearD();
        for (int k = 0; k < messages.size(); ++k) {
            if (k % 2)
                monitor.PrintXR(messages[k]);
            else
                monitor.PrintXS(messages[k]);
        }
        // The view laid out and painted once the burst is in.
        QCoreApplication::processEvents();
    }
    state.counters["log_bytes"] = double(monitor.log().Size());
    state.SetItemsProcessed(state.iterations() * messages.size());
    // The last message received is the log's last line.
    if (monitor.log().IsEmpty() || !monitor.log().Text().endsWith(MonitorLog::ReceivedLine(messages.last())))
        state.SkipWithError("the monitor did not log the messages");
    monitor.close();
}
BENCHMARK(BM_MonitorAppends10000Messages)->Unit(benchmark::kMillisecond);

// 100 KB of 1024-byte messages sent by the transmit window, from "Start" to
// the device inquiry (36 s of the instrument's time), while a 1 ms timer
// stands for everything else the program does: the longest any of its events
// waits until the inquiry is reported, and the time the inquiry itself takes.
void BM_UpdateOf100KBLeavesTheProgramAnswering(benchmark::State& state)
{
    auto backend = std::make_unique<LoopbackMidiBackend>();
    LoopbackMidiBackend* midi = backend.get();
    MidiBackend::setInstance(std::move(backend));
    midi->addDestination(QStringLiteral("Synth"));
    MIDI_OSX_Module::client = std::make_unique<MidiClient>();
    MIDI_OSX_Module::client->Init(QStringLiteral("bench"));
    MIDI_OSX_Module::currentDest = MIDI_OSX_Module::client->GetDestination(0);

    QByteArray file;
    for (int m = 0; m < 100; ++m) {
        file.append(char(0xF0));
        for (int k = 0; k < 1022; ++k)
            file.append(char((m + k) & 0x7F));
        file.append(char(0xF7));
    }
    MIDI_Module::SYSEXSTR = file;
    OS_Update_Module::OSUPDATETYPE = 0;

    for (auto _ : state) {
        midi->clearSent();
        M_UP up;
        up.Sender.Event_Open();
        up.show();

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        bool done = false;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (done)
                return;
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last - 1);
            last = now;
        });
        qint64 sentAt = 0;
        QEventLoop loop;
        QObject::connect(&up.Sender, &OSUpdateSender::StateChanged, [&](OSUpdateSender::State s) {
            if (s == OSUpdateSender::State::Settling)
                sentAt = clock.elapsed();
            if (s == OSUpdateSender::State::Done) {
                done = true;
                loop.quit();
            }
        });
        // The window drawn first: what is measured is the transmission.
        QCoreApplication::processEvents();
        clock.start();
        up.StartCom->click();
        last = clock.elapsed();
        probe.start();
        loop.exec();
        probe.stop();

        state.counters["max_event_wait_ms"] = double(longest);
        state.counters["sending_ms"] = double(sentAt);
        state.counters["total_s"] = double(clock.elapsed()) / 1000.0;
        state.counters["bytes_out"] = double(midi->sentBytes().size() - 6);
        if (midi->sentBytes().left(file.size()) != file)
            state.SkipWithError("the update did not go out unchanged");
        // The device inquiry that ends it goes through the system-exclusive
        // sender, whose own pause after a message is measured apart.
        QElapsedTimer inquiry;
        inquiry.start();
        MIDI_Module::Poll();
        state.counters["device_inquiry_ms"] = double(inquiry.elapsed());
    }
    MIDI_OSX_Module::currentDest.reset();
    MIDI_OSX_Module::client.reset();
    MidiBackend::setInstance(nullptr);
}
BENCHMARK(BM_UpdateOf100KBLeavesTheProgramAnswering)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
