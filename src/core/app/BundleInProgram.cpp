/*
 * Hands the program model the addresses of item functions, not their results, so installing them
 * reads no file by itself.
 */
#include "core/app/BundleInProgram.h"

#include "core/app/BundleItems.h"
#include "core/program/MH_Program.h"

namespace BundleItems {

void InstallInProgram()
{
    MH_Program::Bundle& bundle = MH_Program::Hooks();
    bundle.InitialProgramDK = &InitialProgramDK;
    bundle.InitialProgramKB = &InitialProgramKB;
    bundle.Strip = &ZuLCD_2;
    bundle.SmallStrip = &ZuLCD_sm;
    bundle.SendArrow = &SendPh_up;
}

} // namespace BundleItems
