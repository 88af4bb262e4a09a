#include "banks/Additions_Module.h"

#include "banks/drag_Class_Prg.h"

namespace Additions_Module {

drag_Class_Prg* DRAG_P = nullptr;

} // namespace Additions_Module
