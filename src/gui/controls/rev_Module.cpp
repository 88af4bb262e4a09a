#include "controls/rev_Module.h"

namespace rev_Module {

void draw_picture(QPainter& g, const QImage& pic, long long x, long long y)
{
    if (!pic.isNull())
        g.drawImage(QPoint(int(x), int(y)), pic);
}

} // namespace rev_Module
