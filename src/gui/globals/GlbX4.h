#pragma once
// The global settings window of the Zazav e4 (model value 41, which the model
// selection never produces): the Keyboard's window enlarged, with the
// Arpeggiator Latch Mode, a Balance Tweak row outside the window's area and
// four hidden ones.

#include "globals/SingleGlobalsWindow.h"

class GlbX4 final : public SingleGlobalsWindow<GlbX4> {
    Q_OBJECT
private:
    friend class SingleGlobalsWindow<GlbX4>;
    GlbX4();
    static const Form& form();
};
