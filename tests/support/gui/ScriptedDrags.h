#pragma once
// Runs the program's drags as the window system would, from a script, while
// it lives: a drag passes over the places given, in turn (entering each and
// moving over it), and is let go over the last one, which takes the drop when
// it took the drag over it; with no places it is let go where nothing takes
// it. Each drag's text is kept. Afterwards the window system runs drags again.

#include "platform/DragRun.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <vector>

class ScriptedDrags {
public:
    struct Place {
        QWidget* widget;
        QPoint at;
    };

    ScriptedDrags()
    {
        Platform::setDragRunner([this](QDrag& drag, Qt::DropActions actions) { return run(drag, actions); });
    }
    ~ScriptedDrags() { Platform::setDragRunner({}); }
    ScriptedDrags(const ScriptedDrags&) = delete;
    ScriptedDrags& operator=(const ScriptedDrags&) = delete;

    // The path of the drags that follow; a place without a widget lies
    // outside every window, and with none the drag is let go there.
    void path(std::vector<Place> places) { places_ = std::move(places); }

    // The text of each drag run, in order.
    QStringList texts;

private:
    Qt::DropAction run(QDrag& drag, Qt::DropActions actions)
    {
        QMimeData* data = drag.mimeData();
        texts << (data ? data->text() : QString());
        Qt::DropAction result = Qt::IgnoreAction;
        for (size_t i = 0; i < places_.size(); ++i) {
            QWidget* w = places_[i].widget;
            const QPoint at = places_[i].at;
            if (!w)
                continue;
            QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &enter);
            if (!enter.isAccepted())
                continue;
            QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            if (i + 1 == places_.size() && move.isAccepted()) {
                QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w, &drop);
                if (drop.isAccepted())
                    result = drop.dropAction();
            } else {
                QDragLeaveEvent leave;
                QApplication::sendEvent(w, &leave);
            }
        }
        return result;
    }

    std::vector<Place> places_;
};
