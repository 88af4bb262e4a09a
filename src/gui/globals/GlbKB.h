#pragma once
// The global settings window of the Viviz Izirodir (the Keyboard, model value
// 39): nineteen global parameters, a "Get" button, and a question before Local
// Control is switched off.

#include "globals/GlobalsWindow.h"

class GlbKB final : public GlobalsWindow {
    Q_OBJECT
public:
    // The one window: created, with its controls built afresh and the stored
    // values shown, on the first reference after it was last closed.
    static GlbKB& instance();
    // Whether an instance is open.
    static bool exists();

private:
    GlbKB();
    static const Form& form();
};
