/*
 * Turns whole-number coordinates into a point and leaves the drawing to ControlSupport.
 */
#include "controls/rev_Module.h"

#include "controls/ControlSupport.h"

namespace rev_Module {

void draw_picture(QPainter& g, const QImage& pic, long long x, long long y)
{
    ControlSupport::DrawPicture(g, QPointF(double(x), double(y)), pic);
}

} // namespace rev_Module
