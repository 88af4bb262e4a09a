#pragma once
// The MIDI service of the system through RtMidi: ALSA on Linux by default, or
// a running JACK server when the environment variable
// ZUVOV_VARNEL_MIDI_API is "jack".
//
// RtMidi opens one system client per port object, so other MIDI software sees
// up to three clients (output, synthesizer input, master-keyboard input), each
// named after the program's client ("Zuvov Varnel"; JACK adds "-01", "-02" to
// the second and third). Each port is created when it is first connected and
// carries the name the program gives it.
//
// Endpoints are told apart by the full port name RtMidi gives (their id), and
// described by a model (the client's name) and a name (the port's name). On
// ALSA RtMidi appends the client and port numbers ("Midi Through:Midi Through
// Port-0 14:0"); those change between sessions and are left out of the
// description, so a device's entry text is the same after a restart.
//
// RtMidi delivers received messages on its own thread; they are copied into a
// bounded queue and handed to the main thread through a queued call, in
// arrival order (see ReceivedMidiQueue). A client opened without waiting is
// made on a thread of its own and handed to the main thread the same way.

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
    enum class Api { Alsa, Jack };

    explicit RtMidiBackend(Api api);
    ~RtMidiBackend() override;

    // ALSA unless ZUVOV_VARNEL_MIDI_API says "jack" (letter case ignored).
    static Api apiFromEnvironment();
    Api api() const { return api_; }

    bool openClient(const QString& clientName) override;
    // The client is made on a thread of its own: a JACK server that still
    // waits for clients of a program that ended without closing them answers
    // no new client until it has given them up, one client timeout each. A
    // refusal after such a wait is followed by another request a second
    // later, on a timer, and so on until the server takes the client or the
    // client is closed; `opened` runs once, with the answer that ended it. A
    // refusal at once (no server) ends it at once.
    //
    // The JACK library closes every client of the process when one of them
    // has seen the server go away and another is asked for (it takes the
    // server for gone, restarted). While the request is repeated this process
    // holds no client of its own, so nothing of the program's is lost; any
    // other JACK client in the same process may be.
    void openClientAsync(const QString& clientName, std::function<void(bool)> opened) override;
    void closeClient() override;
    bool clientOpen() const override { return open_; }
    bool createOutputPort(const QString& portName) override;
    bool createInputPort(int port, const QString& portName) override;
    QList<MidiEndpointInfo> endpoints(Direction direction) override;
    bool connectSource(int port, const MidiEndpointInfo& source) override;
    void disconnectSource(int port) override;
    bool connectDestination(const MidiEndpointInfo& destination) override;
    // A system-exclusive message sent in slices goes out whole once its F7 has
    // been sent: ALSA refuses a message without its end, and JACK takes each
    // message as one event. A system-exclusive message to a destination that
    // is no longer present is refused (false).
    bool send(const MidiEndpointInfo& destination, const QByteArray& bytes) override;

    // The description of a port as RtMidi names it: id the full name, model the
    // client's name, name the port's name (without ALSA's client and port numbers).
    static MidiEndpointInfo describePort(Api api, const QString& rtMidiPortName);
    // True when the port belongs to a client of the given name (on JACK also
    // the numbered variants JACK gives to further clients of that name).
    static bool isOwnPort(Api api, const QString& rtMidiPortName, const QString& clientName);

private:
    struct Input;
    struct Output;
    struct Opening;

    // Makes the client's output as RtMidi makes a client; none when the
    // service refuses it. Any thread.
    static Output makeOutput(Api api, const QString& clientName);
    // One request for the client, made on a thread of its own.
    void askForClient(const std::shared_ptr<Opening>& opening);
    void takeOutput(Output output);

    RtMidiIn* sourceLister();
    // anew: even when the output is connected to that id already.
    bool connectOutput(const QString& destinationId, bool anew = false);
    ReceivedInput* receivedInput(int port) override;
    static void onMessage(double timeStamp, std::vector<unsigned char>* message, void* userData);

    Api api_;
    bool open_ = false;
    QString clientName_;
    QString outputPortName_;
    QString outputTarget_; // id of the destination the output port is connected to
    SysexJoiner joiner_;
    QString joinerTarget_; // the destination of the message being joined
    std::unique_ptr<RtMidiErrorSink> outErrors_;
    std::unique_ptr<RtMidiErrorSink> listerErrors_;
    std::unique_ptr<RtMidiOut> out_;
    std::unique_ptr<RtMidiIn> lister_;
    std::map<int, std::unique_ptr<Input>> inputs_;
    // The client being made on its own thread; none when no answer waits.
    std::shared_ptr<Opening> opening_;
};

