#pragma once
// How a list puts a drag of the coordinator's on the platform, and the one
// test every list and box makes of a drop: it is taken only from a drag this
// program started and that is still under way. A drag that ended (dropped,
// or let go where nothing takes it) leaves the coordinator holding its
// programs, so text dropped later from another program, even a drag text of
// ours, must change nothing and ask nothing. The program lists' own hand-over
// of their drags and drops to the coordinator is ProgramList's.

#include <optional>

#include <QString>
#include <QtCore/qnamespace.h>

#include "core/banks/drag_Class_Prg.h"

class QDrag;
class QMimeData;
class QWidget;

namespace ProgramDrag {
// Starts the drag of `item` from `source` (text as text/plain, the picture
// under the pointer) and returns when it has ended, dropped or not.
void Start(QWidget* source, const DragItem& item);
// Runs a drag of ours to its end; its drops are taken while it runs.
Qt::DropAction Run(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction);
// Whether the dropped data belongs to a drag of ours that is still under way.
bool Ours(const QMimeData* data);
// The drag text of a drop that belongs to a program drag of ours under way;
// nothing for any other drop.
std::optional<QString> OurText(const QMimeData* data);
} // namespace ProgramDrag
