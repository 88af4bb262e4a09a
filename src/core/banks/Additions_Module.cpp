/*
 * Owns the drag coordinator, whose complete type its deletion needs.
 */
#include "core/banks/Additions_Module.h"

#include "core/banks/drag_Class_Prg.h"

namespace Additions_Module {

std::unique_ptr<drag_Class_Prg> DRAG_P;

} // namespace Additions_Module
