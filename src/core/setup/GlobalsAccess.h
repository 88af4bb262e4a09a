#pragma once
// How the setup reaches the global settings, which are built after it: the
// received-parameter dispatch hands received global NRPNs to them, and the
// channel selector stores or sends the channel through them. The global
// settings install these at start-up; until then a received global NRPN
// reaches nothing and the channel choice does nothing.

namespace GlobalsAccess {

struct Globals {
    // A received global NRPN of the model, stored and shown.
    void (*MAIN_ParameterMapDK)(long long nrpn, long long value) = nullptr;
    void (*MAIN_ParameterMapKB)(long long nrpn, long long value) = nullptr;
    void (*MAIN_ParameterMapX4)(long long nrpn, long long value) = nullptr;
    // The highest NRPN number that is the model's global; -1 for no model.
    long long (*LastGlobalNrpn)(long long model) = nullptr;
    // The Desktop's global of the index stored and sent.
    void (*MAIN_ParameterDK)(long long index, long long value) = nullptr;
    // The channel change of the Keyboard and x4.
    void (*SetMidiChan)(long long n) = nullptr;
};

void Install(const Globals& globals);

// Each calls what the global settings installed, or does nothing (the last
// global NRPN is then -1: no number is a global).
void MAIN_ParameterMapDK(long long nrpn, long long value);
void MAIN_ParameterMapKB(long long nrpn, long long value);
void MAIN_ParameterMapX4(long long nrpn, long long value);
long long LastGlobalNrpn(long long model);
void MAIN_ParameterDK(long long index, long long value);
void SetMidiChan(long long n);

} // namespace GlobalsAccess
