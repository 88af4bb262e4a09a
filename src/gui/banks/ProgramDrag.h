#pragma once
// How a program list puts a drag of the coordinator's on the platform and
// recognises one in a drop.

#include <optional>

#include <QString>

#include "core/banks/drag_Class_Prg.h"

class QMimeData;
class QWidget;

namespace ProgramDrag {
// Starts the drag of `item` from `source` (text as text/plain, the picture
// under the pointer) and returns when it has ended, dropped or not.
void Start(QWidget* source, const DragItem& item);
// The drag text of a drop that belongs to a drag of ours under way; nothing
// for foreign text or when no drag of ours is under way.
std::optional<QString> OurText(const QMimeData* data);
} // namespace ProgramDrag
