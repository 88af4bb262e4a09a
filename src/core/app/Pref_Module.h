#pragma once
// The editor-control preferences and their file "zuvprf.ini".

#include "core/app/ReadWrite.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace Pref_Module {

// 21 integers. Element 0: the signed step of one mouse-wheel notch (+1: scrolling
// down raises values, -1: scrolling up does; read from the file when it is 1 to
// 255 either way, else 1). Element 1: knob motion, 0 circular, 1 linear
// vertical, 2 linear vertical and horizontal (read as 0 when the file holds
// another). Elements 2 to 20 are kept as read.
extern std::array<long long, 21> Pref_Control;
// Lines 1 to 6 of the preference file (elements 0 to 5), carried through unchanged.
extern std::array<QByteArray, 21> PrefColor;

// Reads the preference file into the two arrays, or rewrites it from them.
void ReadWritePref(ReadWrite mode);

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetForTest();

} // namespace Pref_Module
