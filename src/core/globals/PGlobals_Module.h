#pragma once
// The instrument's global settings as the program mirrors them: the global
// parameter block, the global dump, the display in the global settings
// window, sending a changed global and applying a received one, and the MIDI
// channel change of the Keyboard and x4.
//
// The global index addresses at once an element of MAIN_PAR, the value's
// place in the global dump and the window's control that shows it.

#include "core/globals/GlobalTable.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

namespace Declaration_Module {

// Set from a global settings window's open event to its close event. Values
// reach the window only while it is set, so a value received while no window
// is open is only stored and creates no window.
extern bool Win_Main;

} // namespace Declaration_Module

namespace PGlobals_Module {

// One value per global index, as the instrument encodes it (no offset: the
// transpose is 0-24). Kept for the run, never saved; all 0 at start.
extern std::array<long long, GLOBAL_COUNT> MAIN_PAR;

// ---- Global dump (opcode 0F) ----

// The values a global dump carries for the selected model: exactly 39 bytes
// with 17 values for the Desktop, 47 with 21 for the Keyboard and x4, the
// model's own device id at offset 2, every payload byte a nibble (0-0F) and
// no status byte between its first and last. Anything else gives none.
std::optional<std::vector<long long>> DecodeGlobalDump(const QByteArray& message, long long model);

// A received global dump, F0 to F7: stores its values in MAIN_PAR and shows
// them through the selected model's display routine. A dump that is not the
// selected model's whole and valid dump is ignored whole.
void Main_Dump(const QByteArray& message);

// ---- Display ----

// Put MAIN_PAR into the model's window, in ascending index order. Each does
// nothing unless GONOT and Win_Main are both set. Showing the channel
// (index 2) also sets the program's channel Key_Piano_Module::MIDI_CH and,
// while the MIDI setup window is open, its channel selector.
void Display_MainDK();
void Display_MainKB();
void Display_MainX4();

// ---- Send and receive ----

// Apply one global by index: store it; if GONOT is set (a received value),
// show it in the open window and send nothing; otherwise (the user's change)
// send it as the model's NRPN, if the index has one.
void MAIN_ParameterDK(long long index, long long value);
void MAIN_ParameterKB(long long index, long long value);
void MAIN_ParameterX4(long long index, long long value);

// A received global NRPN (called with GONOT set): mapped back to its index,
// stored and shown in the open window; a number without an index is ignored.
// Never sends.
void MAIN_ParameterMapDK(long long nrpn, long long value);
void MAIN_ParameterMapKB(long long nrpn, long long value);
void MAIN_ParameterMapX4(long long nrpn, long long value);

// The channel change of the Keyboard and x4 (n: 0 all channels, 1-16): the
// program's channel follows at once, and the instrument is told by NRPN 386
// on the old channel and the value again on every channel. Any other n is
// ignored.
void SetMidiChan(long long n);

// ---- What the global settings windows call ----

// The open event: Win_Main set, the model's display routine run with GONOT
// set, GONOT cleared.
void WindowOpened();
// The close event: Win_Main cleared.
void WindowClosed();
// The activation and the "Get" button: requests the global dump.
void RequestDump();
// A value control changed by the user (slider position, pop-up row, check box
// 1 or 0), routed as the selected model's window routes it: the channel
// pop-up of the Keyboard and x4 to SetMidiChan, everything else to the
// model's MAIN_Parameter routine. Nothing while GONOT is set or for a
// negative value (a pop-up with no row).
void UserChange(long long index, long long value);

} // namespace PGlobals_Module
