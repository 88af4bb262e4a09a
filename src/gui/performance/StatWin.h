#pragma once
// The status pop-up of the typed-note player: a small floating window that
// shows a new octave or velocity and closes itself one second after the last
// step. Keys typed while it is in front go on playing.

#include <QWidget>

class StatusPopupView;

class QLabel;
class QTimer;

class StatWin : public QWidget {
    Q_OBJECT
public:
    // The open pop-up, or a new one (centred on the screen, its second running).
    static StatWin& instance();
    static bool exists();
    // The note player's status on the pop-up; GuiViews::InstallAll installs it.
    static StatusPopupView& View();

    QLabel* Stat = nullptr;
    QTimer* Timer1 = nullptr;

    // Text set, the second started anew, the pop-up shown in front.
    void ShowStatus(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    StatWin();
    ~StatWin() override;
};
