#include "platform/DragRun.h"

#include <QDrag>

namespace Platform {

namespace {
DragRunner& runner()
{
    static DragRunner r;
    return r;
}
} // namespace

Qt::DropAction RunDrag(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    if (!runner())
        return drag.exec(actions, defaultAction);
    const Qt::DropAction action = runner()(drag, actions);
    // As after the window system's run, the drag goes once it has ended.
    drag.deleteLater();
    return action;
}

void setDragRunner(DragRunner r)
{
    runner() = std::move(r);
}

} // namespace Platform
