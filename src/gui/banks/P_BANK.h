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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    P_BANK();
};
