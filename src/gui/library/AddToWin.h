#pragma once
// The small floating window that files a program into the library: its name,
// editable, and its category, chosen from a pop-up of the category names. It
// keeps its own copy of the program, so later edits do not reach it. OK puts
// the typed name (none typed keeps the old one) into the copy, files it under
// the chosen category, which becomes current, redisplays the library list and
// closes; Cancel closes with nothing filed. Closing ends the window: each
// opening starts afresh.

#include "core/program/MH_Program.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class AddToWin : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one.
    static AddToWin& instance();
    static bool exists();

    long long categX = 0;
    MH_Program ATL;
    long long TypeX = 0;

    QLabel* SText = nullptr;
    QLineEdit* EText = nullptr;
    QLabel* Categ1 = nullptr;
    QLabel* Categ = nullptr;
    QPushButton* PushButton1 = nullptr; // "Cancel"
    QPushButton* PushButton2 = nullptr; // "OK"

    // Prepares the window for a copy of the program and shows it centred.
    void AddToLib(const MH_Program& program);
    // The same, captioned for a snapshot.
    void AddToSnap(const MH_Program& program);
    // The category pop-up at the mouse: the categories with a name, in order.
    void PopCatAP();

    void PushButton1_Action();
    void PushButton2_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AddToWin();
    void prepare(const MH_Program& program, const QString& caption);
};
