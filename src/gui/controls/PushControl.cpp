/*
 * Turns mouse presses and releases into a held flag; press_ decides which events count, and one it
 * turns down changes nothing here.
 */
#include "controls/PushControl.h"

#include <QMouseEvent>

PushControl::PushControl(QWidget* parent, Buttons buttons, Opening opening)
    : DrawnControl(parent, opening)
    , press_(buttons)
{
}

void PushControl::mousePressEvent(QMouseEvent* event)
{
    if (!press_.press(*event))
        return;
    SetHeld(true);
    reDraw(false);
}

void PushControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!press_.release(*event))
        return;
    SetHeld(false);
    Released(event->position());
}
