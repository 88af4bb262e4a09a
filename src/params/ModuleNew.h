#pragma once
// The selected instrument model and the outgoing-change module's state.

namespace ModuleNew {

constexpr long long MODEL_DESKTOP = 37;  // Vazur Avizoru
constexpr long long MODEL_KEYBOARD = 39; // Viviz Izirodir
constexpr long long MODEL_X4 = 41;       // Zazav e4

// The selected model as its system-exclusive device id; 0 until the settings are read.
extern long long ZUVOV_MODEL;
// Which destination-menu variant the outgoing change asked for last.
extern long long MenuFlag;

// The single road of every outgoing parameter change. kind 99 asks the user for
// the value in a value pop-up first (value is then the highest value offered);
// any other kind gives the value. index is the parameter index 0-199, menuId
// the control's caption and value-menu id, nrpn the number the instrument
// receives the change under; flag is handed on to the link routines.
void SendParamChange(long long kind, long long index, long long menuId, long long nrpn,
                     long long value, bool flag);

// Stores the new model, rebuilds the header, writes the settings, asks for a
// restart and quits.
void ChangeModel(long long model);

// A parameter value received from the instrument, by model: the edit buffer
// takes it (views follow), nothing is sent back.
void GetParamChangeDK(long long index, long long value);
void GetParamChangeKB(long long index, long long value);
void GetParamChangeX4(long long index, long long value);

} // namespace ModuleNew
