#pragma once
// The single instances held for the whole run. Each is created at start-up
// and defined by the subsystem that owns its class; readers that only pass
// them on need no more than these declarations.

#include <memory>

class Library_Class;
class PhantomClass;
class drag_Class_Prg;

namespace new_sup_module {
// The program library.
extern std::unique_ptr<Library_Class> PLIB;
} // namespace new_sup_module

namespace FileH {
// The phantom bank collection.
extern std::unique_ptr<PhantomClass> PhC;
} // namespace FileH

namespace Additions_Module {
// The drag-and-drop coordinator of the program lists.
extern std::unique_ptr<drag_Class_Prg> DRAG_P;
} // namespace Additions_Module
