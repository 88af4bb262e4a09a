#pragma once
// The MIDI service of a running JACK server, spoken to through libjack: one
// client ("Zuvov Varnel"; JACK adds "-01" and so on while a client of that
// name is still there) holding the program's output port and its input ports,
// each registered when it is first connected, under the name the program
// gives it.
//
// Its process callback runs once every cycle of the server. That is how the
// back end knows the client works: a client is counted as open only once its
// cycles run, and one whose cycles stop while the server's go on (the server
// holds it as not finished, as after a copy of the program was killed) is
// closed and made anew, its ports connected again, without the program
// noticing more than a moment without MIDI. Should the server go away, the
// client is asked for again every second until a server answers.
//
// Output: send() hands a message to the next cycle. It counts as delivered
// once it left in a cycle in which the output was connected and, a cycle
// later, its destination's port was still there. A message that finds the
// output unconnected waits up to kConnectWaitMs for the connection, which the
// server applies a cycle or so after it is asked. Everything else counts as
// undelivered, and so, once the server tells that the destination went away,
// does what left within kDoubtMs before (a client that was killed stays on
// the server's lists for a while): they are counted as recalled too. Closing
// waits, at most kCloseWaitMs, until everything handed over has left and been
// decided.
//
// Input: the bytes of each event are read as the wire carries them
// (MidiByteStream), so that a dump broken by a clock byte arrives whole and a
// message without its end is dropped as it grows beyond the limit; the
// messages go through a bounded queue to the main thread, in order.

#include "platform/MidiBackend.h"
#include "platform/SysexJoiner.h"

#include <QElapsedTimer>
#include <QString>

#include <array>
#include <deque>
#include <memory>

class QTimer;

class JackMidiBackend : public MidiBackend {
    Q_OBJECT
public:
    // A connection the server has been asked for is waited for this long.
    static constexpr int kConnectWaitMs = 1000;
    // The longest the output's close waits for what was handed over.
    static constexpr int kCloseWaitMs = 5000;
    // A client whose cycles have not run for this long, while the server's
    // did, is made anew; one that never ran after this long is refused.
    static constexpr int kDeafMs = 2000;
    // What left this long before the server told that its destination went
    // away may have reached no one: the server's view of a killed client lags.
    static constexpr int kDoubtMs = 250;
    // The input ports one client holds.
    static constexpr int kInputs = 4;

    JackMidiBackend();
    ~JackMidiBackend() override;

    bool openClient(const QString& clientName) override;
    // The client is made on a thread of its own: a JACK server that still
    // waits for the clients of a program that ended without closing them
    // answers no new client until it has given them up, or refuses it. Such
    // a refusal, one after a long wait, or a client whose cycles do not run
    // is followed by another request a second later, until the server gives
    // a working client or the client is closed; `opened` runs once, with the
    // answer that ended it. No server to reach ends it at once.
    void openClientAsync(const QString& clientName, std::function<void(bool)> opened) override;
    void closeClient() override;
    bool clientOpen() const override;
    bool createOutputPort(const QString& portName) override;
    bool createInputPort(int port, const QString& portName) override;
    QList<MidiEndpointInfo> endpoints(Direction direction) override;
    bool connectSource(int port, const MidiEndpointInfo& source) override;
    void disconnectSource(int port) override;
    bool connectDestination(const MidiEndpointInfo& destination) override;
    // The slices of a system-exclusive message go out as one event once its
    // F7 has come. A message to a destination the server no longer has is
    // refused (false).
    bool send(const MidiEndpointInfo& destination, const QByteArray& bytes) override;
    unsigned long long undelivered() override;
    unsigned long long recalled() override;
    bool sending() override;

    // The description of a JACK port name "client:port": id the full name,
    // model the client's name, name the port's.
    static MidiEndpointInfo describePort(const QString& portName);
    // True when the port belongs to a client of the given name or one of the
    // numbered variants JACK gives to further clients of that name.
    static bool isOwnPort(const QString& portName, const QString& clientName);

    // Shared with the process callback; public for the callbacks' sake only.
    struct Client;

protected:
    ReceivedInput* receivedInput(int port) override;

private:
    struct Opening;
    struct Input;

    // Makes, activates and tries a client; none when the server refuses it or
    // its cycles do not run. Any thread.
    static std::shared_ptr<Client> makeClient(const QString& clientName, bool& busy);
    void askForClient(const std::shared_ptr<Opening>& opening);
    // Takes a working client: the ports that were connected are made and
    // connected again.
    void takeClient(std::shared_ptr<Client> client);
    // Closes the client, at most kCloseWaitMs after what was handed over left.
    void dropClient();
    // Closes a client that does not work, without waiting for it.
    static void closeLater(std::shared_ptr<Client> client);
    // Main thread: decides on the messages that left a cycle ago or longer.
    void judge();
    // Main thread: once the destination has gone, the messages that left
    // within kDoubtMs before count as undelivered after all.
    void recall();
    // Main thread, every second while open: a client that stopped working.
    void watch();
    bool registerOutput();
    bool registerInput(int port);
    bool connectOutput(const QString& destinationId);

    std::shared_ptr<Client> client_;
    QString clientName_;
    QString outputPortName_;
    QString outputTarget_; // id of the destination the output is connected to
    std::array<QString, kInputs> inputNames_;
    std::array<QString, kInputs> inputSources_; // ids of the connected sources
    std::array<bool, kInputs> inputMade_{};
    std::array<std::unique_ptr<Input>, kInputs> inputs_;
    SysexJoiner joiner_;
    unsigned long long undelivered_ = 0;
    unsigned long long recalled_ = 0;
    // When the messages judged delivered lately left, oldest first.
    std::deque<unsigned long long> delivered_;
    std::shared_ptr<Opening> opening_;
    QTimer* watch_ = nullptr;
    unsigned long long watchedCycles_ = 0;
    unsigned watchedFrames_ = 0;
    QElapsedTimer watchClock_;
    qint64 quietSince_ = -1; // on watchClock_, since the client's cycles stood still
    bool remaking_ = false;
};
