#pragma once
// The MIDI service of the system through RtMidi on ALSA.
//
// RtMidi opens one system client per port object, so other MIDI software sees
// up to three clients (output, synthesizer input, master-keyboard input), each
// named after the program's client ("Zuvov Varnel"). Each port is created
// when it is first connected and carries the name the program gives it.
//
// Endpoints are told apart by the full port name RtMidi gives (their id), and
// described by a model (the client's name) and a name (the port's name).
// RtMidi appends the client and port numbers ("Midi Through:Midi Through
// Port-0 14:0"); those change between sessions and are left out of the
// description, so a device's entry text is the same after a restart.
//
// RtMidi delivers received messages on its own thread; they are copied into a
// bounded queue and handed to the main thread through a queued call, in
// arrival order (see ReceivedMidiQueue). ALSA answers at once, so the client
// is opened without a thread of its own.

#include "platform/MidiBackend.h"
#include "platform/SysexJoiner.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;
struct RtMidiErrorSink;

class RtMidiBackend : public MidiBackend {
    Q_OBJECT
public:
    RtMidiBackend();
    ~RtMidiBackend() override;

    bool openClient(const QString& clientName) override;
    void closeClient() override;
    bool clientOpen() const override { return open_; }
    bool createOutputPort(const QString& portName) override;
    bool createInputPort(int port, const QString& portName) override;
    QList<MidiEndpointInfo> endpoints(Direction direction) override;
    bool connectSource(int port, const MidiEndpointInfo& source) override;
    void disconnectSource(int port) override;
    bool connectDestination(const MidiEndpointInfo& destination) override;
    // A system-exclusive message sent in slices goes out whole once its F7 has
    // been sent: ALSA refuses a message without its end. A system-exclusive
    // message to a destination that is no longer present is refused (false).
    bool send(const MidiEndpointInfo& destination, const QByteArray& bytes) override;

    // The description of a port as RtMidi names it: id the full name, model the
    // client's name, name the port's name (without the client and port numbers).
    static MidiEndpointInfo describePort(const QString& rtMidiPortName);
    // True when the port belongs to a client of the given name.
    static bool isOwnPort(const QString& rtMidiPortName, const QString& clientName);

private:
    struct Input;
    struct Output;

    // Makes the client's output as RtMidi makes a client; none when the
    // service refuses it.
    static Output makeOutput(const QString& clientName);
    void takeOutput(Output output);

    RtMidiIn* sourceLister();
    // anew: even when the output is connected to that id already.
    bool connectOutput(const QString& destinationId, bool anew = false);
    ReceivedInput* receivedInput(int port) override;
    static void onMessage(double timeStamp, std::vector<unsigned char>* message, void* userData);

    bool open_ = false;
    QString clientName_;
    QString outputPortName_;
    QString outputTarget_; // id of the destination the output port is connected to
    SysexJoiner joiner_;
    std::unique_ptr<RtMidiErrorSink> outErrors_;
    std::unique_ptr<RtMidiErrorSink> listerErrors_;
    std::unique_ptr<RtMidiOut> out_;
    std::unique_ptr<RtMidiIn> lister_;
    std::map<int, std::unique_ptr<Input>> inputs_;
};

