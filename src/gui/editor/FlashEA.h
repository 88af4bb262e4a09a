#pragma once
// The section zoom window: a borderless tool window over the editor with a
// program panel of its own at factor 1, cut to one of the panel's ten
// sections. Its knobs, switches, graphs and LEDs work as the editor's do.
// While it is shown (Win_FlashEA) every value shown on the editor's program
// panel is shown here too; it hides when the editor becomes active again.

#include <QWidget>

class EditACon;

class FlashEA : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static FlashEA& instance();
    static bool exists();

    EditACon* EA = nullptr;

    // Cuts the window to section 1-10 and shows it; any other section does
    // nothing. The window keeps its place on the screen once it has one.
    void ShowMe(long long section);
    // Marks the whole window for repainting.
    void reDraw(bool erase);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FlashEA();
    bool placed_ = false;
};
