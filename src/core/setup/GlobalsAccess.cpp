/*
 * Forwards the setup's calls to callbacks kept in one shared table, testing each first because
 * calling an empty std::function throws.
 */
#include "core/setup/GlobalsAccess.h"

namespace GlobalsAccess {

Installed& Hooks()
{
    // Built on first use, so installing does not depend on the order in which files' statics are
    // initialised.
    static Installed installed;
    return installed;
}

void MAIN_ParameterMapDK(long long nrpn, long long value)
{
    if (Hooks().MAIN_ParameterMapDK)
        Hooks().MAIN_ParameterMapDK(nrpn, value);
}

void MAIN_ParameterMapKB(long long nrpn, long long value)
{
    if (Hooks().MAIN_ParameterMapKB)
        Hooks().MAIN_ParameterMapKB(nrpn, value);
}

void MAIN_ParameterMapX4(long long nrpn, long long value)
{
    if (Hooks().MAIN_ParameterMapX4)
        Hooks().MAIN_ParameterMapX4(nrpn, value);
}

long long LastGlobalNrpn(long long model)
{
    // A plain pointer, null until installed; -1 lies below every NRPN number.
    return Hooks().LastGlobalNrpn ? Hooks().LastGlobalNrpn(model) : -1;
}

void MAIN_ParameterDK(long long index, long long value)
{
    if (Hooks().MAIN_ParameterDK)
        Hooks().MAIN_ParameterDK(index, value);
}

void SetMidiChan(long long n)
{
    if (Hooks().SetMidiChan)
        Hooks().SetMidiChan(n);
}

} // namespace GlobalsAccess
