#pragma once
// Running a drag and drop. While a drag runs, the window system carries it
// over the program's windows and delivers its drop; the call returns once
// the drag has ended, dropped or let go where nothing takes it. Tests install
// their own runner, which delivers the drag's events as the window system
// would while the drag runs.

#include <QtCore/qnamespace.h>

#include <functional>

class QDrag;

namespace Platform {

// Runs the drag to its end and gives the action it ended with
// (Qt::IgnoreAction when nothing took it).
Qt::DropAction RunDrag(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction);

// Replaces how drags are run; an empty function restores the window system's.
using DragRunner = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions actions)>;
void setDragRunner(DragRunner runner);

} // namespace Platform
