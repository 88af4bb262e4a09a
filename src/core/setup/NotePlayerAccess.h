#pragma once
// How the setup's note-off poll reaches the computer-keyboard note player,
// which is built after it: the player installs these at start-up. Until then
// no typed note is taken as sounding, and the poll ends none.

namespace NotePlayerAccess {

struct NotePlayer {
    // Whether the player acted on a press of the key with the code that has
    // not been released (Key_Play_Module::NOTE_KEY).
    bool (*NoteKey)(int keyCode) = nullptr;
    // The key with the code was released.
    void (*PlayNoteOff)(long long keyCode) = nullptr;
};

void Install(const NotePlayer& player);

// Each calls what the player installed, or answers false and does nothing.
bool NoteKey(int keyCode);
void PlayNoteOff(long long keyCode);

} // namespace NotePlayerAccess
