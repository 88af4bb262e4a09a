#pragma once
// How the setup's note-off poll reaches the computer-keyboard note player,
// which is built after it: the player's members, set in
// Startup::ConnectSubsystems. Until then no typed note is taken as sounding,
// and the poll ends none.

#include <functional>

namespace NotePlayerAccess {

struct Installed {
    // Whether the player acted on a press of the key with the code that has
    // not been released (Key_Play_Module::NOTE_KEY).
    std::function<bool(int keyCode)> NoteKey;
    // The key with the code was released.
    std::function<void(long long keyCode)> PlayNoteOff;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("NoteKey", NoteKey);
        f("PlayNoteOff", PlayNoteOff);
    }
};

// What the player installed.
Installed& Hooks();

// Each calls what the player installed, or answers false and does nothing.
bool NoteKey(int keyCode);
void PlayNoteOff(long long keyCode);

} // namespace NotePlayerAccess
