#pragma once
// What the two zoom windows (FlashEA, FlashSQ) share: a borderless tool window
// over the editor with a panel of its own, cut to one part of that panel. The
// window is flagged while it is shown, every typed key goes to the note
// player, and what the panel leaves uncovered is the dark background.

#include <QWidget>

class ZoomWindow : public QWidget {
    Q_OBJECT
protected:
    // shownFlag is the program-wide flag that says the window is shown.
    explicit ZoomWindow(bool& shownFlag);

    // Titles the window, moves its panel so that the part to show starts at
    // the window's corner, cuts the window to that part's size and shows it.
    void showPart(const QString& title, QWidget& panel, QPoint panelAt, QSize size);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool& shown_;
    bool placed_ = false;
};

// The one zoom window of type W, created hidden on first reference. W derives
// from SingleZoomWindow<W> and makes it a friend, so that only instance()
// creates it.
template <class W>
class SingleZoomWindow : public ZoomWindow {
public:
    static W& instance()
    {
        if (!slot())
            slot() = new W;
        return *slot();
    }
    static bool exists() { return slot() != nullptr; }

protected:
    using ZoomWindow::ZoomWindow;
    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~SingleZoomWindow() override
    {
        if (slot() && static_cast<SingleZoomWindow*>(slot()) == this)
            slot() = nullptr;
    }

private:
    static W*& slot()
    {
        static W* window = nullptr;
        return window;
    }
};
