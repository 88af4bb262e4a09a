/*
 * Holds one shared set of callbacks, built on first use, and forwards a call only when its
 * callback is set.
 */
#include "core/setup/NotePlayerAccess.h"

namespace NotePlayerAccess {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

bool NoteKey(int keyCode)
{
    return Hooks().NoteKey && Hooks().NoteKey(keyCode);
}

void PlayNoteOff(long long keyCode)
{
    if (Hooks().PlayNoteOff)
        Hooks().PlayNoteOff(keyCode);
}

} // namespace NotePlayerAccess
