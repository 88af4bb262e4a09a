/*
 * Fills the setup's hook table with this module's functions, which the setup then reaches through
 * pointers.
 */
#include "core/globals/GlobalsInSetup.h"

#include "core/globals/GlobalTable.h"
#include "core/globals/PGlobals_Module.h"
#include "core/setup/GlobalsAccess.h"

namespace PGlobals_Module {

void InstallInSetup()
{
    GlobalsAccess::Installed& globals = GlobalsAccess::Hooks();
    globals.MAIN_ParameterMapDK = &MAIN_ParameterMapDK;
    globals.MAIN_ParameterMapKB = &MAIN_ParameterMapKB;
    globals.MAIN_ParameterMapX4 = &MAIN_ParameterMapX4;
    globals.LastGlobalNrpn = &LastGlobalNrpn;
    // Takes a global index, unlike the map routines above, which take an NRPN.
    globals.MAIN_ParameterDK = &MAIN_ParameterDK;
    globals.SetMidiChan = &SetMidiChan;
}

} // namespace PGlobals_Module
