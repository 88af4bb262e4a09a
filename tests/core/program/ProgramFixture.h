#pragma once
// The Resources folder the program tests read: a Desktop initial program of
// their own, a damaged Keyboard one, and a list-row background strip.

#include "support/Builders.h"

#include <QByteArray>
#include <QColor>

namespace ProgramFixture {

// Points the program at the fixture folder; call before any resource is read.
void useResources();

// The Desktop initial program in the fixture (256 bytes).
QByteArray desktopInitial();

// Colours of the background strip: its left 120 columns, the next 120, and
// the columns from 240 on, which a row never shows.
constexpr QRgb STRIP_LEFT = 0xFF203040;
constexpr QRgb STRIP_RIGHT = 0xFF304020;
constexpr QRgb STRIP_UNUSED = 0xFFFF00FF;

// A 300-byte program dump (bank, program) and a 298-byte edit-buffer dump
// of a block, for the given model.
using build::editDump;
using build::programDump;

// A 256-byte block whose byte i is (i * 3 + seed) mod 256, with a name.
inline QByteArray patterned(int seed, const QByteArray& name = "Patterned")
{
    return build::Block::pattern(seed, 3).name(name);
}

} // namespace ProgramFixture
