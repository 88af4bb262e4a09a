#pragma once
// The selected instrument model, as its system-exclusive device id: most
// model-dependent behaviour is chosen by it.

namespace ModuleNew {

constexpr long long MODEL_DESKTOP = 37;  // Vazur Avizoru
constexpr long long MODEL_KEYBOARD = 39; // Viviz Izirodir
constexpr long long MODEL_X4 = 41;       // Zazav e4

// The selected model as its system-exclusive device id; 0 until the settings are read.
extern long long ZUVOV_MODEL;

} // namespace ModuleNew
