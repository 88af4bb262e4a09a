/*
 * Gives the setup two hooks into the note player: one reads a key's mark, the other ends its note.
 */
#include "core/performance/NotesInSetup.h"

#include "core/performance/Key_Play_Module.h"
#include "core/setup/NotePlayerAccess.h"

namespace Key_Play_Module {

void InstallInSetup()
{
    NotePlayerAccess::Installed& player = NotePlayerAccess::Hooks();
    // A code outside 0-256 counts as not held.
    player.NoteKey = [](int keyCode) {
        return keyCode >= 0 && size_t(keyCode) < NOTE_KEY.size() && NOTE_KEY[size_t(keyCode)];
    };
    player.PlayNoteOff = &PlayNoteOff;
}

} // namespace Key_Play_Module
