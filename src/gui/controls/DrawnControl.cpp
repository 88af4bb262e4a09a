#include "controls/DrawnControl.h"

#include <QEvent>

DrawnControl::DrawnControl(QWidget* parent)
    : QWidget(parent)
{
}

void DrawnControl::reDraw(bool erase)
{
    if (erase)
        repaint();
    else
        update();
}

bool DrawnControl::event(QEvent* e)
{
    if (e->type() == QEvent::Polish && !opened_) {
        opened_ = true;
        Event_Open();
    }
    return QWidget::event(e);
}
