#pragma once
// Whether a key of the computer keyboard is down now, asked by its key code:
// the key's virtual key code on the ANSI (US) layout (z = 6, space = 49), so
// that the note player's tables hold one number per key on every system. The state is what the program's own windows have
// seen: a key pressed or released while another program has the focus is not
// seen, and every key counts as up once the program loses the focus, so that
// no note is left sounding. Tests install their own source.

#include <functional>

namespace Platform {

// Starts following the keys the program's windows receive; the desktop
// calls it at start-up, before any key can start a note.
void StartKeyTracking();

// True while the key with the code is held down.
bool KeyIsDown(int keyCode);

// Replaces where the key state comes from; an empty function restores the
// state the program's windows report.
void setKeyStateSource(std::function<bool(int keyCode)> source);

// The code of a key as Qt names it (Qt::Key), or -1 for a key without one.
int KeyCodeOf(int qtKey);

} // namespace Platform
