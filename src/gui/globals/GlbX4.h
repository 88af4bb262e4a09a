#pragma once
// The global settings window of the Zazav e4 (model value 41, which the model
// selection never produces): the Keyboard's window enlarged, with the
// Arpeggiator Latch Mode, a Balance Tweak row outside the window's area and
// four hidden ones.

#include "globals/GlobalsWindow.h"

class GlbX4 final : public GlobalsWindow {
    Q_OBJECT
public:
    // The one window: created, with its controls built afresh and the stored
    // values shown, on the first reference after it was last closed.
    static GlbX4& instance();
    // Whether an instance is open.
    static bool exists();

private:
    GlbX4();
    static const Form& form();
};
