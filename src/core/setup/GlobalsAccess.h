#pragma once
// How the setup reaches the global settings, which are built after it: the
// received-parameter dispatch hands received global NRPNs to them, and the
// channel selector stores or sends the channel through them. The global
// settings' members, set in Startup::ConnectSubsystems; until then a received
// global NRPN reaches nothing and the channel choice does nothing.

#include <functional>

namespace GlobalsAccess {

struct Installed {
    // A received global NRPN of the model, stored and shown.
    std::function<void(long long nrpn, long long value)> MAIN_ParameterMapDK;
    std::function<void(long long nrpn, long long value)> MAIN_ParameterMapKB;
    std::function<void(long long nrpn, long long value)> MAIN_ParameterMapX4;
    // The highest NRPN number that is the model's global; -1 for no model.
    long long (*LastGlobalNrpn)(long long model) = nullptr;
    // The Desktop's global of the index stored and sent.
    std::function<void(long long index, long long value)> MAIN_ParameterDK;
    // The channel change of the Keyboard and x4.
    std::function<void(long long n)> SetMidiChan;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("MAIN_ParameterMapDK", MAIN_ParameterMapDK);
        f("MAIN_ParameterMapKB", MAIN_ParameterMapKB);
        f("MAIN_ParameterMapX4", MAIN_ParameterMapX4);
        f("LastGlobalNrpn", LastGlobalNrpn);
        f("MAIN_ParameterDK", MAIN_ParameterDK);
        f("SetMidiChan", SetMidiChan);
    }
};

// What the global settings installed.
Installed& Hooks();

// Each calls what the global settings installed, or does nothing (the last
// global NRPN is then -1: no number is a global).
void MAIN_ParameterMapDK(long long nrpn, long long value);
void MAIN_ParameterMapKB(long long nrpn, long long value);
void MAIN_ParameterMapX4(long long nrpn, long long value);
long long LastGlobalNrpn(long long model);
void MAIN_ParameterDK(long long index, long long value);
void SetMidiChan(long long n);

} // namespace GlobalsAccess
