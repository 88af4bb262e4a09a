#pragma once
// The bank manager window: below a fixed toolbar one of three views, the
// program banks (PRX), the library (LIBW) or the phantom banks (PCON), the
// phantom view keeping the view before it beside the phantom panel. Each view
// installs its own menu bar, whose items reach the window's handlers by their
// commands.

#include "menus/MenuCommand.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class BankManagerView;
class Kel_But;
class LIBWIN;
class OnLineClass;
class PRBK_cont;
class QMenuBar;
class QTimer;

class P_BANK : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static P_BANK& instance();
    static bool exists();
    // The core's bank-manager view on this window and its lists, each still
    // created on its first reference; GuiViews::InstallAll installs it.
    static BankManagerView& View();

    // The view's area, below the menu bar: what the layout calls the window.
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 740;
    static constexpr int MIN_SIZE = 600;

    PRBK_cont* PRX = nullptr;
    LIBWIN* LIBW = nullptr;
    // The phantom-bank panel, made with the window; the phantom view shows it.
    QWidget* PCON = nullptr;
    // The toolbar; its bottom edge is the top of every view.
    QWidget* ToolBarC = nullptr;
    // The toolbar's on-line lamp.
    OnLineClass* STAT_OnLine = nullptr;
    // Re-selects the current program on the instrument, once, 500 ms after
    // initialized programs have been written into a bank.
    QTimer* TimerSelCur = nullptr;

    // Hosts the phantom panel; it is parked until the phantom view shows it.
    void SetPhantomPanel(QWidget* panel);

    // The view shown: 0 program banks, 1 library, 2 phantom banks; and the
    // one shown before the last switch.
    long long VIEW_TYPE = 0;
    long long mVIEW_TYPE = 0;
    // Switch the view; they neither show the window nor bring it to the front.
    void showBank();
    void showLib();
    void showPhan();
    // Places and sizes the panels for the view.
    void ResizeMe();
    // Marks the current bank among the librarian view's bank buttons.
    void Update_Captions();
    // Scrolls the program's row into view in its bank's list of the bank
    // view and, for the current bank, in the librarian view's bank list.
    void ShowProgram(long long bank, long long program);
    // Files a copy of every program kept in the genetics pane's Top
    // Offspring, in list order, under the library's current category; the
    // library list then shows them. Top Offspring keeps its programs.
    void CopyFromTopToLib();
    void TimerSelCur_Action();
    // The window's Left and Top on the screen, as the phantom panel asks them.
    int PCON_getParentLeft() const;
    int PCON_getParentTop() const;

    // The view's area (the panels' parent).
    QWidget* Content() const { return content_; }

    // The handlers of the menu commands; the index is the item's for an item
    // of an item array (0 to 2 for "Bank A" to "Bank C"), -1 otherwise.
    using Handler = std::function<void(int index)>;
    static const std::map<MenuCommand, Handler>& MenuHandlers();
    // What the bank manager reaches of the menus, set in GuiViews::InstallAll.
    struct Installed {
        // Puts the bar of a view (0, 1, 2) into the window's menu bar; every
        // switch to a view calls it.
        std::function<void(QWidget& window, long long view)> MenuBars;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("MenuBars", MenuBars);
        }
    };
    static Installed& Hooks();
    // The menu bar the window shows.
    QMenuBar* MenuBar() const;

    // What the handlers need of the neighbouring lists and windows; each does
    // nothing until it is connected.
    struct Neighbours {
        // The librarian view's bank list: its selected rows in ascending
        // order, selecting exactly some rows, its function texts, its commands.
        std::function<std::vector<long long>()> SelectedBankRows;
        std::function<void(const std::vector<long long>&)> SetSelectedBankRows;
        std::function<QString(long long kind)> BankListFunctionString;
        std::function<void(long long kind)> BankListExecute;
        // The program lists' view mode (0 expanded, 1 name only, 2 names and category).
        std::function<void(long long mode)> ChangeListViewMode;
        std::function<void()> ShowSearch;
        // The phantom banks' menu operation of a phantom view command, with
        // the item's index.
        std::function<void(MenuCommand command, int index)> PhantomMenu;
        // The librarian view's bank button of a bank.
        std::function<Kel_But*(long long bank)> BankButton;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("SelectedBankRows", SelectedBankRows);
            f("SetSelectedBankRows", SetSelectedBankRows);
            f("BankListFunctionString", BankListFunctionString);
            f("BankListExecute", BankListExecute);
            f("ChangeListViewMode", ChangeListViewMode);
            f("ShowSearch", ShowSearch);
            f("PhantomMenu", PhantomMenu);
            f("BankButton", BankButton);
        }
    };
    static Neighbours& Neighbour();
    // The neighbours as the program connects them (the library view's bank
    // list, the search, the phantom menu); GuiViews::InstallAll sets them.
    static Neighbours ProgramNeighbours();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~P_BANK() override;

private:
    P_BANK();
    void installMenuBar(long long view);
    void Event_Activate();
    void Event_Deactivate();

    QWidget* content_ = nullptr;
    // Active until the window is first deactivated.
    bool active_ = true;
    // A press activated the window before the window system did: the
    // activation that follows has already run.
    bool activatedByPress_ = false;
};
