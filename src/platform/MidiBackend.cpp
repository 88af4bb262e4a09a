#include "platform/MidiBackend.h"

#include "platform/LoopbackMidiBackend.h"

#include <QMetaObject>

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

MidiEndpointInfo describeClientPort(const QString& id, const QString& clientAndPort)
{
    const qsizetype colon = clientAndPort.indexOf(QLatin1Char(':'));
    MidiEndpointInfo info;
    info.id = id;
    info.model = colon < 0 ? QString() : clientAndPort.left(colon);
    info.name = colon < 0 ? clientAndPort : clientAndPort.mid(colon + 1);
    return info;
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


void MidiBackend::arrived(int port, ReceivedInput& input, const QByteArray& message)
{
    // The main thread is asked once per run of messages, not once for each:
    // a flood it cannot keep up with waits in the bounded queue, not as ever
    // more queued calls.
    if (input.queue.add(message, input.generation.load()))
        QMetaObject::invokeMethod(this, [this, port] { deliver(port); }, Qt::QueuedConnection);
}

void MidiBackend::deliver(int port)
{
    ReceivedInput* input = receivedInput(port);
    if (!input)
        return;
    input->takingAgain = false;
    // The entries that wait now, each with every message it holds (an NRPN
    // hands out up to four): what comes meanwhile is taken at the next call,
    // so that a flood leaves the event loop its other work (timers, paints)
    // between.
    std::size_t entries = input->queue.size();
    const auto takeAgain = [this, port](ReceivedInput& waiting) {
        if (waiting.takingAgain)
            return;
        waiting.takingAgain = true;
        QMetaObject::invokeMethod(this, [this, port] { deliver(port); }, Qt::QueuedConnection);
    };
    while (entries > 0) {
        // A handler may close or reconnect the input: it is looked up anew
        // for every message.
        input = receivedInput(port);
        if (!input)
            return;
        QByteArray bytes;
        unsigned generation = 0;
        bool endsEntry = true;
        if (!input->queue.take(bytes, generation, &endsEntry))
            return;
        if (endsEntry)
            --entries;
        // A message still on its way from the previous source is not one
        // from the new source.
        if (generation != input->generation.load())
            continue;
        // A handler that waits in an event loop of its own (a box) gets the
        // messages that follow meanwhile, as they come.
        if (input->queue.size() > 0)
            takeAgain(*input);
        try {
            emit received(port, bytes);
        } catch (...) {
            // The messages behind it are still taken.
            QMetaObject::invokeMethod(this, [this, port] { deliver(port); }, Qt::QueuedConnection);
            throw;
        }
    }
    input = receivedInput(port);
    if (input && input->queue.stillWaiting())
        takeAgain(*input);
}
