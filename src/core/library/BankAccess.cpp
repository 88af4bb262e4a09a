/*
 * Forwards each library call to the function installed in one shared table, and drops the call
 * silently while that entry is still empty.
 */
#include "core/library/BankAccess.h"

namespace BankAccess {

Installed& Hooks()
{
    // Built on the first call, so code running during another source file's static initialisation
    // can already install or call members.
    static Installed installed;
    return installed;
}

void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower)
{
    if (Hooks().EXE_PasteToProgramBank)
        Hooks().EXE_PasteToProgramBank(bank, first, last, upper, lower);
}

void EXE_WriteProgramsFromLib(long long bank, long long first, long long last, long long category,
                              const QString& upper, const QString& lower, const QList<long long>& items)
{
    if (Hooks().EXE_WriteProgramsFromLib)
        Hooks().EXE_WriteProgramsFromLib(bank, first, last, category, upper, lower, items);
}

void Display_Banks()
{
    if (Hooks().Display_Banks)
        Hooks().Display_Banks();
}

void ShowReception()
{
    if (Hooks().ShowReception)
        Hooks().ShowReception();
}

} // namespace BankAccess
