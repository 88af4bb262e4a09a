#pragma once
// The sound generator window: the genetics pane, which breeds offspring from
// two parent programs, or the morpher pane, which blends two programs, one at
// a time. So far it only holds the two panes' places and shows the one asked
// for under its title; the panes' insides come with the generators.

#include <QWidget>

class SndGen : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SndGen& instance();
    static bool exists();

    // The genetics pane and the morpher pane.
    QWidget* SndMut = nullptr;
    QWidget* MorpherC = nullptr;

    // Brings the window to the front with the genetics pane (false) or the
    // morpher pane (true), titled after it.
    void ShowGen(bool morpher);

protected:
    // Closing only hides the window.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SndGen();
};
