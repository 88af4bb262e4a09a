#pragma once
// Filing a program into the library: what the library list does when a
// program is added to it, without the list (a received edit buffer is filed
// even while no window shows the library).

#include "core/program/MH_Program.h"

namespace LibraryFiling {

// Appends a 256-byte program block to the category of the library
// new_sup_module::PLIB (a category outside the library's 32 files it under
// "- Not Assigned -") and makes that category current, then raises the
// library's notice unless told not to. A block of any other size, or no
// library, files nothing. True when the block was filed.
bool Add_Program(const MH_Program::Block& block, long long category, bool notice = true);

// The library's readers of a whole file's content. Each takes only what it
// can read whole and otherwise changes nothing, so that the next may try.
// A bank file: exactly 128 whole program dumps of the selected model, back to
// back (ZOR_MIDI_Module::DumpInFile); each program files under its own
// category.
bool Add_Program_Bank(const QByteArray& content);
// One program: a 256-byte block, or one whole program dump of the selected
// model. It files under its own category, which becomes current.
bool Add_Program_Single(const QByteArray& content);

// Importing any file: a bank, a library file, one program or a system-
// exclusive collection, the first reader that takes it. A file that none
// takes (an empty one too) is reported once, and the library stays as it was;
// a cancelled sorting question is not reported. True when a reader took it.
bool Import_Data(const QByteArray& content);
// Loading a library file: a library file, else a system-exclusive collection,
// else one program; reported the same way. A library file cut short gives its
// whole records before the cut, and the user is told what is lost.
bool Load_Library(const QByteArray& content);

} // namespace LibraryFiling
