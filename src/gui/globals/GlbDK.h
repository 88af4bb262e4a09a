#pragma once
// The global settings window of the Vazur Avizoru (the Desktop, model value
// 37): ten global parameters, and three hidden controls that only received
// values set.

#include "globals/GlobalsWindow.h"

class GlbDK final : public GlobalsWindow {
    Q_OBJECT
public:
    // The one window: created, with its controls built afresh and the stored
    // values shown, on the first reference after it was last closed.
    static GlbDK& instance();
    // Whether an instance is open.
    static bool exists();

private:
    GlbDK();
    static const Form& form();
};
