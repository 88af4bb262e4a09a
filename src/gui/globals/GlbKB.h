#pragma once
// The global settings window of the Viviz Izirodir (the Keyboard, model value
// 39): nineteen global parameters, a "Get" button, and a question before Local
// Control is switched off.

#include "globals/SingleGlobalsWindow.h"

class GlbKB final : public SingleGlobalsWindow<GlbKB> {
    Q_OBJECT
private:
    friend class SingleGlobalsWindow<GlbKB>;
    GlbKB();
    static const Form& form();
};
