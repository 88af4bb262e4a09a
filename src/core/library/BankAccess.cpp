#include "core/library/BankAccess.h"

namespace BankAccess {

namespace {
Banks installed;
} // namespace

void Install(const Banks& banks)
{
    installed = banks;
}

void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower)
{
    if (installed.EXE_PasteToProgramBank)
        installed.EXE_PasteToProgramBank(bank, first, last, upper, lower);
}

void EXE_WriteProgramsFromLib(long long bank, long long first, long long last, long long category,
                              const QString& upper, const QString& lower, const QList<long long>& items)
{
    if (installed.EXE_WriteProgramsFromLib)
        installed.EXE_WriteProgramsFromLib(bank, first, last, category, upper, lower, items);
}

void Display_Banks()
{
    if (installed.Display_Banks)
        installed.Display_Banks();
}

void ShowReception()
{
    if (installed.ShowReception)
        installed.ShowReception();
}

} // namespace BankAccess
