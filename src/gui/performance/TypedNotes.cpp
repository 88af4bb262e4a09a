/*
 * Passes typed keys to the note player unless a shortcut modifier is held.
 */
#include "performance/TypedNotes.h"

#include "core/performance/Key_Play_Module.h"

#include <QKeyEvent>

namespace TypedNotes {

namespace {

bool shortcut(const QKeyEvent* event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

bool Press(const QKeyEvent* event)
{
    return !shortcut(event) && !event->text().isEmpty() && Key_Play_Module::PlayNoteON(event->text());
}

void Release(const QKeyEvent* event)
{
    // Auto-repeat sends releases while the key is still down; acting on them would cut a held note
    // short.
    if (event->isAutoRepeat() || shortcut(event))
        return;
    const long long code = Key_Play_Module::KeyCode(event->text());
    if (code >= 0)
        Key_Play_Module::PlayNoteOff(code);
}

} // namespace TypedNotes
