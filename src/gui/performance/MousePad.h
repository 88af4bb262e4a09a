#pragma once
// The X-Y pad window: a small tool window that will host the X-Y pad. So far
// it is only the window; opening it for the first time sets
// New_Fun_Module::MousePad_ON, so that later openings only show it again.

#include <QWidget>

class MousePad : public QWidget {
    Q_OBJECT
public:
    // The one window, created (and shown) on first reference.
    static MousePad& instance();
    static bool exists();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing only hides the window.
    void closeEvent(QCloseEvent* event) override;
    // Typed keys play notes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    MousePad();
    // The open event: runs once, when the window is created.
    void Event_Open();
};
