#include "platform/RtMidiBackend.h"

#include "platform/ReceivedMidiQueue.h"

#include <QRegularExpression>
#include <QtDebug>

#include <rtmidi/RtMidi.h>

#include <algorithm>

// What RtMidi reports through its error callback; with a callback set it
// throws no more, so each call is checked by its outcome and the count.
struct RtMidiErrorSink {
    int count = 0;
    std::string last;
};

struct RtMidiBackend::Input : ReceivedInput {
    RtMidiBackend* owner = nullptr;
    int number = 0;
    QString portName;
    RtMidiErrorSink errors;
    // Last member: destroyed first, so RtMidi's thread stops before the rest goes.
    std::unique_ptr<RtMidiIn> in;
};

namespace {

void recordError(RtMidiError::Type, const std::string& text, void* userData)
{
    auto* sink = static_cast<RtMidiErrorSink*>(userData);
    ++sink->count;
    sink->last = text;
    qWarning("MIDI: %s", text.c_str());
}

// "client:port" of a port name, without the client and port numbers that ALSA
// names carry at their end.
QString withoutNumbers(const QString& portName)
{
    static const QRegularExpression numbers(QStringLiteral("\\s+\\d+:\\d+$"));
    QString text = portName;
    text.remove(numbers);
    return text;
}

template <typename RtPort>
QStringList portNames(RtPort& rt)
{
    QStringList names;
    const unsigned int n = rt.getPortCount();
    for (unsigned int i = 0; i < n; ++i)
        names.append(QString::fromStdString(rt.getPortName(i)));
    return names;
}

// The index RtMidi gives now to the port with that full name, or -1.
template <typename RtPort>
int portIndex(RtPort& rt, const QString& id)
{
    return int(portNames(rt).indexOf(id));
}

} // namespace

RtMidiBackend::RtMidiBackend() = default;

RtMidiBackend::~RtMidiBackend()
{
    closeClient();
}

MidiEndpointInfo RtMidiBackend::describePort(const QString& rtMidiPortName)
{
    return describeClientPort(rtMidiPortName, withoutNumbers(rtMidiPortName));
}

bool RtMidiBackend::isOwnPort(const QString& rtMidiPortName, const QString& clientName)
{
    return describePort(rtMidiPortName).model == clientName;
}

struct RtMidiBackend::Output {
    std::unique_ptr<RtMidiErrorSink> errors;
    std::unique_ptr<RtMidiOut> out; // destroyed before the sink it reports to
};

RtMidiBackend::Output RtMidiBackend::makeOutput(const QString& clientName)
{
    Output made;
    try {
        auto errors = std::make_unique<RtMidiErrorSink>();
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, clientName.toStdString());
        out->setErrorCallback(&recordError, errors.get());
        // A sequencer that cannot be opened is reported only as a warning
        // while the client is made; asking for the ports with the callback
        // set tells.
        out->getPortCount();
        if (errors->count > 0)
            return made;
        made.errors = std::move(errors);
        made.out = std::move(out);
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
    }
    return made;
}

void RtMidiBackend::takeOutput(Output output)
{
    open_ = output.out != nullptr;
    outErrors_ = std::move(output.errors);
    out_ = std::move(output.out);
}

bool RtMidiBackend::openClient(const QString& clientName)
{
    closeClient();
    clientName_ = clientName;
    takeOutput(makeOutput(clientName));
    return open_;
}

void RtMidiBackend::closeClient()
{
    open_ = false;
    // Every port goes before the clients close, the output's first.
    try {
        if (out_ && out_->isPortOpen())
            out_->closePort();
        for (auto& [port, input] : inputs_)
            if (input->in->isPortOpen())
                input->in->closePort();
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
    }
    inputs_.clear();
    lister_.reset();
    listerErrors_.reset();
    out_.reset();
    outErrors_.reset();
    outputTarget_.clear();
    joiner_.reset();
}

bool RtMidiBackend::createOutputPort(const QString& portName)
{
    // The port itself is made when it is first connected to a destination.
    outputPortName_ = portName;
    return open_;
}

bool RtMidiBackend::createInputPort(int port, const QString& portName)
{
    if (!open_)
        return false;
    auto input = std::make_unique<Input>();
    input->owner = this;
    input->number = port;
    input->portName = portName;
    try {
        input->in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, clientName_.toStdString());
        input->in->setErrorCallback(&recordError, &input->errors);
        // System-exclusive, clock and active sensing all reach the input filter,
        // which decides what to ignore.
        input->in->ignoreTypes(false, false, false);
        input->in->setCallback(&RtMidiBackend::onMessage, input.get());
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
        return false;
    }
    inputs_[port] = std::move(input);
    return true;
}

RtMidiIn* RtMidiBackend::sourceLister()
{
    if (!inputs_.empty())
        return inputs_.begin()->second->in.get();
    if (!lister_) {
        try {
            auto errors = std::make_unique<RtMidiErrorSink>();
            auto lister = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, clientName_.toStdString());
            lister->setErrorCallback(&recordError, errors.get());
            listerErrors_ = std::move(errors);
            lister_ = std::move(lister);
        } catch (const RtMidiError& e) {
            qWarning("MIDI: %s", e.what());
            return nullptr;
        }
    }
    return lister_.get();
}

QList<MidiEndpointInfo> RtMidiBackend::endpoints(Direction direction)
{
    QList<MidiEndpointInfo> list;
    if (!open_)
        return list;
    QStringList names;
    try {
        if (direction == Sources) {
            if (RtMidiIn* lister = sourceLister())
                names = portNames(*lister);
        } else {
            names = portNames(*out_);
        }
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
    }
    // The destination the output was connected to has gone: so has the
    // connection. It is made anew once that destination is back.
    if (direction == Destinations && !outputTarget_.isEmpty() && !names.contains(outputTarget_)) {
        try {
            if (out_->isPortOpen())
                out_->closePort();
        } catch (const RtMidiError& e) {
            qWarning("MIDI: %s", e.what());
        }
        outputTarget_.clear();
    }
    list.reserve(names.size());
    for (const QString& name : std::as_const(names))
        if (!name.isEmpty() && !isOwnPort(name, clientName_))
            list.append(describePort(name));
    return list;
}

bool RtMidiBackend::connectSource(int port, const MidiEndpointInfo& source)
{
    auto it = inputs_.find(port);
    if (!open_ || it == inputs_.end())
        return false;
    Input& input = *it->second;
    try {
        if (input.in->isPortOpen())
            input.in->closePort();
        ++input.generation;
        const int index = portIndex(*input.in, source.id);
        if (index < 0)
            return false;
        input.in->openPort(unsigned(index), input.portName.toStdString());
        return input.in->isPortOpen();
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
        return false;
    }
}

void RtMidiBackend::disconnectSource(int port)
{
    auto it = inputs_.find(port);
    if (it == inputs_.end())
        return;
    Input& input = *it->second;
    try {
        if (input.in->isPortOpen())
            input.in->closePort();
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
    }
    ++input.generation;
}

bool RtMidiBackend::connectOutput(const QString& destinationId, bool anew)
{
    if (!anew && outputTarget_ == destinationId && out_->isPortOpen())
        return true;
    if (out_->isPortOpen())
        out_->closePort();
    outputTarget_.clear();
    const int index = portIndex(*out_, destinationId);
    if (index < 0)
        return false;
    const QString name = outputPortName_.isEmpty() ? QStringLiteral("outport") : outputPortName_;
    out_->openPort(unsigned(index), name.toStdString());
    if (!out_->isPortOpen())
        return false;
    outputTarget_ = destinationId;
    return true;
}

bool RtMidiBackend::connectDestination(const MidiEndpointInfo& destination)
{
    if (!open_ || !out_)
        return false;
    try {
        return connectOutput(destination.id, true);
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
        return false;
    }
}

bool RtMidiBackend::send(const MidiEndpointInfo& destination, const QByteArray& bytes)
{
    if (!open_ || !out_)
        return false;
    const QList<QByteArray> messages = joiner_.feedFor(destination.id, bytes);
    if (messages.isEmpty())
        return joiner_.pending(); // taken; goes out with its end
    try {
        // A destination that went away leaves the output's port open and
        // connected to nothing: what is written there reaches no one and the
        // port reports nothing. A system-exclusive message (a dump, a request)
        // is therefore sent only while its destination is present, so that
        // the transfer it belongs to learns that the instrument is gone; the
        // listing is taken once per such message, not for every controller.
        const bool sysex = std::any_of(messages.cbegin(), messages.cend(),
                                       [](const QByteArray& m) { return !m.isEmpty() && quint8(m.front()) == 0xF0; });
        if (sysex && portIndex(*out_, destination.id) < 0) {
            outputTarget_.clear(); // connected anew when it comes back
            return false;
        }
        if (!connectOutput(destination.id))
            return false;
        for (const QByteArray& m : messages)
            out_->sendMessage(reinterpret_cast<const unsigned char*>(m.constData()), size_t(m.size()));
    } catch (const RtMidiError& e) {
        qWarning("MIDI: %s", e.what());
        return false;
    }
    return true;
}

void RtMidiBackend::onMessage(double, std::vector<unsigned char>* message, void* userData)
{
    // RtMidi's thread: copy the bytes and hand them to the main thread.
    auto* input = static_cast<Input*>(userData);
    if (!message || message->empty())
        return;
    // RtMidi joins the events of a system-exclusive message until its F7,
    // however many there are: one longer than any the instrument sends is
    // dropped here, uncopied, and the memory it took is given back.
    if (message->size() > size_t(RECEIVED_SYSEX_LIMIT)) {
        std::vector<unsigned char>().swap(*message);
        return;
    }
    input->owner->arrived(input->number, *input,
                          QByteArray(reinterpret_cast<const char*>(message->data()), qsizetype(message->size())));
}

MidiBackend::ReceivedInput* RtMidiBackend::receivedInput(int port)
{
    auto it = inputs_.find(port);
    return it == inputs_.end() ? nullptr : it->second.get();
}

