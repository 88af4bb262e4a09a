#pragma once
// The outgoing-change module's state and routines; the selected model, the
// destination-menu variant and the zoom windows in use are program-wide facts
// of the ground floor.

#include "core/base/MenuVariant.h"
#include "core/base/Model.h"
#include "core/base/ZoomWindowsInUse.h"

namespace ModuleNew {
// The oscillator link ("Adj Osc 1+2"): oscillator 1 and 2 move together.
extern bool SYNCosc;
// The envelope link ("Adj  All Env"): a stage change is copied to all three envelopes.
extern bool SYNCenv;
// The section (1-10) the section zoom window was last opened on.
extern long long FlashTypeEA;

// How an outgoing change gets its value.
enum class ChangeKind : long long {
    Value = 1,  // the value is given
    PopUp = 99, // the user picks it in a value pop-up; the value given is the highest offered
};

// The single road of every outgoing parameter change. A pop-up change asks the
// user for the value first; any other kind gives the value. index is the
// parameter index 0-199, menuId the control's caption and value-menu id, nrpn
// the number the instrument receives the change under; flag is handed on to
// the link routines.
void SendParamChange(ChangeKind kind, long long index, long long menuId, long long nrpn,
                     long long value, bool flag);
// The same change for the Desktop's program layout, and for the Keyboard's
// (which the x4 shares). They differ only in menu ids and parameter indices.
void SendParamChangeDK(ChangeKind kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag);
void SendParamChangeKB(ChangeKind kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag);
// Clicks on a drawn label: nothing to do.
void SendChangeMessage(long long index, long long command, long long x, long long y);

// Linked editing. Each carries out the whole change (panels, edit buffer,
// NRPNs) for every parameter it moves; an index it does not link does nothing.
// Only the index and the value are read.
void SYNC_OSC_DK(long long index, long long menuId, long long nrpn, long long value, bool flag);
void SYNC_OSC_KB(long long index, long long menuId, long long nrpn, long long value, bool flag);
void SYNC_ENV_DK(long long index, long long menuId, long long nrpn, long long value, bool flag);
void SYNC_ENV_KB(long long index, long long menuId, long long nrpn, long long value, bool flag);

// The sequencer panel's "Reset" of track 0-3: all 16 steps to their highest
// value when the edit buffer holds them all at 0, else all to 0; each step is
// sent. Another track does nothing.
void ResetTrack(long long track);

// Stores the new model in the general settings file for the next start, asks
// for a restart and quits; the running program keeps its model and header.
void ChangeModel(long long model);

// A parameter value received from the instrument, by model: the views that
// show the parameter take it, then the edit buffer (a value above 255 is
// stored as 255; an index outside the program block changes nothing). Nothing
// is sent back, except that on the Keyboard and x4 a received switch-on of
// the sequencer or the arpeggiator switches the other off through the
// outgoing change, which transmits only while GONOT is clear. The x4 takes
// the Keyboard's steps.
void GetParamChangeDK(long long index, long long value);
void GetParamChangeKB(long long index, long long value);
void GetParamChangeX4(long long index, long long value);
// Whether a received value of the index reaches nothing beyond its own
// parameter's views and byte on the model, so that a later received value of
// the same index leaves no trace of it: all but the Keyboard's and x4's
// sequencer and arpeggiator switches, which switch each other off.
bool ReceivedChangeStaysLocal(long long model, long long index);

} // namespace ModuleNew
