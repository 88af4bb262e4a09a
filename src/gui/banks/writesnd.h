#pragma once
// The program-write dialog: writes the edit buffer to a bank slot or a
// phantom-bank slot.

#include <QDialog>

class writesnd : public QDialog {
    Q_OBJECT
public:
    // The one dialog, created on first reference.
    static writesnd& instance();

    void ShowMe();

private:
    writesnd();
};
