#pragma once
// The MIDI service of the operating system, as the rest of the program sees it:
// a client with one output port and numbered input ports, endpoints listed by
// name, bytes sent to a destination, and received packets delivered on the main
// thread in the order they arrived.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct MidiEndpointInfo {
    QString id;          // stable within one listing; what connect and send take
    QString name;        // the endpoint's own name
    QString model;       // the device model, empty when the service has none
    QStringList devices; // names of external devices recorded as connected
};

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

    // The back end the program uses; tests install a loopback before anything sends.
    static MidiBackend& instance();
    static void setInstance(std::unique_ptr<MidiBackend> backend);

signals:
    // One received packet on an input port; always emitted on the main thread.
    void received(int port, const QByteArray& packet);
};
