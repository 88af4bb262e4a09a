#pragma once

// The drag-and-drop coordinator DRAG_P is declared with the other single
// instances of the run.
#include "core/base/SingleInstances.h"
