#pragma once
// The virtual piano: a floating tool window in which the user plays notes on
// a drawn keyboard, bends the pitch and modulates with two wheels, and picks
// the global MIDI channel, the note velocity and the keyboard's octave with
// one shared slider. Everything goes out at once on the global channel. The
// keys of the notes received on that channel light up, also while the window
// is hidden. Keys typed while it has the focus go to the note player.

#include <QWidget>

#include <functional>

class PianoView;

class GrandPiano_Class;
class ParameterP;
class QLabel;
class QSlider;

class VPiano : public QWidget {
    Q_OBJECT
public:
    // The one window, created (hidden) on first reference.
    static VPiano& instance();
    static bool exists();
    // The core's piano view on this window, which is still created on the core's
    // first reference to it; GuiViews::InstallAll installs it.
    static PianoView& View();
    // What the piano reaches of the windows above it, set in
    // GuiViews::InstallAll.
    struct Installed {
        // Opens the transparency pop-up for a window under its number, its
        // top left at the screen position (not set: nothing opens).
        std::function<void(QWidget* window, long long index, const QPoint& at)> ShowTransparency;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("ShowTransparency", ShowTransparency);
        }
    };
    static Installed& Hooks();

    // Semitones added to a key number to give its note: 12 x the octave chosen.
    long long Transp = 36;
    // What the shared slider sets: 0 nothing, 1 channel, 2 velocity, 3 octave.
    long long Adj = 0;

    ParameterP* WheelC11 = nullptr;
    ParameterP* ModC11 = nullptr;
    GrandPiano_Class* GrandP = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* LabVol = nullptr;
    QLabel* LabOct = nullptr;
    QLabel* CTrans = nullptr;
    QSlider* Slid = nullptr;
    QLabel* Stat = nullptr;

    // A received note's key lit or unlit; nothing is sent. A note whose key
    // lies outside the keyboard lights nothing.
    void NoteON(long long note);
    void NoteOFF(long long note);
    bool KeyDown(long long key) const;

    // The note-on of the note at the velocity; nothing above note 127.
    void FirePiano(long long note, long long velocity);
    // Lays the controls out for the window's width.
    void ResizeMe();
    // A click on the channel, velocity or octave label: the slider opens for it.
    void LabelClicked(QLabel* label);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~VPiano() override;

private:
    VPiano();
    void GrandP_Key_ON(long long key);
    void GrandP_Key_OFF(long long key);
    void Slid_ValueChanged(int value);
    // The channel and velocity labels show the values the whole program shares.
    void ShowValues();
    void Event_Activate();
};
