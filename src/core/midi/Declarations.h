#pragma once
// Program-wide flags and the system-exclusive header.

#include "core/base/Flags.h"

#include <QByteArray>
#include <array>

namespace Declarations {

// Set at start-up and true for the rest of the run.
extern bool MACX;
// While set, the MIDI monitor is fed every received packet and every
// edit-buffer dump built; false at start, and nothing sets it.
extern bool Debugon;
// A switch of the MIDI settings file, read and written back unchanged;
// nothing in this program acts on it.
extern bool XP_ON;

// The lines of the general settings file as last read, entries 0 to 100; the
// kept lines 0, 1 and 48 are written back from here.
extern std::array<QByteArray, 101> sss;

// Builds QHEAD for a model id.
QByteArray BuildHeader(long long model);

} // namespace Declarations
