#include "editor/FlashEA.h"

#include "editor/EditACon.h"
#include "params/ModuleNew.h"

#include <QEvent>

FlashEA& FlashEA::instance()
{
    static FlashEA* window = new FlashEA;
    return *window;
}

FlashEA::FlashEA()
    : QWidget(nullptr, Qt::Tool)
{
    EA = new EditACon(this);
    EA->setGeometry(0, 0, 1150, 660);
    resize(1150, 660);
}

void FlashEA::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // From now on every change shown in the editor's program panel is shown here too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ModuleNew::Win_FlashEA = true;
}
