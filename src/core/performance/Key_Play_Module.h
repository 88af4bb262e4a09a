#pragma once
// The computer-keyboard note player: a note key sends its note-on, marks the
// key and starts the release poll of the MIDI setup window, which sends the
// note-off once the key is up.

#include <QString>
#include <array>

namespace Key_Play_Module {

// Set while the player's note (or step key) of that key code is held; the
// release poll clears it when it sees the key up. Key codes 0-256.
extern std::array<bool, 257> NOTE_KEY;

// The semitone (0-11) of a note key's code, or -1 for any other code.
int SemitoneOf(long long keyCode);

// Sends the note-on of the semitone above the base note (at most 127) on the
// program's channel at the player's velocity, marks the key and starts the
// release poll.
void Play_Key_Note_On(long long semitone, long long keyCode);
// The release poll found the key up: clears its mark and, for a note key,
// sends its note-off.
void PlayNoteOff(long long keyCode);
// Sends the note-off of the semitone above the base note in force now.
void Play_Key_Note_Off(long long semitone, long long keyCode);

// Acts on one typed key (its first character decides) and returns true when
// the key was one of the player's and is taken; false passes it on. Until the
// player's key handling and status pop-up are built, no key is taken, so every
// window handles its keys as it would without the player.
bool PlayNoteON(const QString& key);

} // namespace Key_Play_Module
