#pragma once
// The global settings window of the Viviz Izirodir (Keyboard). So far it is the window without
// its value controls: opening it tells the global settings it is open, each
// activation asks the instrument for its global dump, and closing it ends it
// (the next reference makes a new one).

#include <QDialog>

class GlbKB : public QDialog {
    Q_OBJECT
public:
    // The open window, or a new one.
    static GlbKB& instance();
    static bool exists();

    // Shows the window, or brings it to the front.
    void ShowMe();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    GlbKB();
    bool opened_ = false;
};
