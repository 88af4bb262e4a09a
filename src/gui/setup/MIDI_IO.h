#pragma once
// The MIDI setup window "MIDI Setup": the instrument's input and output ports
// (ports view), the master keyboard's input with its two options (controller
// view), the global MIDI channel, and on the status line whether the
// instrument answers. It also carries the note player's note-off poll.
//
// One instance, created hidden on first reference (the core reaches it
// through SetupView: a poll, the status texts, the channel, the note poll);
// MIDI_Module::Show_MIDI_Setup shows it. Closing it discards the instance,
// and the next reference creates a fresh one, in the ports view.

#include <QWidget>

class SetupView;

class MChannelClass;
class MSButton;
class MidiListClass;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class msCheckClass;

class MIDI_IO : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static MIDI_IO& instance();
    static bool exists();
    // The core's setup view on this window, which is itself created on the core's
    // first reference to it; GuiViews::InstallAll installs it.
    static SetupView& View();
    ~MIDI_IO() override;

    static constexpr int WIDTH = 612;
    static constexpr int HEIGHT = 326;
    static constexpr QRgb BACKGROUND = 0xFF414141;
    static constexpr QRgb OFF_LINE = 0xFFFF5959;
    static inline const QString NOT_CONNECTED = QStringLiteral("Not Connected");

    // The form's controls, in the order it creates them.
    QPushButton* Welcl = nullptr; // "OK"
    QPushButton* Gtt = nullptr;   // "Poll"
    QLabel* StatC = nullptr;      // the status line
    QCheckBox* CheckMS = nullptr; // these three lie outside the window
    QCheckBox* RealCheck = nullptr;
    QCheckBox* SysChk = nullptr;
    QLabel* StatVIP = nullptr;
    QLabel* StaticText2 = nullptr;
    MidiListClass* cbk = nullptr; // master-keyboard input
    MidiListClass* cbi = nullptr; // instrument input
    MidiListClass* Cbo = nullptr; // output
    QLabel* ChKbd_LB = nullptr;
    QLabel* MIDIClock1_LB = nullptr;
    msCheckClass* ChKbd = nullptr;
    msCheckClass* MIDIClock1 = nullptr;
    MSButton* MSButton1 = nullptr;
    MSButton* MSButton2 = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    QLabel* cbk_LB = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* mSChanCap = nullptr;
    MSButton* MSButton3 = nullptr;

    // 10 ms, off until the note player starts it: the note-off poll.
    QTimer* TimerNote = nullptr;
    // 500 ms, repeating from creation: the status line's blinking while off
    // line and the device watch meanwhile.
    QTimer* TimerConn = nullptr;
    // 500 ms, repeating while the window is shown and the status line is on
    // line: a device plugged in or out is noticed then too.
    QTimer* TimerWatch = nullptr;

    // Lays the window out for view 0 (ports) or 1 (controller); any other
    // number leaves only the controls of both views.
    void SetViews(long long view);
    // Lists the devices again, fills the three lists, shows the instrument's
    // input and output rows selected and polls.
    void DisplayDevices();
    // The status line says "Not Connected", bold, in red, and blinks.
    void SetOffLine();
    // The status line shows its text steadily, white.
    void SetOnLine();

    void Welcl_Action();
    void Gtt_Action();
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void ChKbd_Clicked();
    void MIDIClock1_Clicked();
    void MChannel_Changed(long long n);
    void TimerConn_Action();
    void TimerNote_Action();
    void TimerWatch_Action();
    // The window came to the front (also when first shown).
    void Event_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MIDI_IO();
    void Event_Open();
    void setStatusStyle(QRgb colour, bool bold);
};
