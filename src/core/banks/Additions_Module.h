#pragma once

#include <memory>

class drag_Class_Prg;

namespace Additions_Module {

// The drag-and-drop coordinator of the program lists, one for the whole run.
extern std::unique_ptr<drag_Class_Prg> DRAG_P;

} // namespace Additions_Module
