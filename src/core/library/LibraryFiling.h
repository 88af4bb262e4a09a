#pragma once
// Filing a program into the library: what the library list does when a
// program is added to it, without the list (a received edit buffer is filed
// even while no window shows the library).

#include "core/program/MH_Program.h"

namespace LibraryFiling {

// Appends a 256-byte program block to the category of the library
// new_sup_module::PLIB (a category outside the library's 32 files it under
// "- Not Assigned -") and makes that category current. A block of any other
// size, or no library, files nothing. True when the block was filed.
bool Add_Program(const MH_Program::Block& block, long long category);

} // namespace LibraryFiling
