#pragma once
// The computer-keyboard note player: the letter keys play notes on the
// instrument while one of the program's windows has the keyboard. Every
// window that lets the player have its keys hands each typed key here first
// and passes the key on only when the player did not take it.

#include <QString>

namespace Key_Play_Module {

// Acts on one typed key (its first character decides) and returns true when
// the key was one of the player's and is taken; false passes it on. Until the
// player's keys, release poll and status pop-up are built, no key is taken,
// so every window handles its keys as it would without the player.
bool PlayNoteON(const QString& key);

} // namespace Key_Play_Module
