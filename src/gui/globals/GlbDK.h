#pragma once
// The global settings window of the Vazur Avizoru (the Desktop, model value
// 37): ten global parameters, and three hidden controls that only received
// values set.

#include "globals/SingleGlobalsWindow.h"

class GlbDK final : public SingleGlobalsWindow<GlbDK> {
    Q_OBJECT
private:
    friend class SingleGlobalsWindow<GlbDK>;
    GlbDK();
    static const Form& form();
};
