#include "platform/MidiBackend.h"

#include "platform/LoopbackMidiBackend.h"

namespace {
std::unique_ptr<MidiBackend>& slot()
{
    static std::unique_ptr<MidiBackend> backend;
    return backend;
}
} // namespace

void MidiBackend::openClientAsync(const QString& clientName, std::function<void(bool)> opened)
{
    const bool open = openClient(clientName);
    if (opened)
        opened(open);
}

MidiBackend& MidiBackend::instance()
{
    // Without an installed back end nothing reaches any device: a loopback with
    // no endpoints stands in.
    if (!slot())
        slot() = std::make_unique<LoopbackMidiBackend>();
    return *slot();
}

void MidiBackend::setInstance(std::unique_ptr<MidiBackend> backend)
{
    slot() = std::move(backend);
}

