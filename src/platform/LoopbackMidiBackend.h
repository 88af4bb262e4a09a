#pragma once
// An in-memory MIDI service: endpoints are added by name, bytes sent to a
// destination are recorded and handed to its listener, and bytes injected at a
// source reach the connected input ports through the event loop, in order.

#include "platform/MidiBackend.h"

#include <QHash>
#include <functional>

class LoopbackMidiBackend : public MidiBackend {
    Q_OBJECT
public:
    using Listener = std::function<void(const QByteArray& packet)>;

    struct SentPacket {
        QString destination;
        QByteArray bytes;
    };

    bool openClient(const QString& clientName) override;
    // At once, unless the service is set to answer later (answerLater).
    void openClientAsync(const QString& clientName, std::function<void(bool)> opened) override;
    void closeClient() override;
    bool clientOpen() const override { return open_; }
    bool createOutputPort(const QString& portName) override;
    bool createInputPort(int port, const QString& portName) override;
    QList<MidiEndpointInfo> endpoints(Direction direction) override;
    bool connectSource(int port, const MidiEndpointInfo& source) override;
    void disconnectSource(int port) override;
    bool connectDestination(const MidiEndpointInfo& destination) override;
    // A send to another destination than the output's connects it, as on a
    // real service; one to a destination whose connection went with it is
    // lost, and reported so (false), until the output connects to it again
    // (or a listing without it has shown the connection gone).
    bool send(const MidiEndpointInfo& destination, const QByteArray& bytes) override;

    // Setting up the world the program sees.
    void addSource(const QString& name, const QString& model = {}, const QStringList& devices = {});
    void addDestination(const QString& name, const QString& model = {}, const QStringList& devices = {});
    // Removes the endpoint; its connections go with it.
    void removeEndpoint(Direction direction, const QString& name);
    void setRefuseClient(bool refuse) { refuseClient_ = refuse; }
    // A service slow to answer: a client opened without waiting stays
    // unanswered until answerClient, which answers it as the service would
    // then (refusing it when set to refuse).
    void answerLater(bool later) { answerLater_ = later; }
    bool clientUnanswered() const { return bool(unanswered_); }
    void answerClient();
    // Called with every packet sent to the named destination.
    void setListener(const QString& destination, Listener listener);

    // Delivers a packet from the named source to every input port connected to
    // it, through a queued call on the main thread.
    void inject(const QString& source, const QByteArray& packet);
    // Runs the event loop until every injected packet has been delivered.
    void deliverPending();

    const QList<SentPacket>& sent() const { return sent_; }
    QByteArray sentBytes() const; // every sent packet joined
    void clearSent() { sent_.clear(); }
    QString clientName() const { return clientName_; }
    QString connectedSource(int port) const { return connections_.value(port); }
    QStringList inputPortNames() const { return inputPorts_.values(); }
    QString outputPortName() const { return outputPort_; }
    // The destination the output is connected to; empty for none.
    QString connectedDestination() const { return outputLive_ ? outputTarget_ : QString(); }

private:
    bool open_ = false;
    bool refuseClient_ = false;
    bool answerLater_ = false;
    std::function<void(bool)> unanswered_;
    QString clientName_;
    QString outputPort_;
    QHash<int, QString> inputPorts_;
    QHash<int, QString> connections_; // port -> source id
    QString outputTarget_; // the destination the output was connected to
    bool outputLive_ = false; // and that connection still stands
    QList<MidiEndpointInfo> sources_;
    QList<MidiEndpointInfo> destinations_;
    QHash<QString, Listener> listeners_;
    QList<SentPacket> sent_;
    int pending_ = 0;
};
