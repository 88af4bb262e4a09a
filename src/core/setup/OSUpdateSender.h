#pragma once
// The transmission of the transmit window "Raw sysex dumping utility.": what
// happens from "Start" until the window closes, driven by timers so that the
// program keeps answering throughout.
//
// "Start" shows the warning and arms Timer1; 500 ms later the bytes of
// MIDI_Module::SYSEXSTR go out unchanged, in the packets the system-exclusive
// sender makes (256 bytes, the last shorter), one packet per timer tick, with
// the instrument's 50 ms after every packet that ends a message. Then the
// window waits until the instrument has had TargetSeconds of the byte count,
// counted in whole seconds from the whole second in which the sending began;
// TimerE 2000 ms later ends it: the device inquiry (MIDI_Module::Poll) and
// the window closes, or, for update type 1, the window is ready to send the
// same bytes once more.

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;

class OSUpdateSender : public QObject {
    Q_OBJECT
public:
    enum class State {
        Ready,    // waiting for "Start"
        Armed,    // "Start" pressed; Timer1 runs
        Sending,  // the packets go out
        Settling, // waiting for the instrument, then TimerE
        Done,     // the window closes
    };

    static constexpr int SLICE = 256;
    static constexpr int START_DELAY_MS = 500;
    static constexpr int MESSAGE_PAUSE_MS = 50;
    static constexpr int END_DELAY_MS = 2000;
    static inline const QString SENDING_TEXT = QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! ");

    explicit OSUpdateSender(QObject* parent = nullptr);

    QTimer* Timer1 = nullptr;    // 500 ms, single shot: starts the sending
    QTimer* TimerSlice = nullptr; // the next packet: at once, or 50 ms after a message's end
    QTimer* TimerWait = nullptr; // what remains of the instrument's time
    QTimer* TimerE = nullptr;    // 2000 ms, single shot: the end

    State state() const { return state_; }
    // The status text of the window ("---" until there is another).
    QString Stat() const { return stat_; }
    // Between "Start" and the end: the window cannot be closed.
    bool Busy() const { return state_ == State::Armed || state_ == State::Sending || state_ == State::Settling; }

    // The window opened. False when nothing is loaded (the caller says
    // "Nothing loaded..." and closes); else types 1 and 2 show the
    // loaded-bytes text, type 0 keeps "---".
    bool Event_Open();
    // "Start": the warning, and Timer1 armed. Only while ready.
    void StartCom_Action();
    void Timer1_Action();
    // Begins the sending (what Timer1 does).
    void SendOS();
    void TimerSlice_Action();
    void TimerWait_Action();
    void TimerE_Action();

    // The sending so far: bytes handed to the output.
    qsizetype SentBytes() const { return next_; }

signals:
    void StatChanged(const QString& text);
    void StateChanged(OSUpdateSender::State state);

private:
    void setStat(const QString& text);
    void setState(State state);
    void sent();

    State state_ = State::Ready;
    QString stat_ = QStringLiteral("---");
    QByteArray bytes_;     // what is being sent
    qsizetype next_ = 0;   // the first byte not yet sent
    long long start_ = 0;  // the whole second in which the sending began
};
