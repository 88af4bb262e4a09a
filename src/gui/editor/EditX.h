#pragma once
// The sound editor, the program's main window: a strip along the top with
// the toolbar, the status line and the on-line lamp; below it the program
// panel or the sequencer panel, zoomed with the window's width; on every
// model but the Desktop two wood side panels framing them. It runs the three
// timers that keep the screen in step with the instrument: the edit-buffer
// request after each activation, the reply watchdog of transfer requests and
// the on-line timer that repaints the lamps. Closing it quits after the exit
// question.

#include "core/base/EditorCommandsView.h"

#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class EditACon;
class KelBut;
class KelLabel;
class OnLineClass;
class QTimer;
class SeqAE;
class WoodClass;

class EditX : public QMainWindow {
    Q_OBJECT
public:
    // The one editor window, created on first reference (hidden: the splash
    // shows it).
    static EditX& instance();
    static bool exists();

    // The windows above the editor that it reaches, set in
    // GuiViews::InstallAll (one not set: that step is left out).
    struct Installed {
        // The bank manager's on-line lamp, repainted with the editor's while
        // the bank manager is open.
        std::function<void()> ShowBankOnLine;
        // Every window on screen closed, each through its own close
        // handling, as the run ends with the editor.
        std::function<void()> CloseEveryWindow;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("ShowBankOnLine", ShowBankOnLine);
            f("CloseEveryWindow", CloseEveryWindow);
        }
    };
    static Installed& Hooks();

    // Which panel is shown in full.
    PanelMode Panel_Mode = PanelMode::Program;
    // The panels' factor against the designed content width (1150, or 1216
    // with the wood side panels).
    float ScaleWN = 1.0f;

    // Everything below the menu bar, in window coordinates of the design.
    QWidget* Content = nullptr;

    // Controls, in their creation (stacking) order.
    QTimer* Timer1 = nullptr;      // 100 ms after an activation: request the edit buffer
    SeqAE* SQ = nullptr;
    // The toolbar's button set, by index (members 0, 1, 2, 6-10 and 13).
    std::array<KelBut*, 14> TBar{};
    KelBut* TBar_WRITE = nullptr;
    KelBut* TBar_BANK = nullptr;
    KelBut* TBar_SEQ = nullptr;
    EditACon* EA = nullptr;
    KelLabel* StatLab = nullptr;
    WoodClass* WoodL = nullptr;
    WoodClass* WoodR = nullptr;
    QTimer* TimerED = nullptr;     // the reply watchdog of transfer requests
    QTimer* TimerONLINE = nullptr; // 500 ms after a request: repaint the lamps
    OnLineClass* STAT_OnLine = nullptr;

    // Shows the other panel (EditXCommands.cpp).
    void SwitchPanels();
    // Places the shown toolbar buttons: as designed where the window is wide
    // enough for them, otherwise narrower in proportion, so that every one is
    // whole inside the window with its caption drawn narrower.
    void FitToolbar();
    // Places the panels and builds the toolbar.
    void Constuct();
    // No NRPN number received yet.
    void Initialize();
    // What a whole program shown changed is repainted.
    void reDraw(bool erase);

    // A zoom window opened by a click on the editor while another window was
    // active: the activation that the same click brings is not the user's
    // return to the editor, so it leaves the zoom windows shown. Should no
    // activation come within a second, the next one hides them as usual.
    void SpareZoomWindowsOnNextActivation();

    void TBar_BANK_Changed();
    void TBar_SEQ_Changed();
    void StatLab_Open();
    void Timer1_Action();
    void TimerONLINE_Action();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The first time the window opens it shows the edit buffer.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~EditX() override;

private:
    EditX();
    // The open event: colours, factor, toolbar, model menu, wood panels,
    // and the edit buffer shown.
    void Event_Open();
    KelBut* newButton();

    // The ground below the toolbar strip, under the panels: where the window
    // is taller than the panels, it continues them instead of the strip's colour.
    QWidget* backdrop_ = nullptr;
    // The toolbar buttons' designed places, in the order they stand.
    std::vector<std::pair<KelBut*, QRect>> toolbarDesign_;
    bool shown_ = false;
    bool spareZoomWindows_ = false;
    QTimer* spareZoomWindowsTimer_ = nullptr;
};
