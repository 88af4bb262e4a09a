#include "core/setup/MidiSetup.h"

#include "core/base/Model.h"
#include "core/base/SetupView.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/setup/GlobalsAccess.h"
#include "core/setup/NotePlayerAccess.h"
#include "platform/KeyState.h"

namespace MidiSetup {

namespace {

// The global index of the instrument's MIDI channel.
constexpr long long CHANNEL_GLOBAL = 2;

// Whether each role's port was in the last listing. A role starts as seen:
// what start-up connected is taken as connected.
struct Seen {
    bool input = true;
    bool output = true;
    bool keyboard = true;
};
Seen g_seen;

bool sameEndpoint(const std::shared_ptr<MidiEndpoint>& a, const std::shared_ptr<MidiEndpoint>& b)
{
    return a && b && a->info().id == b->info().id;
}

std::shared_ptr<MidiEndpoint> at(const QList<std::shared_ptr<MidiEndpoint>>& list, long long row)
{
    return row >= 0 && row < list.size() ? list.at(row) : nullptr;
}

// Looks the role's port up in the new listing. Returns true when the role
// must be connected again: its port is there, and it was missing from the
// last listing or is not the endpoint the role is connected to now.
bool refind(long long& number, const QString& entry, const QStringList& names, long long count,
            const QList<std::shared_ptr<MidiEndpoint>>& endpoints, const std::shared_ptr<MidiEndpoint>& current,
            bool& seen)
{
    const long long row = StoredPortRow(names, count, number, entry);
    const bool reconnect = row >= 0 && (!seen || !sameEndpoint(current, at(endpoints, row)));
    number = row;
    seen = row >= 0;
    return reconnect;
}

// Whether the master keyboard's row is the instrument's source: the row the
// input list selects, or the one the instrument's input uses.
bool onInstrumentsSource(long long keyboardRow, long long inputRow)
{
    return keyboardRow == inputRow || (keyboardRow >= 0 && keyboardRow == MIDI_Module::MIDI_IN_NUMBER);
}

void openKeyboard(long long row)
{
    MIDI_Module::MIDI_KBD_NUMBER = row;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    g_seen.keyboard = true;
}

// While the setup window is closed nobody else watches the devices: a
// remembered port that comes back under its name is connected again all the
// same, so the instrument unplugged and plugged in again is heard again.
void watchWhileClosed()
{
    // The window watches while it is on screen. A message for it that came
    // while it was closed (the answer to a poll made just before) makes it
    // anew, hidden, with its open flag set: the watch goes on all the same.
    const SetupView* setup = SetupView::Installed();
    if (MIDI_Module::Win_MIDI_IO && (!setup || setup->Shown()))
        return;
    if (DeviceList_Changed())
        RefreshDevices();
}

} // namespace

void InstallDeviceWatch()
{
    MIDI_OSX_Module::SetDeviceWatch(&watchWhileClosed);
}

long long StoredPortRow(const QStringList& names, long long count, long long number, const QString& entry)
{
    const auto shows = [&](long long row) {
        return names.value(row + 1).compare(entry, Qt::CaseInsensitive) == 0;
    };
    if (entry.isEmpty())
        return number >= 0 && number < count ? number : -1;
    if (number >= 0 && number < count && shows(number))
        return number;
    for (long long row = count - 1; row >= 0; --row)
        if (shows(row))
            return row;
    return -1;
}

void RefreshDevices()
{
    using namespace MIDI_Module;
    using namespace MIDI_OSX_Module;
    GetDeviceNamesOSX();
    // Every send goes to the current destination; an input is connected
    // when its port says so.
    const auto connectedTo = [](const auto& port) {
        return port ? port->connectedSource() : std::shared_ptr<MidiEndpoint>();
    };
    if (refind(MIDI_OUT_NUMBER, MIDI_OUT_STRING, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT, realDestinations,
               currentDest, g_seen.output))
        MIDI_OUT_OSX_ACTIVATE();
    if (refind(MIDI_IN_NUMBER, MIDI_IN_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, realSources,
               connectedTo(MIDIOSXPortIN), g_seen.input))
        MIDI_IN_OSX_ACTIVATE();
    if (refind(MIDI_KBD_NUMBER, MIDI_KBD_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, realSources,
               connectedTo(MIDIOSXPortKbd), g_seen.keyboard)) {
        // Never on the instrument's own source: its messages would come back to it.
        if (MIDI_KBD_NUMBER == MIDI_IN_NUMBER)
            CloseKeyboard();
        else
            MIDI_KBD_OSX_ACTIVATE();
    }
}

void ConnectAnewAtNextRefresh()
{
    g_seen = Seen{false, false, false};
}

bool DeviceList_Changed()
{
    MidiClient* client = MIDI_OSX_Module::client.get();
    if (!client)
        return false;
    return client->NumberOfDestinations() != MIDI_Module::MIDIPORT_OUT_COUNT
        || client->NumberOfSources() != MIDI_Module::MIDIPORT_IN_COUNT;
}

bool ChooseInput(long long row, long long keyboardRow, bool keyboardTicked)
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = row;
    const bool sameSource = (keyboardTicked && keyboardRow == row) || (MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER == row);
    if (sameSource)
        CloseKeyboard();
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    g_seen.input = true;
    Poll();
    return sameSource && keyboardTicked;
}

void ChooseOutput(long long row)
{
    MIDI_Module::MIDI_OUT_NUMBER = row;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    g_seen.output = true;
    MIDI_Module::Poll();
}

bool ChooseKeyboardRow(long long keyboardRow, long long inputRow, bool ticked)
{
    if (keyboardRow < 0)
        return ticked;
    if (!ticked || onInstrumentsSource(keyboardRow, inputRow)) {
        CloseKeyboard();
        return false;
    }
    openKeyboard(keyboardRow);
    return true;
}

bool KeyboardBoxClicked(bool ticked, long long keyboardRow, long long inputRow)
{
    if (ticked && onInstrumentsSource(keyboardRow, inputRow))
        return false;
    if (keyboardRow < 0)
        return ticked;
    if (!ticked) {
        CloseKeyboard();
        return false;
    }
    openKeyboard(keyboardRow);
    return true;
}

void CloseKeyboard()
{
    // With no port, activating disconnects the input and empties its entry text.
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
}

void ChannelChosen(long long n)
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        GlobalsAccess::MAIN_ParameterDK(CHANNEL_GLOBAL, n);
        break;
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        GlobalsAccess::SetMidiChan(n);
        break;
    default:
        break;
    }
}

bool NoteOffPoll()
{
    bool anyDown = false;
    for (int code = 0; code < 128; ++code) {
        if (Platform::KeyIsDown(code))
            anyDown = true;
        else if (NotePlayerAccess::NoteKey(code))
            NotePlayerAccess::PlayNoteOff(code);
    }
    return anyDown;
}

void ResetForTest()
{
    g_seen = Seen{};
}

} // namespace MidiSetup
