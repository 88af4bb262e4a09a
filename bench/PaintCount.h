#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events of a widget, so that a case that painted nothing
// is reported instead of timed.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCount() override { widget_.removeEventFilter(this); }
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& widget_;
};
