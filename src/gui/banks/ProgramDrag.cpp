/*
 * Runs a program drag from a list and recognises its text at the drop. Start and OurText share one
 * flag: a drop counts as ours while Start is still inside the drag and the text is one of the
 * known drag texts.
 */
#include "banks/ProgramDrag.h"

#include "controls/ListBox.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace ProgramDrag {

namespace {
bool underWay = false;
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
    // exec blocks until the drag ends, and drop handlers run inside it, so the flag must be set
    // before the call.
    underWay = true;
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    underWay = false;
}

std::optional<QString> OurText(const QMimeData* data)
{
    if (!underWay || !data || !data->hasText())
        return std::nullopt;
    const QString text = data->text();
    for (const QString* known : {&drag_Class_Prg::BankViewText, &drag_Class_Prg::BankListText,
                                 &drag_Class_Prg::LibListText, &drag_Class_Prg::TopKidsText,
                                 &drag_Class_Prg::KidsText, &drag_Class_Prg::PhantomText}) {
        if (text == *known)
            return text;
    }
    return std::nullopt;
}

} // namespace ProgramDrag
