#pragma once
// The section zoom window: a borderless tool window over the editor with a
// program panel of its own at factor 1, cut to one of the panel's ten
// sections. Its knobs, switches, graphs and LEDs work as the editor's do.
// While it is shown (Win_FlashEA) every value shown on the editor's program
// panel is shown here too; it hides when the editor becomes active again.

#include "editor/ZoomWindow.h"

class EditACon;

class FlashEA : public SingleZoomWindow<FlashEA> {
    Q_OBJECT
public:
    EditACon* EA = nullptr;

    // Cuts the window to section 1-10 and shows it; any other section does
    // nothing. The window keeps its place on the screen once it has one.
    void ShowMe(long long section);
    // Marks the whole window for repainting.
    void reDraw(bool erase);

private:
    friend class SingleZoomWindow<FlashEA>;
    FlashEA();
};
