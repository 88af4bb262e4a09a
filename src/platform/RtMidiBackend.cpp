#include "platform/RtMidiBackend.h"

#include "platform/ReceivedMidiQueue.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QTimer>
#include <QtDebug>

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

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

RtMidi::Api toRtMidi(RtMidiBackend::Api api)
{
    return api == RtMidiBackend::Api::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}

// "client:port" of a port name, without the client and port numbers that ALSA
// names carry at their end.
QString withoutNumbers(RtMidiBackend::Api api, const QString& portName)
{
    if (api != RtMidiBackend::Api::Alsa)
        return portName;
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

namespace {
// Long enough for several process cycles of a loaded JACK server.
constexpr int kJackConnectionSettleMs = 50;
// A refusal later than this came from a server that was busy, not absent.
constexpr int kSlowRefusalMs = 2000;
// The pause before a busy server is asked again.
constexpr int kAskAgainMs = 1000;
} // namespace

RtMidiBackend::RtMidiBackend(Api api) : api_(api) {}

RtMidiBackend::~RtMidiBackend()
{
    closeClient();
}

RtMidiBackend::Api RtMidiBackend::apiFromEnvironment()
{
    const QByteArray chosen = qgetenv("ZUVOV_VARNEL_MIDI_API").trimmed().toLower();
    return chosen == "jack" ? Api::Jack : Api::Alsa;
}

MidiEndpointInfo RtMidiBackend::describePort(Api api, const QString& rtMidiPortName)
{
    const QString text = withoutNumbers(api, rtMidiPortName);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    MidiEndpointInfo info;
    info.id = rtMidiPortName;
    info.model = colon < 0 ? QString() : text.left(colon);
    info.name = colon < 0 ? text : text.mid(colon + 1);
    return info;
}

bool RtMidiBackend::isOwnPort(Api api, const QString& rtMidiPortName, const QString& clientName)
{
    const QString client = describePort(api, rtMidiPortName).model;
    if (client == clientName)
        return true;
    if (api != Api::Jack || !client.startsWith(clientName + QLatin1Char('-')))
        return false;
    const QStringView suffix = QStringView(client).mid(clientName.size() + 1);
    return !suffix.isEmpty()
        && std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit(); });
}

struct RtMidiBackend::Output {
    std::unique_ptr<RtMidiErrorSink> errors;
    std::unique_ptr<RtMidiOut> out; // destroyed before the sink it reports to
};

// A client being made on a thread of its own. The backend lets go of it when
// it closes, opens anew or goes; the thread then hands its answer to no one.
struct RtMidiBackend::Opening {
    std::mutex mutex;
    RtMidiBackend* owner = nullptr;
    std::function<void(bool)> opened;
    // A refusal came only after a long wait: the service is there and busy.
    bool busy = false;
};

RtMidiBackend::Output RtMidiBackend::makeOutput(Api api, const QString& clientName)
{
    Output made;
    try {
        auto errors = std::make_unique<RtMidiErrorSink>();
        auto out = std::make_unique<RtMidiOut>(toRtMidi(api), clientName.toStdString());
        out->setErrorCallback(&recordError, errors.get());
        // JACK reports a server that is not running only as a warning while the
        // client is made; asking for the ports with the callback set tells.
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
    takeOutput(makeOutput(api_, clientName));
    return open_;
}

void RtMidiBackend::openClientAsync(const QString& clientName, std::function<void(bool)> opened)
{
    closeClient();
    clientName_ = clientName;
    auto opening = std::make_shared<Opening>();
    opening->owner = this;
    opening->opened = std::move(opened);
    opening_ = opening;
    askForClient(opening);
}

void RtMidiBackend::askForClient(const std::shared_ptr<Opening>& opening)
{
    std::thread([opening, api = api_, clientName = clientName_] {
        const auto start = std::chrono::steady_clock::now();
        Output made = makeOutput(api, clientName);
        const bool slow = std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kSlowRefusalMs);
        auto answer = std::make_shared<Output>(std::move(made));
        const std::lock_guard lock(opening->mutex);
        RtMidiBackend* owner = opening->owner;
        if (!owner)
            return;
        QMetaObject::invokeMethod(
            owner,
            [owner, opening, answer, slow] {
                if (owner->opening_ != opening)
                    return; // closed or opened anew meanwhile
                if (!answer->out && (slow || opening->busy)) {
                    // A refusal that came only after a long wait is a server
                    // still giving up clients it waits for (one client
                    // timeout each): it is asked again, a pause after each
                    // answer, until it takes the client or the program closes.
                    opening->busy = true;
                    QTimer::singleShot(kAskAgainMs, owner, [owner, opening] {
                        if (owner->opening_ == opening)
                            owner->askForClient(opening);
                    });
                    return;
                }
                owner->opening_.reset();
                owner->takeOutput(std::move(*answer));
                if (opening->opened)
                    opening->opened(owner->open_);
            },
            Qt::QueuedConnection);
    }).detach();
}

void RtMidiBackend::closeClient()
{
    if (opening_) {
        const std::lock_guard lock(opening_->mutex);
        opening_->owner = nullptr;
    }
    opening_.reset();
    open_ = false;
    // libjack walks a client's port list on its notification thread, unlocked,
    // while a port of that client is unregistered on the calling thread. A
    // client that closes returns at the process cycle whose graph change sends
    // every other client those notifications at once, so a port unregistered
    // by the next client's close would be taken from under that walk. Every
    // port goes first, the output's (which waits for its process cycle) before
    // the inputs', and the clients then close with nothing left to walk.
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
    joinerTarget_.clear();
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
        input->in = std::make_unique<RtMidiIn>(toRtMidi(api_), clientName_.toStdString());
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
            auto lister = std::make_unique<RtMidiIn>(toRtMidi(api_), clientName_.toStdString());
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
        if (!name.isEmpty() && !isOwnPort(api_, name, clientName_))
            list.append(describePort(api_, name));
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
    if (api_ == Api::Jack) {
        // JACK applies a new connection at a later process cycle; bytes written
        // before then leave through an unconnected port and are lost. A few
        // cycles' wait, once per new connection, lets the first message arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(kJackConnectionSettleMs));
    }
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
    if (joinerTarget_ != destination.id) {
        joiner_.reset();
        joinerTarget_ = destination.id;
    }
    const QList<QByteArray> messages = joiner_.feed(bytes);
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

