#include "editor/FlashSQ.h"

#include "params/ModuleNew.h"
#include "sequencer/SeqAE.h"

#include <QEvent>

FlashSQ& FlashSQ::instance()
{
    static FlashSQ* window = new FlashSQ;
    return *window;
}

FlashSQ::FlashSQ()
    : QWidget(nullptr, Qt::Tool)
{
    SQ = new SeqAE(this);
    SQ->setGeometry(0, 0, 1150, 670);
    resize(1150, 670);
}

void FlashSQ::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // From now on every change shown in the editor's sequencer panel is shown here too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ModuleNew::Win_FlashSQ = true;
}

void FlashSQ::ShowMe(long long track)
{
    if (track < 1 || track > 4)
        return;
    setWindowTitle(QStringLiteral("SEQUENCER %1").arg(track));
    SQ->move(-7, int(-1 - 165 * (track - 1)));
    resize(track == 1 ? 802 : 612, 165);
    show();
}
