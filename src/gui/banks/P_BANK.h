#pragma once
// The bank manager window: the bank view and the library view.

#include <QWidget>

class LIBWIN;
class OnLineClass;
class PRBK_cont;

class P_BANK : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static P_BANK& instance();
    static bool exists();
    // Connects the core's bank-manager view to this window, its lists and the
    // program-write dialog; each is still created on its first reference.
    static void InstallView();

    PRBK_cont* PRX = nullptr;
    LIBWIN* LIBW = nullptr;
    // The toolbar's on-line lamp.
    OnLineClass* STAT_OnLine = nullptr;

    // The view shown: 0 program banks, 1 library, 2 phantom banks; and the
    // one shown before the last switch.
    long long VIEW_TYPE = 0;
    long long mVIEW_TYPE = 0;
    // Switch the view; they neither show the window nor bring it to the front.
    // The phantom view keeps the panel of the view before it beside the
    // phantom panel, which comes with the phantom banks.
    void showBank();
    void showLib();
    void showPhan();
    void ResizeMe();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    P_BANK();
};
