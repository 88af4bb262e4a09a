/*
 * Keeps a picture between paints and copies it to the widget. setBounds has to come before
 * ShowGraph, which draws nothing while PPP is null.
 */
#include "controls/MorphScreenClass.h"

#include "controls/ControlSupport.h"
#include "core/generators/GeneratParClass.h"

#include <QPainter>
#include <algorithm>

MorphScreenClass::MorphScreenClass(QWidget* parent)
    : QWidget(parent)
{
}

void MorphScreenClass::setBounds(long long left, long long top, long long width, long long height)
{
    move(int(left), int(top));
    resize(int(std::max<long long>(width, 0)), int(std::max<long long>(height, 0)));
    PPP = ControlSupport::NewPicture(width, height);
}

void MorphScreenClass::ShowGraph(GeneratParClass& generator, long long position)
{
    if (PPP.isNull())
        return;
    {
        // The block ends the painter before the repaint is asked for, so PPP is no longer being
        // drawn on when paintEvent reads it.
        QPainter g(&PPP);
        generator.mh_SetGraph(g, position);
    }
    update();
}

void MorphScreenClass::paintEvent(QPaintEvent*)
{
    // Before its first setBounds the screen has no picture and shows nothing.
    if (PPP.isNull())
        return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), PPP);
}
