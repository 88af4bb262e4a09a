#pragma once
// The computer-keyboard note player: the letter keys play one octave from the
// base note, o and p move the base note by an octave, u and i the velocity by
// 5, and space silences every channel. A window that has the keyboard hands
// each typed character to PlayNoteON and each released key to PlayNoteOff.

#include <QString>
#include <array>

namespace Key_Play_Module {

// Set while the player has acted on a press of the key with that code and the
// key has not been released.
extern std::array<bool, 257> NOTE_KEY;

// Acts on a typed character (its first byte) and says whether it was one of
// the player's keys; other keys do nothing. A held key's repeats play nothing.
// An octave or velocity step shows its new value in the status pop-up.
bool PlayNoteON(const QString& key);
// The note-on of a note key, the key's mark, and the release poll started.
void Play_Key_Note_On(long long semitone, long long keyCode);
// The key with the code was released: when its press was acted on, its mark
// is cleared and a note key's note-off is sent; otherwise nothing happens.
void PlayNoteOff(long long keyCode);
// The note-off of the note the key's press started (the semitone in the
// current octave when none is known), at the current velocity.
void Play_Key_Note_Off(long long semitone, long long keyCode);
// The code of a player's key (its character's first byte), -1 for another.
long long KeyCode(const QString& key);

} // namespace Key_Play_Module
