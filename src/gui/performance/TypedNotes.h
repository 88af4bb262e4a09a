#pragma once
// Keys typed into a window that plays them on the instrument: a key pressed
// or released with Ctrl or Alt held belongs to a shortcut, never to a note.

class QKeyEvent;

namespace TypedNotes {

// Plays the key's note (or other player action); true when the key was the
// player's.
bool Press(const QKeyEvent* event);
// Ends the note a released key started.
void Release(const QKeyEvent* event);

} // namespace TypedNotes
