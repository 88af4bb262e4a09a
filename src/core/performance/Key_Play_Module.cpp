#include "core/performance/Key_Play_Module.h"

#include "core/base/SetupView.h"
#include "core/base/StatusPopupView.h"
#include "core/midi/MIDI_Module.h"
#include "core/performance/Key_Piano_Module.h"

#include <algorithm>

namespace Key_Play_Module {

std::array<bool, 257> NOTE_KEY{};

namespace {

// The note each note key's press started, -1 for none: its release ends that
// note even when the octave or velocity changed while the key was held.
std::array<long long, 257> g_started = [] {
    std::array<long long, 257> a{};
    a.fill(-1);
    return a;
}();

enum class Action { Note, OctaveDown, OctaveUp, VelocityDown, VelocityUp, Silence };

struct PlayerKey {
    char character;
    long long code; // the key's code on the usual layout: its mark
    Action action;
    long long semitone;
};

// The bottom letter row plays the white keys, the row above the black keys.
constexpr PlayerKey kKeys[] = {
    {'z', 6, Action::Note, 0},   {'s', 1, Action::Note, 1},   {'x', 7, Action::Note, 2},
    {'d', 2, Action::Note, 3},   {'c', 8, Action::Note, 4},   {'v', 9, Action::Note, 5},
    {'g', 5, Action::Note, 6},   {'b', 11, Action::Note, 7},  {'h', 4, Action::Note, 8},
    {'n', 45, Action::Note, 9},  {'j', 38, Action::Note, 10}, {'m', 46, Action::Note, 11},
    {'o', 31, Action::OctaveDown, 0}, {'p', 35, Action::OctaveUp, 0},
    {'u', 32, Action::VelocityDown, 0}, {'i', 34, Action::VelocityUp, 0},
    {' ', -1, Action::Silence, 0},
};

const PlayerKey* find(const QString& key)
{
    const QByteArray bytes = key.toLatin1();
    const char c = bytes.isEmpty() ? '\0' : bytes.at(0);
    for (const PlayerKey& k : kKeys)
        if (k.character == c)
            return &k;
    return nullptr;
}

const PlayerKey* findCode(long long code)
{
    for (const PlayerKey& k : kKeys)
        if (k.code >= 0 && k.code == code)
            return &k;
    return nullptr;
}

bool marked(long long code)
{
    return code >= 0 && code < static_cast<long long>(NOTE_KEY.size()) && NOTE_KEY[size_t(code)];
}

void mark(long long code, bool on)
{
    if (code >= 0 && code < static_cast<long long>(NOTE_KEY.size()))
        NOTE_KEY[size_t(code)] = on;
}

long long noteOf(long long semitone)
{
    return std::clamp<long long>(semitone + Key_Piano_Module::octave, 0, 127);
}

// The MIDI setup window's release poll clears a key's mark once the key is
// up, sending a note key's note-off.
void startReleasePoll()
{
    if (SetupView* setup = SetupView::Installed())
        setup->StartTimerNote();
}

} // namespace

bool PlayNoteON(const QString& key)
{
    const PlayerKey* k = find(key);
    if (!k)
        return false;
    switch (k->action) {
    case Action::Silence:
        Key_Piano_Module::Set_Silence();
        return true;
    case Action::Note:
        if (!marked(k->code))
            Play_Key_Note_On(k->semitone, k->code);
        return true;
    default:
        break;
    }
    // A held octave or velocity key steps once per press.
    if (marked(k->code))
        return false;
    mark(k->code, true);
    startReleasePoll();
    long long& octave = Key_Piano_Module::octave;
    long long& velocity = Key_Piano_Module::MIDIVolume;
    switch (k->action) {
    case Action::OctaveDown:
        if (octave > 0)
            octave -= 12;
        break;
    case Action::OctaveUp:
        if (octave < 115)
            octave += 12;
        break;
    case Action::VelocityDown:
        if (velocity > 4)
            velocity -= 5;
        break;
    case Action::VelocityUp:
        if (velocity < 122)
            velocity += 5;
        break;
    default:
        break;
    }
    // The text follows also when a bound left the value as it was.
    const bool octaveKey = k->action == Action::OctaveDown || k->action == Action::OctaveUp;
    const QString text = octaveKey ? QStringLiteral("Octave ") + QString::number(octave / 12 - 2)
                                   : QStringLiteral("Note Velocity: ") + QString::number(velocity);
    if (StatusPopupView* popup = StatusPopupView::Installed())
        popup->ShowStatus(text);
    return true;
}

void Play_Key_Note_On(long long semitone, long long keyCode)
{
    const long long note = noteOf(semitone);
    MIDI_Module::Send_CC(0x90 + (Key_Piano_Module::MIDI_CH & 0x0F), note,
                         std::clamp<long long>(Key_Piano_Module::MIDIVolume, 0, 127));
    if (keyCode >= 0 && keyCode < static_cast<long long>(g_started.size()))
        g_started[size_t(keyCode)] = note;
    mark(keyCode, true);
    startReleasePoll();
}

void PlayNoteOff(long long keyCode)
{
    // A release ends only what the key's own press started, and only once: a
    // key pressed with Ctrl held, or taken by a list, started nothing, and
    // one release reaches the list, its view and the window in turn. A lone
    // note-off would cut the note a keyboard holds on that pitch.
    if (!marked(keyCode))
        return;
    mark(keyCode, false);
    const PlayerKey* k = findCode(keyCode);
    if (k && k->action == Action::Note)
        Play_Key_Note_Off(k->semitone, keyCode);
}

void Play_Key_Note_Off(long long semitone, long long keyCode)
{
    long long note = noteOf(semitone);
    if (keyCode >= 0 && keyCode < static_cast<long long>(g_started.size())) {
        long long& started = g_started[size_t(keyCode)];
        if (started >= 0)
            note = started;
        started = -1;
    }
    MIDI_Module::Send_CC(0x80 + (Key_Piano_Module::MIDI_CH & 0x0F), note,
                         std::clamp<long long>(Key_Piano_Module::MIDIVolume, 0, 127));
}

long long KeyCode(const QString& key)
{
    const PlayerKey* k = find(key);
    return k ? k->code : -1;
}

} // namespace Key_Play_Module
