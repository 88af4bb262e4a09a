#pragma once
// The MIDI service of the operating system, as the rest of the program sees it:
// a client with one output port and numbered input ports, endpoints listed by
// name, bytes sent to a destination, and received packets delivered on the main
// thread in the order they arrived.

#include "platform/ReceivedMidiQueue.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

struct MidiEndpointInfo {
    QString id;          // stable within one listing; what connect and send take
    QString name;        // the endpoint's own name
    QString model;       // the device model, empty when the service has none
    QStringList devices; // names of external devices recorded as connected
};

// The description of an endpoint whose name reads "client:port": id as given,
// model the client's part, name the port's part (the whole text when it has
// no colon).
MidiEndpointInfo describeClientPort(const QString& id, const QString& clientAndPort);

class MidiBackend : public QObject {
    Q_OBJECT
public:
    enum Direction { Sources, Destinations };

    // The longest message any received system-exclusive message can be: the
    // instrument's longest is a program dump of 300 bytes (an edit-buffer dump
    // 298, a global dump 47, a device inquiry reply 15; an operating-system
    // update is only ever sent). Anything longer is no message of the
    // instrument's, and is dropped where it arrives rather than kept growing.
    static constexpr int RECEIVED_SYSEX_LIMIT = 1024;

    ~MidiBackend() override = default;

    // Creates the client; false when the service refuses it.
    virtual bool openClient(const QString& clientName) = 0;
    // Creates the client without holding up the caller, however long the
    // service takes to answer: `opened` then runs on the main thread, the way
    // received packets arrive, with what openClient would have returned. It
    // never runs once the client is closed or opened anew meanwhile. Where the
    // service answers at once (this default), `opened` runs before this returns.
    virtual void openClientAsync(const QString& clientName, std::function<void(bool opened)> opened);
    virtual void closeClient() = 0;
    virtual bool clientOpen() const = 0;

    virtual bool createOutputPort(const QString& portName) = 0;
    // port: a number chosen by the caller for this input port.
    virtual bool createInputPort(int port, const QString& portName) = 0;

    virtual QList<MidiEndpointInfo> endpoints(Direction direction) = 0;

    // Packets from the source start reaching the input port; a port takes one
    // source at a time.
    virtual bool connectSource(int port, const MidiEndpointInfo& source) = 0;
    virtual void disconnectSource(int port) = 0;

    // The output's connection to the destination is made anew, even when it
    // was made before: a destination that went away and came back under the
    // same id has lost it. Sends to another destination connect by themselves.
    virtual bool connectDestination(const MidiEndpointInfo& destination) = 0;

    // Sends one packet to the destination; false when nothing could be sent.
    // A system-exclusive message to a destination that is no longer present
    // is never reported as sent.
    virtual bool send(const MidiEndpointInfo& destination, const QByteArray& bytes) = 0;

    // A service that puts messages out later than send() takes them learns
    // only then whether they reached their destination. undelivered() counts
    // the messages send() took that afterwards turned out to reach none (they
    // never left, or their destination was gone as they went); sending() is
    // true while some taken message is still undecided, and outputSettled()
    // is emitted on the main thread once none is. A service that decides at
    // once (these defaults) never counts here.
    virtual unsigned long long undelivered() { return 0; }
    // Of those, the messages that were first taken as delivered: the service
    // learnt only later that their destination had gone as they went out.
    // They were the latest taken as delivered.
    virtual unsigned long long recalled() { return 0; }
    virtual bool sending() { return false; }

    // The back end the program uses; tests install a loopback before anything sends.
    static MidiBackend& instance();
    static void setInstance(std::unique_ptr<MidiBackend> backend);

signals:
    // One received packet on an input port; always emitted on the main thread.
    void received(int port, const QByteArray& packet);
    void outputSettled();

protected:
    // What one input received on the service's thread and the main thread has
    // not taken yet.
    struct ReceivedInput {
        // Raised at every connection change, so that a message still on its
        // way from the previous source is not delivered as one from the new
        // source.
        std::atomic<unsigned> generation{0};
        ReceivedMidiQueue queue;
        bool takingAgain = false; // main thread: a further take is already asked for
    };
    // The input of that number, or none (a handler may have closed it).
    virtual ReceivedInput* receivedInput(int /*port*/) { return nullptr; }
    // Service's thread: the message arrived at the input; the main thread is
    // asked to come once per run of messages.
    void arrived(int port, ReceivedInput& input, const QByteArray& message);
    // Main thread: hands what waits at the input to the handlers, in order.
    void deliver(int port);
};
