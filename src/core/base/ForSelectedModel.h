#pragma once
// The choice between a model's two layouts, made where a routine exists in a
// Desktop and a Keyboard form.

#include "core/base/Model.h"

namespace ModuleNew {

// Runs the Desktop's form on the Desktop, the Keyboard's on the Keyboard and
// on the x4 (which shares its layout), and neither while no known model is
// selected.
template <class DesktopForm, class KeyboardForm>
void ForSelectedModel(DesktopForm&& desktop, KeyboardForm&& keyboard)
{
    switch (ZUVOV_MODEL) {
    case MODEL_DESKTOP:
        desktop();
        break;
    case MODEL_KEYBOARD:
    case MODEL_X4:
        keyboard();
        break;
    default:
        break;
    }
}

} // namespace ModuleNew
