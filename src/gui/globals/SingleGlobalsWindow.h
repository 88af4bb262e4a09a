#pragma once
// The single-instance handling that the three global settings windows share:
// each model's window exists at most once, and a closed one is replaced by a
// fresh one on the next reference.

#include "globals/GlobalsWindow.h"

#include <QPointer>

// W derives from SingleGlobalsWindow<W> and makes it a friend, so that only
// instance() creates it.
template <class W>
class SingleGlobalsWindow : public GlobalsWindow {
public:
    // The one window: created, with its controls built afresh and the stored
    // values shown, on the first reference after it was last closed.
    static W& instance()
    {
        if (!slot() || slot()->Closed()) {
            slot() = new W;
            slot()->Event_Open();
        }
        return *slot();
    }
    // Whether an instance is open.
    static bool exists() { return slot() && !slot()->Closed(); }

protected:
    using GlobalsWindow::GlobalsWindow;

private:
    static QPointer<W>& slot()
    {
        static QPointer<W> window;
        return window;
    }
};
