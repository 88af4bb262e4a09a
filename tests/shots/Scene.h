#pragma once
// The fixed state every picture is taken in: the program started on a model
// in a private folder, its banks, library, phantom collection and snapshots
// filled with recognisable programs, a current bank and program, and a
// simulated instrument that holds the same programs, so that whatever it
// answers leaves the state as it was.

#include "support/SimulatedInstrument.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace Scene {

// The generators' random source starts here in every run.
constexpr unsigned long long RANDOM_SEED = 20240611;

// The current program.
constexpr long long CURRENT_BANK = 1;
constexpr long long CURRENT_PROGRAM = 17;

// The library category on show, which holds more records than its list shows.
constexpr long long LONG_CATEGORY = 1;

// Starts the program on the model (37 or 39) as a stored choice would, and
// puts the state in place. False when the start failed.
bool Start(long long model);

// The instrument connected to the program.
SimulatedInstrument& Instrument();

// The recognisable name of a bank slot ("Glass Bell A017").
QByteArray ProgramName(long long bank, long long program);

// Lets go of the instrument.
void Finish();

} // namespace Scene
