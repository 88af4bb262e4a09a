#pragma once

#include "core/base/Notes.h"

namespace Key_Piano_Module {

// All Notes Off (controller 123, value 0) on each of the 16 MIDI channels.
void Set_Silence();

} // namespace Key_Piano_Module
