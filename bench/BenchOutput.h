#pragma once
// The program's MIDI output connected to an in-memory destination, as the
// benchmarks that send need it.

#include "core/midi/MIDI_OSX_Module.h"
#include "platform/LoopbackMidiBackend.h"
#include "platform/Pause.h"

#include <QCoreApplication>

#include <deque>
#include <functional>
#include <memory>

inline LoopbackMidiBackend& connectLoopbackOutput()
{
    auto backend = std::make_unique<LoopbackMidiBackend>();
    LoopbackMidiBackend& midi = *backend;
    MidiBackend::setInstance(std::move(backend));
    midi.addDestination(QStringLiteral("Synth"));
    using namespace MIDI_OSX_Module;
    client = std::make_unique<MidiClient>();
    client->Init(MIDI_OSX_Module::kClientName);
    outport = std::make_unique<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), outport.get());
    for (int k = 0; k < client->NumberOfDestinations(); ++k)
        if (auto d = client->GetDestination(k); d->info().name == QStringLiteral("Synth"))
            currentDest = d;
    return midi;
}

// Lets what was handed to the output go out, its gaps included: a packet sent
// while a gap runs would wait for a timer that a benchmark loop never serves.
inline void waitForOutputIdle()
{
    while (!MIDI_OSX_Module::OutputIdle())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Holds the output's gaps while a benchmark queues thousands of messages and
// serves them when it ends, without waiting them in real time, so that the
// next benchmark starts on an idle output instead of behind minutes of backlog.
class HeldOutputGaps {
public:
    HeldOutputGaps()
    {
        Platform::setAfterHandler([this](int, std::function<void()> task) { held_.push_back(std::move(task)); });
    }
    ~HeldOutputGaps()
    {
        while (!held_.empty()) {
            std::function<void()> task = std::move(held_.front());
            held_.pop_front();
            task();
        }
        Platform::setAfterHandler({});
    }
    HeldOutputGaps(const HeldOutputGaps&) = delete;
    HeldOutputGaps& operator=(const HeldOutputGaps&) = delete;

private:
    std::deque<std::function<void()>> held_;
};
