// Controls given no room at all, or one pixel, still paint and take presses
// without dividing by zero or reading outside their pictures: each picture
// takes the control's size, the one pixel shows the control's ground, a click
// with no room inside it toggles nothing and leaves the control released, and
// a drag moves the envelope as far as anywhere.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

class ZeroSizeA : public RenderedControl {};

} // namespace

TEST_F(ZeroSizeA, EveryControlPaintsAndTakesPressesAtNoSizeAndAtOnePixel)
{
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(0, 17)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const bool onePixel = !size.isEmpty();
        // A picture of no area is no picture.
        const QSize picture = onePixel ? size : QSize(0, 0);
        QImage screen(1, 1, QImage::Format_ARGB32_Premultiplied);
        for (long long style : {0, 1, 2, 111, 112}) {
            SCOPED_TRACE(testing::Message() << "style " << style);
            KelBut b;
            b.Event_Open();
            b.Style = style;
            b.SetNewGen(QStringLiteral("Generate"), 0, 0);
            b.resize(size);
            b.Down = true;
            {
                QPainter g(&screen);
                b.PaintBut(g);
            }
            b.Down = false;
            QSignalSpy changed(&b, &KelBut::Changed);
            pointer::click(b, QPoint(0, 0));
            EXPECT_EQ(changed.size(), 0) << "the corner is outside every button";
            EXPECT_FALSE(b.Down);
        }

        KelLed led;
        led.SetMe(QStringLiteral("Adj Osc 1+2"), 0, 0, 16, size.width(), size.height(), 1, 1);
        led.ScaleMe(0.0f);
        led.PaintBUFF();
        EXPECT_TRUE(led.BUFF.isNull()) << "zoomed to nothing";
        led.ScaleMe(1.0f);
        led.PaintBUFF();
        EXPECT_EQ(led.BUFF.size(), picture);
        if (onePixel) {
            EXPECT_EQ(led.BUFF.pixel(0, 0), led.BackColor | 0xFF000000u) << "the panel's colour";
        }

        Kel_But menu;
        menu.resize(size);
        menu.Event_Open();
        menu.SetValue(true);
        menu.PaintBUFF(true);
        EXPECT_EQ(menu.BUFF.size(), picture);
        if (onePixel) {
            EXPECT_EQ(qAlpha(menu.BUFF.pixel(0, 0)), 255) << "the face";
        }

        KelLabel label;
        label.resize(size);
        label.InitializeMe(QStringLiteral("Trn"), QString(), 10, 0xFFFFFF, false, 0, 0);
        label.Caption(QStringLiteral("Trn NRPN Index: 1 Val: 2"));
        // The caption is drawn into the picture when the label paints.
        rendered::render(label);
        EXPECT_EQ(label.PPP.size(), picture);
        if (onePixel) {
            EXPECT_EQ(label.PPP.pixel(0, 0), 0xFFD27B08u) << "the label's ground; no room for the caption";
        }

        OnLineClass lamp;
        lamp.setFixedSize(size);
        if (onePixel) {
            EXPECT_EQ(rendered::render(lamp).pixel(0, 0), rendered::HOST) << "no room for its text";
        }

        EnvClass graph;
        graph.Initialize(0, 0, size.width(), size.height(), 3, true, true);
        graph.SetValueS(127, 127, 127, 127);
        graph.Initialize(0, 0, size.width(), size.height(), 3, false, true);
        graph.SetValueS(3, 3, 3, 3);
        graph.PaintMe();
        EXPECT_EQ(graph.SLF.size(), picture);
        graph.resize(size);
        // The attack's handle stands at the corner: five pixels right is five more.
        pointer::press(graph, QPoint(0, 0));
        pointer::drag(graph, QPoint(5, -5));
        pointer::release(graph, QPoint(5, -5));
        EXPECT_EQ(graph.attack(), 8);
        EXPECT_EQ(graph.decay(), 3);
        EXPECT_EQ(graph.sustain(), 3);
        EXPECT_EQ(graph.release(), 3);
        EXPECT_FALSE(graph.Down);

        QSignalSpy menuChanged(&menu, &Kel_But::Changed);
        for (QWidget* w : std::initializer_list<QWidget*>{&led, &menu, &label})
            pointer::click(*w, QPoint(0, 0));
        EXPECT_EQ(led.xValue, 0) << "no room inside: the LED stays off";
        EXPECT_FALSE(led.Down);
        EXPECT_EQ(menuChanged.size(), 0) << "its left column is outside";
        EXPECT_TRUE(menu.Value);
        EXPECT_FALSE(menu.Down);
    }
}
