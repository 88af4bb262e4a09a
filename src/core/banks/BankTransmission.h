#pragma once
// Bank transmission: sends one bank, or all banks, of bank memory to the
// instrument, one program dump per tick of TimerSend. The transmit window
// shows it through BankTransmissionView and forwards its Start button and
// pause slider here.

#include "core/program/MH_Program.h"

#include <QObject>

#include <vector>

class QTimer;

class BankTransmission : public QObject {
public:
    // The one transmission, created on first reference.
    static BankTransmission& instance();
    // The single instance gone with whatever it was doing, as a new process
    // starts without one; the test programs call it between tests, the
    // program never does.
    static void ResetForTest();

    QTimer* TimerSend = nullptr; // one program per tick

    long long BANKtoSEND = 0; // BankCount + 1 for all banks, 0 for one
    long long count_BNK = 0;  // bank being sent
    long long count_PRG = 0;  // next program of that bank; 128 = done
    // From Start until the transmission ends.
    bool Sending = false;

    // Shows the transmit window prepared for a bank, or for all banks when
    // code is above the highest bank; nothing is sent before Start.
    void ShowMe(long long code);
    // The same for one bank, sending the given 128 programs (a phantom bank)
    // in place of bank memory's: each goes into bank memory as its dump goes
    // out, so a transmission cancelled or broken leaves bank memory holding
    // only what the instrument got.
    void ShowMe(long long bank, std::vector<MH_Program> programs);
    // Start: TimerSend starts repeating. After each dump it stands still until
    // the output is free again (the dump's 50 ms gap has passed), so that every
    // dump follows the one before by that gap plus the pause. A dump that
    // reaches no instrument (no output port, or it vanished) stops the
    // transmission, which says so.
    void StartCom_Click();
    // The pause slider moved to value milliseconds.
    void DelTime_ValueChanged(int value);
    void TimerSend_Action();
    // Closes the window, which ends the transmission.
    void Close();
    // Every way of closing: TimerSend off and the bank lists refreshed.
    void Event_Close();

private:
    BankTransmission();
    void sendCurrent();
    // Whether the dump just sent went out (OutputLost still at lost); if not,
    // the transmission stops, tells how far it came and closes.
    bool wentOut(unsigned long long lost);
    long long sent_ = 0; // dumps that went out since Start
    // MIDI_OSX_Module::OutputRecalled at Start: dumps counted as gone out
    // that the MIDI service calls back later are taken off the count.
    unsigned long long recalled_ = 0;
    // What each counted dump of a phantom bank replaced in bank memory, so
    // that a dump called back takes its program out again.
    struct Stored {
        long long bank = 0;
        long long number = 0;
        ProgramRef before;
    };
    std::vector<Stored> stored_;
    // The programs sent in place of bank memory's; empty: bank memory's.
    std::vector<MH_Program> source_;
};
