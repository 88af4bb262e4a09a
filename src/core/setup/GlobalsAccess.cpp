#include "core/setup/GlobalsAccess.h"

namespace GlobalsAccess {

namespace {
Globals installed;
} // namespace

void Install(const Globals& globals)
{
    installed = globals;
}

void MAIN_ParameterMapDK(long long nrpn, long long value)
{
    if (installed.MAIN_ParameterMapDK)
        installed.MAIN_ParameterMapDK(nrpn, value);
}

void MAIN_ParameterMapKB(long long nrpn, long long value)
{
    if (installed.MAIN_ParameterMapKB)
        installed.MAIN_ParameterMapKB(nrpn, value);
}

void MAIN_ParameterMapX4(long long nrpn, long long value)
{
    if (installed.MAIN_ParameterMapX4)
        installed.MAIN_ParameterMapX4(nrpn, value);
}

long long LastGlobalNrpn(long long model)
{
    return installed.LastGlobalNrpn ? installed.LastGlobalNrpn(model) : -1;
}

void MAIN_ParameterDK(long long index, long long value)
{
    if (installed.MAIN_ParameterDK)
        installed.MAIN_ParameterDK(index, value);
}

void SetMidiChan(long long n)
{
    if (installed.SetMidiChan)
        installed.SetMidiChan(n);
}

} // namespace GlobalsAccess
