#pragma once
// The global parameters of each model: what each global index means, the
// control of the global settings window that shows it, its values and the
// NRPN number it travels as. One table per model; the windows build their
// pop-ups from it and the display, send and receive routines read it.

#include <QStringList>
#include <array>

namespace PGlobals_Module {

// Global indices 0 to 50; the windows use 0 to 24.
constexpr int GLOBAL_COUNT = 51;

enum class GlobalControl {
    None,     // stored, never shown
    Slider,   // VS(i) with its value label Qsp(i)
    PopUp,    // qSc(i); the value is the row, counted from 0
    CheckBox, // qSk(i); ticked for 1 only
    Channel,  // the MIDI channel pop-up qSc(2): 0 all channels, 1-16
};

struct GlobalParameter {
    GlobalControl control = GlobalControl::None;
    // A pop-up's rows in order (the channel's included); row n is value n.
    QStringList rows;
    // The highest value the control can show: a slider's right end, a
    // pop-up's last row, 1 for a check box.
    long long maximum = 0;
    // A slider's value label shows the value minus this.
    long long offset = 0;
    // The NRPN a change from the user goes out as; -1: only stored.
    long long sendNrpn = -1;
    // The NRPN that sets it when received; -1: none does.
    long long receiveNrpn = -1;
    // Put into the window by the model's display routine (window opened, dump received).
    bool filled = false;
    // Put into the open window when a single value is received.
    bool shownOnReceive = false;
};

using GlobalTable = std::array<GlobalParameter, GLOBAL_COUNT>;

const GlobalTable& TableDK();
const GlobalTable& TableKB();
const GlobalTable& TableX4();
// The table of a model value; none for a value that is no model.
const GlobalTable* TableOf(long long model);

// The global index a received NRPN number stands for, per model; -1 for none.
long long GlobalIndexDK(long long nrpn);
long long GlobalIndexKB(long long nrpn);
long long GlobalIndexX4(long long nrpn);

// The highest NRPN number the received-parameter dispatch hands to the
// model's global routine (the lowest is 384); -1 for a value that is no model.
long long LastGlobalNrpn(long long model);

} // namespace PGlobals_Module
