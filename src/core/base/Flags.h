#pragma once
// Program-wide flags: received data being applied, the system-exclusive
// header of the selected model, and whether the instrument is on line.

#include <QByteArray>

namespace Declarations {

// Set while received data is being applied: nothing is transmitted meanwhile.
extern bool GONOT;
// F0 01 <model id>: the start of every dump and request the program builds.
extern QByteArray QHEAD;

// Sets GONOT for its lifetime and clears it on every exit, exceptions included.
class GonotGuard {
public:
    GonotGuard() { GONOT = true; }
    ~GonotGuard() { GONOT = false; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;
};

} // namespace Declarations

namespace on_line_module {

// Whether the instrument has answered since the last edit-buffer or global
// request; the on-line lamps show it.
extern bool ON_LINE;

} // namespace on_line_module
