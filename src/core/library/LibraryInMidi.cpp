/*
 * Fills two hooks of the MIDI receivers, so that a received edit buffer is filed in the library or
 * put in the copy buffer.
 */
#include "core/library/LibraryInMidi.h"

#include "core/base/Programs.h"
#include "core/library/LibraryFiling.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Receivers.h"
#include "core/program/MH_Program.h"

namespace new_sup_module {

void InstallInMidi()
{
    Receivers::Installed& hooks = Receivers::Hooks();
    hooks.EditToLibrary = [] {
        if (const ProgramRef& edit = Declaration_Module::EVL_EDIT)
            LibraryFiling::Add_Program(edit->Data, edit->Cat());
    };
    hooks.EditToCopyBuffer = [] {
        // The true empties the copy buffer first, so this program ends up alone in it.
        if (PLIB && Declaration_Module::EVL_EDIT)
            PLIB->copy_Add_OneProgram(*Declaration_Module::EVL_EDIT, true);
    };
}

} // namespace new_sup_module
