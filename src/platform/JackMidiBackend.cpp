#include "platform/JackMidiBackend.h"

#include "platform/MidiByteStream.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <QtDebug>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// A refusal later than this came from a server that was busy, not absent.
constexpr int kSlowRefusalMs = 2000;
// The pause before a busy server is asked again.
constexpr int kAskAgainMs = 1000;
// How often the back end looks at whether its client still works.
constexpr int kWatchMs = 1000;
// The cycles a new client must run before it counts as working.
constexpr unsigned long long kCyclesToWork = 2;

} // namespace

// What one input holds across the clients it is made on: the queue to the
// main thread and the reading of its bytes, which the process callback owns.
struct JackMidiBackend::Input : ReceivedInput {
    MidiByteStream stream{std::size_t(RECEIVED_SYSEX_LIMIT)};
    unsigned streamGeneration = 0; // process callback: the generation the stream reads for
};

struct JackMidiBackend::Client {
    struct Pending {
        std::vector<unsigned char> bytes;
        jack_time_t since = 0; // when it was handed over
    };
    struct Departed {
        unsigned long long cycle = 0;
        bool connected = false;
        jack_time_t at = 0;
    };

    jack_client_t* handle = nullptr;
    // Set while a back end takes the client; the process callback hands it
    // what arrived.
    std::atomic<JackMidiBackend*> owner{nullptr};
    std::atomic<unsigned long long> cycles{0};
    std::atomic<bool> shutdown{false};
    std::atomic<jack_port_t*> output{nullptr};
    std::array<std::atomic<jack_port_t*>, kInputs> inputs{};
    std::array<std::atomic<Input*>, kInputs> inputState{};

    std::mutex outMutex;
    std::deque<Pending> pending;   // handed over, not yet out
    std::deque<Departed> departed; // out (or given up), not yet decided
    std::atomic<bool> judgeAsked{false};
    // The port the output is connected to, and when the server told that it
    // went away (0 while it is there).
    std::atomic<jack_port_t*> target{nullptr};
    std::atomic<jack_time_t> targetGoneAt{0};

    static int process(jack_nframes_t frames, void* self)
    {
        auto* client = static_cast<Client*>(self);
        const unsigned long long cycle = ++client->cycles;
        JackMidiBackend* owner = client->owner.load();
        client->put(frames, cycle, owner);
        if (owner)
            for (int k = 0; k < kInputs; ++k)
                client->take(frames, k, owner);
        return 0;
    }

    static void gone(jack_status_t, const char*, void* self)
    {
        static_cast<Client*>(self)->shutdown = true;
    }

    // Notification thread: a port left the server.
    static void portChanged(jack_port_id_t id, int registered, void* self)
    {
        auto* client = static_cast<Client*>(self);
        if (registered)
            return;
        jack_port_t* target = client->target.load();
        if (target && jack_port_by_id(client->handle, id) == target) {
            jack_time_t expected = 0;
            client->targetGoneAt.compare_exchange_strong(expected, jack_get_time());
        }
    }

    // The messages handed over go out in this cycle while the output is
    // connected; one that waited longer than a connection takes is given up.
    void put(jack_nframes_t frames, unsigned long long cycle, JackMidiBackend* owner)
    {
        jack_port_t* port = output.load();
        if (!port)
            return;
        void* buffer = jack_port_get_buffer(port, frames);
        jack_midi_clear_buffer(buffer);
        std::unique_lock lock(outMutex, std::try_to_lock);
        if (!lock.owns_lock())
            return; // the main thread is handing a message over: next cycle
        const bool connected = jack_port_connected(port) > 0;
        const jack_time_t now = jack_get_time();
        while (!pending.empty()) {
            Pending& message = pending.front();
            if (!connected) {
                if (now - message.since < jack_time_t(kConnectWaitMs) * 1000)
                    break;
                departed.push_back({cycle, false, now});
                pending.pop_front();
                continue;
            }
            if (jack_midi_event_write(buffer, 0, message.bytes.data(), message.bytes.size()) != 0) {
                // Full for this cycle; one that no buffer can hold never goes.
                if (jack_midi_get_event_count(buffer) > 0)
                    break;
                departed.push_back({cycle, false, now});
                pending.pop_front();
                continue;
            }
            departed.push_back({cycle, true, now});
            pending.pop_front();
        }
        // What left in an earlier cycle can be decided now.
        if (owner && !departed.empty() && departed.front().cycle < cycle && !judgeAsked.exchange(true))
            QMetaObject::invokeMethod(owner, [owner] { owner->judge(); }, Qt::QueuedConnection);
    }

    void take(jack_nframes_t frames, int number, JackMidiBackend* owner)
    {
        jack_port_t* port = inputs[std::size_t(number)].load();
        Input* input = inputState[std::size_t(number)].load();
        if (!port || !input)
            return;
        // A message begun by the previous source is none of the new one's.
        const unsigned generation = input->generation.load();
        if (generation != input->streamGeneration) {
            input->stream.reset();
            input->streamGeneration = generation;
        }
        void* buffer = jack_port_get_buffer(port, frames);
        const jack_nframes_t events = jack_midi_get_event_count(buffer);
        for (jack_nframes_t e = 0; e < events; ++e) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, e) != 0)
                continue;
            input->stream.feed(event.buffer, event.size, [&](const std::uint8_t* data, std::size_t size) {
                owner->arrived(number, *input, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
            });
        }
    }

    std::size_t undecided()
    {
        const std::lock_guard lock(outMutex);
        return pending.size() + departed.size();
    }
};

// A client being made on a thread of its own. The back end lets go of it when
// it closes, opens anew or goes; the thread then hands its answer to no one.
struct JackMidiBackend::Opening {
    std::mutex mutex;
    JackMidiBackend* owner = nullptr;
    std::function<void(bool)> opened;
    // A refusal came only after a long wait, or a client did not run: the
    // server is there and busy.
    bool busy = false;
};

JackMidiBackend::JackMidiBackend()
{
    for (auto& input : inputs_)
        input = std::make_unique<Input>();
}

JackMidiBackend::~JackMidiBackend()
{
    closeClient();
}

MidiEndpointInfo JackMidiBackend::describePort(const QString& portName)
{
    return describeClientPort(portName, portName);
}

bool JackMidiBackend::isOwnPort(const QString& portName, const QString& clientName)
{
    const QString client = describePort(portName).model;
    if (client == clientName)
        return true;
    if (!client.startsWith(clientName + QLatin1Char('-')))
        return false;
    const QStringView suffix = QStringView(client).mid(clientName.size() + 1);
    return !suffix.isEmpty()
        && std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit(); });
}

std::shared_ptr<JackMidiBackend::Client> JackMidiBackend::makeClient(const QString& clientName, bool& busy)
{
    busy = false;
    QElapsedTimer clock;
    clock.start();
    jack_status_t status{};
    jack_client_t* handle = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!handle) {
        // A server that is there and refuses the client (it is still giving
        // up the clients of a copy that was killed), or answers only after a
        // long wait, is busy; one that cannot be reached is not running.
        busy = clock.elapsed() > kSlowRefusalMs || !(status & JackServerFailed);
        return nullptr;
    }
    auto client = std::make_shared<Client>();
    client->handle = handle;
    jack_set_process_callback(handle, &Client::process, client.get());
    jack_on_info_shutdown(handle, &Client::gone, client.get());
    jack_set_port_registration_callback(handle, &Client::portChanged, client.get());
    if (jack_activate(handle) != 0) {
        jack_client_close(handle);
        busy = true;
        return nullptr;
    }
    // A client counts as made only once its cycles run: a server that holds
    // it as not finished takes it and then never runs it.
    QElapsedTimer running;
    running.start();
    while (client->cycles.load() < kCyclesToWork && !client->shutdown.load() && running.elapsed() < kDeafMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (client->cycles.load() < kCyclesToWork) {
        qWarning("MIDI: the JACK client's process cycles do not run; it is asked for again");
        closeLater(std::move(client));
        busy = true;
        return nullptr;
    }
    return client;
}

bool JackMidiBackend::openClient(const QString& clientName)
{
    closeClient();
    clientName_ = clientName;
    bool busy = false;
    if (auto client = makeClient(clientName, busy))
        takeClient(std::move(client));
    return clientOpen();
}

void JackMidiBackend::openClientAsync(const QString& clientName, std::function<void(bool)> opened)
{
    closeClient();
    clientName_ = clientName;
    auto opening = std::make_shared<Opening>();
    opening->owner = this;
    opening->opened = std::move(opened);
    opening_ = opening;
    askForClient(opening);
}

void JackMidiBackend::askForClient(const std::shared_ptr<Opening>& opening)
{
    std::thread([opening, clientName = clientName_] {
        bool busy = false;
        auto made = makeClient(clientName, busy);
        const std::lock_guard lock(opening->mutex);
        JackMidiBackend* owner = opening->owner;
        if (!owner) {
            if (made)
                jack_client_close(made->handle);
            return;
        }
        QMetaObject::invokeMethod(
            owner,
            [owner, opening, made, busy]() mutable {
                if (owner->opening_ != opening) {
                    if (made)
                        jack_client_close(made->handle);
                    return; // closed or opened anew meanwhile
                }
                if (!made && (busy || opening->busy)) {
                    // A server still giving up clients it waits for, or one
                    // that did not run the client it gave: it is asked
                    // again, a pause after each answer, until it gives a
                    // working client or the program closes.
                    opening->busy = true;
                    QTimer::singleShot(kAskAgainMs, owner, [owner, opening] {
                        if (owner->opening_ == opening)
                            owner->askForClient(opening);
                    });
                    return;
                }
                owner->opening_.reset();
                if (made)
                    owner->takeClient(std::move(made));
                if (opening->opened)
                    opening->opened(owner->clientOpen());
            },
            Qt::QueuedConnection);
    }).detach();
}

void JackMidiBackend::takeClient(std::shared_ptr<Client> client)
{
    client_ = std::move(client);
    for (int k = 0; k < kInputs; ++k)
        client_->inputState[std::size_t(k)] = inputs_[std::size_t(k)].get();
    client_->owner = this;
    // The ports a client made before had, connected as they were.
    const QString target = outputTarget_;
    outputTarget_.clear();
    if (!target.isEmpty())
        connectOutput(target);
    for (int k = 0; k < kInputs; ++k) {
        if (!inputMade_[std::size_t(k)])
            continue;
        registerInput(k);
        const QString source = inputSources_[std::size_t(k)];
        if (!source.isEmpty())
            connectSource(k, describePort(source));
    }
    watchedCycles_ = client_->cycles.load();
    watchedFrames_ = jack_last_frame_time(client_->handle);
    quietSince_ = -1;
    if (!watch_) {
        watch_ = new QTimer(this);
        watch_->setInterval(kWatchMs);
        connect(watch_, &QTimer::timeout, this, &JackMidiBackend::watch);
    }
    watch_->start();
}

void JackMidiBackend::watch()
{
    if (!client_ || opening_)
        return;
    if (!watchClock_.isValid())
        watchClock_.start();
    // A server that went away leaves nothing to ask of the client.
    if (!client_->shutdown.load()) {
        const unsigned long long cycles = client_->cycles.load();
        const unsigned frames = jack_last_frame_time(client_->handle);
        const bool serverRuns = frames != watchedFrames_;
        const bool clientRuns = cycles != watchedCycles_;
        watchedCycles_ = cycles;
        watchedFrames_ = frames;
        // A server whose cycles stand still (held up by another client) is
        // waited for.
        if (clientRuns || !serverRuns) {
            quietSince_ = -1;
            return;
        }
        if (quietSince_ < 0)
            quietSince_ = watchClock_.elapsed();
        if (watchClock_.elapsed() - quietSince_ < kDeafMs)
            return;
    }
    // The server runs its cycles without this client, or is gone: the client
    // is made anew, and the ports follow it. Until then nothing goes out.
    qWarning("MIDI: the JACK client stopped working; it is made anew");
    auto dead = std::move(client_);
    dead->owner = nullptr;
    undelivered_ += dead->undecided();
    delivered_.clear();
    closeLater(std::move(dead));
    watch_->stop();
    // outputTarget_ and the inputs' sources stay: the next client connects them.
    auto opening = std::make_shared<Opening>();
    opening->owner = this;
    opening->busy = true;
    opening_ = opening;
    askForClient(opening);
    emit outputSettled();
}

void JackMidiBackend::closeLater(std::shared_ptr<Client> client)
{
    // Closing a client the server does not serve may take a client timeout:
    // it goes on a thread of its own, which holds what its callbacks use.
    std::thread([client] { jack_client_close(client->handle); }).detach();
}

void JackMidiBackend::dropClient()
{
    if (!client_)
        return;
    // What was handed over leaves, and is decided, before the port goes.
    QElapsedTimer clock;
    clock.start();
    while (client_->undecided() > 0 && !client_->shutdown.load() && clock.elapsed() < kCloseWaitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        judge();
    }
    undelivered_ += client_->undecided();
    delivered_.clear();
    client_->owner = nullptr;
    // The process callback stops before the ports it uses go; every port
    // goes before the client, the output's first.
    jack_deactivate(client_->handle);
    if (jack_port_t* out = client_->output.exchange(nullptr))
        jack_port_unregister(client_->handle, out);
    for (auto& in : client_->inputs)
        if (jack_port_t* port = in.exchange(nullptr))
            jack_port_unregister(client_->handle, port);
    jack_client_close(client_->handle);
    client_.reset();
}

void JackMidiBackend::closeClient()
{
    if (opening_) {
        const std::lock_guard lock(opening_->mutex);
        opening_->owner = nullptr;
    }
    opening_.reset();
    if (watch_)
        watch_->stop();
    dropClient();
    outputTarget_.clear();
    inputSources_ = {};
    inputMade_ = {};
    joiner_.reset();
    emit outputSettled();
}

bool JackMidiBackend::clientOpen() const
{
    return client_ != nullptr;
}

bool JackMidiBackend::createOutputPort(const QString& portName)
{
    // The port itself is made when it is first connected to a destination.
    outputPortName_ = portName;
    return clientOpen();
}

bool JackMidiBackend::createInputPort(int port, const QString& portName)
{
    if (!clientOpen() || port < 0 || port >= kInputs)
        return false;
    // Made when it is first connected to a source.
    inputNames_[std::size_t(port)] = portName;
    return true;
}

bool JackMidiBackend::registerOutput()
{
    if (client_->output.load())
        return true;
    const QString name = outputPortName_.isEmpty() ? QStringLiteral("outport") : outputPortName_;
    jack_port_t* port = jack_port_register(client_->handle, name.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsOutput, 0);
    client_->output = port;
    return port != nullptr;
}

bool JackMidiBackend::registerInput(int port)
{
    auto& slot = client_->inputs[std::size_t(port)];
    if (slot.load())
        return true;
    QString name = inputNames_[std::size_t(port)];
    if (name.isEmpty())
        name = QStringLiteral("inport%1").arg(port);
    jack_port_t* made = jack_port_register(client_->handle, name.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsInput, 0);
    slot = made;
    if (made)
        inputMade_[std::size_t(port)] = true;
    return made != nullptr;
}

QList<MidiEndpointInfo> JackMidiBackend::endpoints(Direction direction)
{
    QList<MidiEndpointInfo> list;
    if (!client_)
        return list;
    const char** ports = jack_get_ports(client_->handle, nullptr, JACK_DEFAULT_MIDI_TYPE,
                                        direction == Sources ? JackPortIsOutput : JackPortIsInput);
    bool targetListed = false;
    for (const char** p = ports; p && *p; ++p) {
        const QString name = QString::fromUtf8(*p);
        if (name == outputTarget_)
            targetListed = true;
        if (!name.isEmpty() && !isOwnPort(name, clientName_))
            list.append(describePort(name));
    }
    if (ports)
        jack_free(ports);
    // The destination the output was connected to has gone: so has the
    // connection. It is made anew once that destination is back.
    if (direction == Destinations && !targetListed)
        outputTarget_.clear();
    return list;
}

bool JackMidiBackend::connectSource(int port, const MidiEndpointInfo& source)
{
    if (!client_ || port < 0 || port >= kInputs)
        return false;
    Input& input = *inputs_[std::size_t(port)];
    ++input.generation;
    inputSources_[std::size_t(port)].clear();
    if (!registerInput(port))
        return false;
    jack_port_t* in = client_->inputs[std::size_t(port)].load();
    jack_port_disconnect(client_->handle, in);
    const int result = jack_connect(client_->handle, source.id.toUtf8().constData(), jack_port_name(in));
    if (result != 0 && result != EEXIST)
        return false;
    inputSources_[std::size_t(port)] = source.id;
    return true;
}

void JackMidiBackend::disconnectSource(int port)
{
    if (port < 0 || port >= kInputs)
        return;
    ++inputs_[std::size_t(port)]->generation;
    inputSources_[std::size_t(port)].clear();
    if (!client_)
        return;
    if (jack_port_t* in = client_->inputs[std::size_t(port)].load())
        jack_port_disconnect(client_->handle, in);
}

bool JackMidiBackend::connectOutput(const QString& destinationId)
{
    outputTarget_.clear();
    if (!registerOutput())
        return false;
    jack_port_t* out = client_->output.load();
    jack_port_disconnect(client_->handle, out);
    const int result = jack_connect(client_->handle, jack_port_name(out), destinationId.toUtf8().constData());
    if (result != 0 && result != EEXIST)
        return false;
    outputTarget_ = destinationId;
    client_->target = jack_port_by_name(client_->handle, destinationId.toUtf8().constData());
    client_->targetGoneAt = 0;
    return true;
}

bool JackMidiBackend::connectDestination(const MidiEndpointInfo& destination)
{
    if (!client_)
        return false;
    return connectOutput(destination.id);
}

bool JackMidiBackend::send(const MidiEndpointInfo& destination, const QByteArray& bytes)
{
    if (!client_)
        return false;
    const QList<QByteArray> messages = joiner_.feedFor(destination.id, bytes);
    if (messages.isEmpty())
        return joiner_.pending(); // taken; goes out with its end
    // A destination that went away takes nothing: the transfer the message
    // belongs to learns that the instrument is gone.
    recall();
    if (!jack_port_by_name(client_->handle, destination.id.toUtf8().constData())) {
        outputTarget_.clear(); // connected anew when it comes back
        return false;
    }
    if (outputTarget_ != destination.id && !connectOutput(destination.id))
        return false;
    const jack_time_t now = jack_get_time();
    const std::lock_guard lock(client_->outMutex);
    for (const QByteArray& m : messages)
        client_->pending.push_back({std::vector<unsigned char>(m.cbegin(), m.cend()), now});
    return true;
}

void JackMidiBackend::judge()
{
    if (!client_)
        return;
    std::vector<Client::Departed> ready;
    bool settled = false;
    {
        const std::lock_guard lock(client_->outMutex);
        client_->judgeAsked = false;
        const unsigned long long cycle = client_->cycles.load();
        while (!client_->departed.empty() && client_->departed.front().cycle < cycle) {
            ready.push_back(client_->departed.front());
            client_->departed.pop_front();
        }
        settled = client_->pending.empty() && client_->departed.empty();
    }
    // A cycle after they left, their destination is still there, or they
    // reached no one.
    const bool there = !ready.empty() && !outputTarget_.isEmpty() && client_->targetGoneAt.load() == 0
        && jack_port_by_name(client_->handle, outputTarget_.toUtf8().constData());
    for (const Client::Departed& d : ready) {
        if (d.connected && there)
            delivered_.push_back(d.at);
        else
            ++undelivered_;
    }
    recall();
    if (!ready.empty() && settled)
        emit outputSettled();
}

void JackMidiBackend::recall()
{
    const jack_time_t now = jack_get_time();
    const jack_time_t goneAt = client_ ? client_->targetGoneAt.load() : 0;
    if (goneAt != 0) {
        // The server tells of a client that was killed only some time after:
        // what left in that time is taken as lost.
        const jack_time_t doubtful = goneAt - std::min<jack_time_t>(goneAt, jack_time_t(kDoubtMs) * 1000);
        while (!delivered_.empty() && delivered_.back() >= doubtful) {
            delivered_.pop_back();
            ++undelivered_;
            ++recalled_;
        }
        delivered_.clear();
        client_->target = nullptr;
        client_->targetGoneAt = 0;
        outputTarget_.clear(); // connected anew when it comes back
        return;
    }
    // Only the latest can still be called back.
    const jack_time_t keep = jack_time_t(2 * kDoubtMs) * 1000;
    while (!delivered_.empty() && now - delivered_.front() > keep)
        delivered_.pop_front();
}

unsigned long long JackMidiBackend::undelivered()
{
    judge();
    return undelivered_;
}

unsigned long long JackMidiBackend::recalled()
{
    judge();
    return recalled_;
}

bool JackMidiBackend::sending()
{
    judge();
    return client_ && client_->undecided() > 0;
}

MidiBackend::ReceivedInput* JackMidiBackend::receivedInput(int port)
{
    if (port < 0 || port >= kInputs)
        return nullptr;
    return inputs_[std::size_t(port)].get();
}
