#pragma once
// Program-wide flags and the system-exclusive header.

#include <QByteArray>
#include <array>

namespace Declarations {

// Set while received data is being applied: nothing is transmitted meanwhile.
extern bool GONOT;
// F0 01 <model id>: the start of every dump and request the program builds.
extern QByteArray QHEAD;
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

// Sets GONOT for its lifetime and clears it on every exit, exceptions included.
class GonotGuard {
public:
    GonotGuard() { GONOT = true; }
    ~GonotGuard() { GONOT = false; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;
};

} // namespace Declarations
