#pragma once
// A scroll bar drawn from pictures, vertical (Orient 0) or horizontal (any
// other Orient). Tied to a list (LSB set) it takes its range and height from
// the list, shows itself only while the list has more rows than fit, and
// scrolls the list. Alone it is a slider whose horizontal form writes a text
// of its host (GetCaption) on its thumb.
//
// Geometry along its length: an arrow of 16 at each end, the track between
// them, a thumb of 42 that travels over the length minus 74.

#include "controls/ControlSupport.h"
#include "controls/DrawnControl.h"
#include "controls/ListBox.h"

#include <QImage>
#include <QPointer>
#include <functional>

class LscrollClass : public DrawnControl {
    Q_OBJECT
public:
    explicit LscrollClass(QWidget* parent = nullptr);

    static constexpr int ARROW = 16;
    static constexpr int THUMB = 42;

    long long Value = 0;
    long long Max = 100;
    long long Orient = 0;
    QPointer<ListBox> LSB;
    long long LargeChange = 10;

    // The thumb's text of the horizontal form; unset gives an empty text.
    std::function<QString()> GetCaption;

    // The one road by which Value changes: clamps, repaints when asked,
    // raises Changed and scrolls the tied list.
    void SetPosition(long long position, bool redraw);
    // Range, visibility and height from the tied list.
    void SetMax(bool redraw);
    QImage f_Scroll_Ver();
    QImage f_Scroll_Hor();
    bool Mouse_Down(long long x, long long y);
    void Mouse_Drag(long long x, long long y);
    bool Mouse_Wheel(long long deltaX, long long deltaY);

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Each press steps once, a quick second one too.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool vertical() const { return Orient == 0; }
    void Paint_Me(QPainter& g);
    long long CalculateTop() const;
    void Increase(long long delta);
    // The thumb's step per position for a bar of this length, in single
    // precision; 0 while the range is empty.
    float step(long long length) const;

    bool pressTaken_ = false;
    ControlSupport::WheelNotches wheel_;
};
