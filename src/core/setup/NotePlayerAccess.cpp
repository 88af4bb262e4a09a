#include "core/setup/NotePlayerAccess.h"

namespace NotePlayerAccess {

namespace {
NotePlayer installed;
} // namespace

void Install(const NotePlayer& player)
{
    installed = player;
}

bool NoteKey(int keyCode)
{
    return installed.NoteKey && installed.NoteKey(keyCode);
}

void PlayNoteOff(long long keyCode)
{
    if (installed.PlayNoteOff)
        installed.PlayNoteOff(keyCode);
}

} // namespace NotePlayerAccess
