#pragma once
// Counts a widget's paints, so that a test can tell a list painted anew from
// one left as it was.

#include <QEvent>
#include <QObject>
#include <QWidget>

class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};
