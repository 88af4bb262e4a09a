#pragma once
// The program write queue: a run of program dumps, each addressed to its own
// bank slot, written to the instrument one after the other once the user has
// confirmed the question in its window. Each dump goes out when the one
// before it and its gap have left the output, and after the pause set on the
// window's slider; nothing blocks meanwhile. When every dump has gone out
// the programs are stored in bank memory at the slots their dumps name, and
// the window closes; in the list view it waits for DONE first. Closing the
// window before that stores nothing. A dump that reaches no instrument (no
// output port, or it vanished) stops the run: only the programs that went out
// before it are stored, and the user is told.

#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class ProgramWriteQueue : public QObject {
public:
    // The one queue, created on first reference.
    static ProgramWriteQueue& instance();
    // The single instance gone with whatever it was doing, as a new process
    // starts without one; the test programs call it between tests, the
    // program never does.
    static void ResetForTest();

    // Room for this many messages; the writers queue at most one bank's 128.
    static constexpr long long CAPACITY = 201;
    // The pause slider's range and a new window's value, in milliseconds.
    static constexpr int PAUSE_MIN = 1;
    static constexpr int PAUSE_MAX = 1000;
    static constexpr int PAUSE_DEFAULT = 10;

    struct Message {
        QByteArray bytes;  // the 300-byte program dump
        QString line;      // "Transmitting... A: 001  Name"
        long long bank = 0;
        long long slot = 0;
        MH_Program program; // a copy of what the dump writes
    };

    // The program dump that writes the program into (bank, slot); nothing for
    // a bank above 6 or a slot outside 0-127.
    static std::optional<QByteArray> Make_Write_Program(const MH_Program& program, long long bank, long long slot);

    // A new run: the question's two lines, no message, the pause at 10 ms.
    void Begin(const QString& upper, const QString& lower);
    // Queues a copy of the program for (bank, slot) with its display line;
    // false when it cannot be queued (see Make_Write_Program, or the queue is full).
    bool Queue(const MH_Program& program, long long bank, long long slot);
    const std::vector<Message>& Messages() const { return data_; }
    // Shows the window modally until it closes. Without a window (the core
    // run alone) the question is asked in a message box, and OK starts the
    // same run as the window's OK; it returns while that run goes on.
    void Run();

    // The window's controls.
    void PushOK_Action();
    void PushCAN_Action();
    void ButDone_Action();
    void PushMORE_Action();
    void TM_ValueChanged(int value);
    // Every way of closing.
    void Event_Close();

    long long DATA_INCR = 0; // the next message to send
    bool isMore = false;     // the list view is open
    int TimerSpoolPeriod = PAUSE_DEFAULT;
    // A message is on its way or waits for its turn: Cancel does nothing.
    bool Sending() const { return sending_; }
    bool Done() const { return done_; }

private:
    ProgramWriteQueue();
    void tick();
    void sendNext();
    void scheduleNext();
    void finish();
    // Stores the first count queued programs at their slots; the run is over.
    void store(long long count);
    // The dump just sent reached no instrument: the run stops, stores what
    // went out before it, says so and closes.
    void outputLost();
    void close();

    QString pauseText() const;

    std::vector<Message> data_;
    QString upper_;
    QString lower_;
    bool sending_ = false;
    bool done_ = false; // every message has gone out
    unsigned long long run_ = 0;
    unsigned long long lost_ = 0; // MIDI_OSX_Module::OutputLost before the dump just sent
};
