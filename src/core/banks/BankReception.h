#pragma once
// Bank reception: asks the instrument for one program after the other, paces
// the requests and watches for missing answers. Program_Module::Sound_Dump
// checks each received dump and hands it to bank memory
// (Bank_Module's program dump, BanksInMidi.cpp), which stores it and calls
// Fire_Req for the next one, or closes the reception after the last. The
// reception window shows it through BankReceptionView and forwards its Start
// button and slider here.

#include <QObject>
#include <QString>

class QTimer;

namespace Declaration_Module {
// Pause before each paced request, in tens of milliseconds (1 to 100); kept for the run.
extern long long TimeIntRP;
} // namespace Declaration_Module

class BankReception : public QObject {
public:
    // MIDI_Module::Receive_TYPE for all banks; 1 to 4 is one bank, its index + 1.
    static constexpr long long ALL_BANKS = 7;

    // The one reception, created on first reference.
    static BankReception& instance();
    // The single instance gone with whatever it was doing, as a new process
    // starts without one; the test programs call it between tests, the
    // program never does.
    static void ResetForTest();

    QTimer* Timer1 = nullptr;   // pacing, single shot
    QTimer* TimerREC = nullptr; // 1200 ms watchdog, single shot

    // The pending request.
    long long FireReq = 0;
    long long FireHH = 0;
    long long FireLL = 0;

    // Shows the reception window for what MIDI_Module::Receive_TYPE asks for.
    void Show();
    // Stores the next request and sends it after the pause. The pause runs
    // from the moment the output is free again (the request before it and its
    // 50 ms gap have gone out), so that requests keep their spacing on the wire.
    void Fire_Req(long long type, long long bank, long long program);

    // The window became active: heading and pause follow Receive_TYPE.
    void Event_Activate();
    // Start: asks for program 0 of the bank, or of bank A for all banks, and
    // arms the watchdog as for every later request.
    void StartCom_Action();
    // The pause slider moved to value (tens of milliseconds).
    void HScroll1_ValueChanged(int value);
    void Timer1_Action();
    void TimerREC_Action();

    // The progress bar and the status line of the window.
    void ShowProgress(long long value);
    void ShowStatus(const QString& text);
    // The bank whose programs the running reception asks for: the one bank,
    // or, for all banks, the bank of the pending request. -1 for none.
    long long ReceivingBank() const;
    // Whether a program dump of (bank, program) answers the pending request.
    bool Answers(long long bank, long long program) const;
    // Sound_Dump stored a received program of the bank being received.
    void ProgramStored();
    // Sound_Dump stored a dump that answers no request (another bank, or
    // another slot than the one asked for): the lists show it, but the
    // reception neither counts it nor follows it.
    void StrayStored();
    // Sound_Dump stored the last program: the reception is complete.
    void LastStored();
    // The bank lists show what bank memory holds, once per change.
    void ShowBanks();
    // Closes the window, which ends the reception.
    void Close();
    // Every way of closing: the bank lists refreshed when programs came in,
    // Receive_ON false, Receive_TYPE 0, both timers off. A reception that
    // closes before its last program says how far it came.
    void Event_Close();

private:
    BankReception();
    // Sends the pending request and arms the watchdog; tells the user when
    // the request reached no instrument.
    void request();
    void unanswerable();
    // Programs received in this reception, and whether the lists still show
    // bank memory as it was before some of them.
    long long received_ = 0;
    bool listsBehind_ = false;
    // The last program came in, or the user was already told where the
    // reception stopped: closing need not say how far it came.
    bool ended_ = false;
    // Counts the requests stored by Fire_Req; a pause that waits for the
    // output starts only for the latest one, and not after the close.
    unsigned long long fireCount_ = 0;
};
