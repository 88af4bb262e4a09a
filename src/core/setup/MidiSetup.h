#pragma once
// What the MIDI setup window decides without being a window: which port each
// role (instrument input, output, master-keyboard input) is connected to
// after the user's choice or a change of the devices present, the rules that
// keep the master keyboard off the instrument's own source, the channel
// choice, the device watch, and the note-off poll of the computer-keyboard
// note player.
//
// A port is remembered by its row and by its entry text
// (MIDI_Module::MIDI_*_NUMBER and MIDI_*_STRING). When the devices change, a
// role's port is looked up again by its entry text: a device that went away
// leaves its role with no port (-1) but keeps the text, and when it comes
// back the role is connected to it again. While the setup window is closed,
// MIDI_OSX_Module's device watch does the same once a second. When the setup
// window opens, every role whose port is present is connected anew.

#include <QString>
#include <QStringList>

namespace MidiSetup {

// Installs the device watch (MIDI_OSX_Module::SetDeviceWatch) that connects
// remembered ports again while the setup window is closed; called once at
// start-up.
void InstallDeviceWatch();

// The row of the stored port in a listing (names at positions 1 to count):
// with an entry text, its own row when that still shows the text, else the
// last row that does (letter case ignored, as at start-up); without one, the
// stored row while the listing has it. -1 when the port is not there.
long long StoredPortRow(const QStringList& names, long long count, long long number, const QString& entry);

// Lists the devices again (MIDI_OSX_Module::GetDeviceNamesOSX), finds each
// role's port in the new listing and connects a role again whose port has
// come back. Afterwards MIDI_OUT_NUMBER is the output row to show, -1 for none.
void RefreshDevices();

// The setup window opens. Whether the connections survived while nobody
// watched cannot be told: a port that went away and came back under the same
// id has lost its connection. So the next RefreshDevices connects every role
// whose port is present anew.
void ConnectAnewAtNextRefresh();

// True when the MIDI service now reports another number of sources or
// destinations than the last listing.
bool DeviceList_Changed();

// The instrument input chosen at row; keyboardRow and keyboardTicked are the
// master-keyboard list's row and box. Connects the input and polls. When the
// master keyboard was on the same source, its input is closed and forgotten;
// returns true when the master-keyboard box must then be unticked.
bool ChooseInput(long long row, long long keyboardRow, bool keyboardTicked);
// The output chosen at row: connects it and polls.
void ChooseOutput(long long row);
// The master-keyboard list's row chosen while the box shows ticked. Ticked:
// the keyboard input is opened on that source, unless it is the instrument's,
// which closes and forgets the keyboard input instead. Unticked: the keyboard
// input is closed and forgotten. Returns what the box shows afterwards.
bool ChooseKeyboardRow(long long keyboardRow, long long inputRow, bool ticked);
// The master-keyboard box clicked; ticked is its new value. Returns what the
// box shows afterwards: ticking it is refused (unticked again) while the two
// lists select the same row, or the row the instrument's input uses.
bool KeyboardBoxClicked(bool ticked, long long keyboardRow, long long inputRow);
// Closes the master-keyboard input and forgets its port.
void CloseKeyboard();

// The channel selector's choice n (0 all channels, 1-16): on the Desktop the
// global channel value is stored and sent (and the program talks on it from
// then on); on the Keyboard and x4 the channel change tells the instrument.
void ChannelChosen(long long n);

// One pass of the note-off poll: sends the note-off of every typed note whose
// key is up. Returns true while some key is still down.
bool NoteOffPoll();

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetForTest();

} // namespace MidiSetup
