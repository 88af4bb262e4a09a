#pragma once
// A Zuvov instrument on the loopback MIDI service: it answers program,
// edit-buffer and global requests and the device inquiry from its own memory,
// takes program writes, edit-buffer dumps, program selections and NRPNs (a
// global NRPN changes its global), and records everything it receives. Its
// answers are injected at its output, which the program's synthesizer input
// is connected to, and arrive through the event loop like real input.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <array>

class SimulatedInstrument {
public:
    static inline const QString OUTPUT = QStringLiteral("Zuvov Out"); // the program's source
    static inline const QString INPUT = QStringLiteral("Zuvov In");   // the program's destination

    // model: 37 Desktop, 39 Keyboard.
    explicit SimulatedInstrument(int model = 37);
    // Stops listening: a packet sent after the instrument is gone reaches no one.
    ~SimulatedInstrument();
    SimulatedInstrument(const SimulatedInstrument&) = delete;
    SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

    // Creates the program's MIDI client and ports and connects them to this
    // instrument: sends reach it, its answers reach the input filter.
    void connectProgram();

    // Its memory: banks A-C of 256-byte blocks, the edit buffer, the globals.
    std::array<std::array<QByteArray, 128>, 3> banks;
    QByteArray editBuffer;
    std::array<int, 21> globals{};
    int mainVersion = 0x14;
    int voiceMinor = 3;
    int voiceMajor = 1;
    // While set, requests go unanswered.
    bool silent = false;
    // Answers are delivered in packets of at most this many bytes.
    int packetSize = 256;

    // What it received: complete system-exclusive messages, NRPNs, selections.
    QList<QByteArray> sysex;
    // When each of them was complete, on Platform::Milliseconds.
    QList<long long> sysexAt;
    QList<QPair<long long, long long>> nrpns;
    QList<int> programChanges;
    QList<int> bankSelects;
    int bank = 0;

    // Sends a message from the instrument (split into packets).
    void send(const QByteArray& message);
    // Sends an NRPN as the instrument does when a knob is turned.
    void sendNrpn(int number, int value, int channel = 0);
    // Runs the event loop until everything it sent has been delivered.
    void deliver();

    // Its answer to the global request: F0 01 id 0F, each global as two
    // nibbles (low first), F7. Globals above 255 keep their low 8 bits.
    QByteArray globalDump() const;

    // A recognisable program block: name "SIM b-ppp" and bytes derived from
    // the slot (build::recognisable).
    static QByteArray makeBlock(int bank, int program);
    int deviceId() const { return model_; }

private:
    void receive(const QByteArray& packet);
    // The instrument the loopback's input port delivers to.
    static inline SimulatedInstrument* listening_ = nullptr;
    void channelMessage(int status, int data1, int data2);
    void handleSysex(const QByteArray& message);
    // The place in the global dump of a global NRPN number; -1 for none.
    int globalIndex(int number) const;

    int model_;
    QByteArray assembling_;
    int runningStatus_ = 0;
    int nrpnMsb_ = 0, nrpnLsb_ = 0, valueMsb_ = 0;
};
