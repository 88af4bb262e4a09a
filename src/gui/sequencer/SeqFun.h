#pragma once
// The "Sequencer Functions" window: works on one track of the edit buffer's
// sequencer and a range of its steps. Four buttons choose the track, two
// sliders the range (shown selected on the editor's sequencer panel while the
// window is active), a list of chord patterns and a list of functions change
// the range, the "Move <>" slider rotates it, two arrows raise or lower it,
// "Undo" takes changes back and "Done" closes the window. Keys typed while it
// is active play notes. Closing destroys it; track and range outlive it.

#include "core/sequencer/Seq_Module.h"

#include "sequencer/SeqListBox.h"

#include <QWidget>
#include <array>
#include <functional>

class LittleArrows;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;

// A list of the window: 0x3D3D3D cells, white text, black on the selected
// row, dotted lines between rows. A click reaches onClick with its row (-1
// below the rows) before the list selects the row.
class SeqFunList : public SeqListBox {
    Q_OBJECT
public:
    explicit SeqFunList(QWidget* parent = nullptr);
    std::function<void(long long row)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class SeqFun : public QWidget {
    Q_OBJECT
public:
    // The one window, made (and shown) when none exists.
    static SeqFun& instance();
    static bool exists();

    // Controls, by the names and indices of the layout.
    std::array<QPushButton*, 4> SeqNu{};
    SeqFunList* List1 = nullptr; // chords
    SeqFunList* List2 = nullptr; // functions
    QLabel* Chords = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    std::array<QSlider*, 2> qSv{};
    std::array<QLabel*, 4> Qsp{}; // members 0, 1 and 3 (3 lies outside the window)
    QScrollBar* HSUD = nullptr;    // hidden, never used
    QLabel* StaticText4 = nullptr;
    LittleArrows* LittleArrows1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QSlider* qSM = nullptr;
    QPushButton* ButU = nullptr;
    QPushButton* ButD = nullptr;

    // The copy buffer of "Copy" and "Paste"; lives with the window.
    Seq_Module::Track CopyST{};
    // Set while the range handling itself resets qSM.
    bool GN = false;
    // The range's values when the current "Move <>" gesture began.
    Seq_Module::Track msVal{};

    // Handlers.
    void SeqNu_Click(long long track);
    void List1_CellClick(long long row);
    void List2_CellClick(long long row);
    void qSv_ValueChanged(int index);
    void qSM_ValueChanged();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void ButU_Action();
    void ButD_Action();
    void ApplyFunction(long long n);
    void ApplyChord(long long n);

    void Event_Activate();
    void Event_Deactivate();
    void Event_Close();
    bool Event_KeyDown(const QString& key);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SeqFun();
    ~SeqFun() override;
    void CreateControls();
    // Labels, the move slider's reach and the panel's marks for the range now held.
    void showRange();
    // The "Move <>" gesture: its snapshot and undo entry are taken when it
    // starts; any other write ends it.
    void beginMove(int startValue);
    void endMove();
    void selectSteps(long long track, long long first, long long last, bool on);

    bool opened_ = false;
    bool moving_ = false;
    int moveStart_ = 0;
    int lastMoveValue_ = 0;
};
