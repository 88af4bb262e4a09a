/*
 * Fills the library's hook table with the bank functions, so that the library can call them
 * without including their headers.
 */
#include "core/banks/BanksInLibrary.h"

#include "core/banks/BankReception.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/library/BankAccess.h"

namespace Bank_Module {

void InstallInLibrary()
{
    BankAccess::Installed& banks = BankAccess::Hooks();
    banks.EXE_PasteToProgramBank = &NewLibrary_Module1::EXE_PasteToProgramBank;
    banks.EXE_WriteProgramsFromLib = &NewLibrary_Module1::EXE_WriteProgramsFromLib;
    banks.Display_Banks = &Display_Banks;
    // The reception is looked up at each call, not at installation.
    banks.ShowReception = [] { BankReception::instance().Show(); };
}

} // namespace Bank_Module
