#include "controls/ProgramDrag.h"

#include "controls/ListBox.h"
#include "platform/DragRun.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace ProgramDrag {

namespace {
// The data of the drag of ours that runs; none between drags.
QPointer<QMimeData> running;
}

void Start(QWidget* source, const DragItem& item)
{
    // The list that raised the drag starts no second one of its own.
    if (auto* list = qobject_cast<ListBox*>(source))
        list->DragTaken();
    auto* drag = new QDrag(source);
    auto* data = new QMimeData;
    data->setText(item.Text);
    drag->setMimeData(data);
    if (!item.Picture.isNull())
        drag->setPixmap(QPixmap::fromImage(item.Picture));
    Run(*drag, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

Qt::DropAction Run(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    running = drag.mimeData();
    const Qt::DropAction action = Platform::RunDrag(drag, actions, defaultAction);
    running = nullptr;
    return action;
}

bool Ours(const QMimeData* data)
{
    // While a drag runs, the window system delivers no other drag's drop.
    return data && running;
}

std::optional<QString> OurText(const QMimeData* data)
{
    if (!Ours(data) || !data->hasText())
        return std::nullopt;
    const QString text = data->text();
    if (!DragSourceOf(text))
        return std::nullopt;
    return text;
}

} // namespace ProgramDrag
