// Controls given no room at all, or one pixel, still paint and take presses
// without dividing by zero or reading outside their pictures.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"

#include <QPainter>

namespace {

class ZeroSizeA : public RenderedControl {};

} // namespace

TEST_F(ZeroSizeA, EveryControlPaintsAndTakesPressesAtNoSizeAndAtOnePixel)
{
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(0, 17)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        QImage screen(1, 1, QImage::Format_ARGB32_Premultiplied);
        for (long long style : {0, 1, 2, 111, 112}) {
            KelBut b;
            b.Event_Open();
            b.Style = style;
            b.SetNewGen(QStringLiteral("Generate"), 0, 0);
            b.resize(size);
            b.Down = true;
            QPainter g(&screen);
            b.PaintBut(g);
        }
        KelLed led;
        led.SetMe(QStringLiteral("Adj Osc 1+2"), 0, 0, 16, size.width(), size.height(), 1, 1);
        led.ScaleMe(0.0f);
        led.PaintBUFF();
        led.ScaleMe(1.0f);
        led.PaintBUFF();

        Kel_But menu;
        menu.resize(size);
        menu.Event_Open();
        menu.SetValue(true);
        menu.PaintBUFF(true);

        KelLabel label;
        label.resize(size);
        label.InitializeMe(QStringLiteral("Trn"), QString(), 10, 0xFFFFFF, false, 0, 0);
        label.Caption(QStringLiteral("Trn NRPN Index: 1 Val: 2"));

        OnLineClass lamp;
        lamp.setFixedSize(size);
        if (!size.isEmpty())
            rendered::render(lamp);

        EnvClass graph;
        graph.Initialize(0, 0, size.width(), size.height(), 3, true, true);
        graph.SetValueS(127, 127, 127, 127);
        graph.Initialize(0, 0, size.width(), size.height(), 3, false, true);
        graph.SetValueS(3, 3, 3, 3);
        graph.PaintMe();
        graph.resize(size);
        pointer::press(graph, QPoint(0, 0));
        pointer::drag(graph, QPoint(5, -5));
        pointer::release(graph, QPoint(5, -5));
        for (QWidget* w : std::initializer_list<QWidget*>{&led, &menu, &label})
            pointer::click(*w, QPoint(0, 0));
    }
}
