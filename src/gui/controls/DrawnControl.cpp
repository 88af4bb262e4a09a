/*
 * Gives drawn controls their repaint call and an open event started by polish, show or the host,
 * with state_ recording how far it has come.
 */
#include "controls/DrawnControl.h"

#include <QEvent>

DrawnControl::DrawnControl(QWidget* parent, Opening opening)
    : QWidget(parent)
    , opening_(opening)
{
}

void DrawnControl::reDraw(bool erase)
{
    if (erase)
        repaint();
    else
        update();
}

bool DrawnControl::BeginOpen()
{
    // Running by itself, the open event goes on the first time it asks.
    if (state_ == State::Open)
        return false;
    state_ = State::Open;
    return true;
}

void DrawnControl::open()
{
    if (state_ != State::Closed)
        return;
    // Set before the call: an event arriving meanwhile cannot start the opening again, while
    // BeginOpen still lets this first run go on.
    state_ = State::OpeningByItself;
    Event_Open();
    state_ = State::Open;
}

bool DrawnControl::event(QEvent* e)
{
    if (e->type() == QEvent::Polish && opening_ == Opening::AtFirstPolish)
        open();
    const bool taken = QWidget::event(e);
    if (e->type() == QEvent::Show && opening_ == Opening::AtFirstShow)
        open();
    return taken;
}
