#include "performance/Key_Play_Module.h"

#include "midi/MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "setup/SetupView.h"

#include <algorithm>

namespace Key_Play_Module {

std::array<bool, 257> NOTE_KEY{};

namespace {

// Key codes of the twelve note keys, by semitone: z s x d c v g b h n j m.
constexpr std::array<long long, 12> kNoteKeys{6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46};

long long noteOf(long long semitone)
{
    return std::min(semitone + Key_Piano_Module::octave, 127LL);
}

bool validCode(long long keyCode)
{
    return keyCode >= 0 && keyCode < static_cast<long long>(NOTE_KEY.size());
}

} // namespace

int SemitoneOf(long long keyCode)
{
    const auto it = std::find(kNoteKeys.begin(), kNoteKeys.end(), keyCode);
    return it == kNoteKeys.end() ? -1 : int(it - kNoteKeys.begin());
}

void Play_Key_Note_On(long long semitone, long long keyCode)
{
    MIDI_Module::Send_CC(0x90 + Key_Piano_Module::MIDI_CH, noteOf(semitone), Key_Piano_Module::MIDIVolume);
    if (validCode(keyCode))
        NOTE_KEY[size_t(keyCode)] = true;
    if (SetupView* setup = SetupView::Installed())
        setup->StartTimerNote();
}

void PlayNoteOff(long long keyCode)
{
    if (!validCode(keyCode))
        return;
    NOTE_KEY[size_t(keyCode)] = false;
    const int semitone = SemitoneOf(keyCode);
    if (semitone >= 0)
        Play_Key_Note_Off(semitone, keyCode);
}

void Play_Key_Note_Off(long long semitone, long long)
{
    MIDI_Module::Send_CC(0x80 + Key_Piano_Module::MIDI_CH, noteOf(semitone), Key_Piano_Module::MIDIVolume);
}

bool PlayNoteON(const QString&)
{
    return false;
}

} // namespace Key_Play_Module
