#pragma once
// Pointer and wheel events sent straight to a panel, as the window system
// would deliver them.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace pointer {

inline void send(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

inline void press(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void drag(QWidget& w, QPoint pos)
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

inline void release(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void click(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    press(w, pos, button);
    release(w, pos, button);
}

// Moves the pointer to pos and turns the wheel; Qt's delta: negative scrolls down.
inline void wheel(QWidget& w, QPoint pos, int qtDelta)
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    QWheelEvent e(QPointF(pos), w.mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, qtDelta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

// A text dragged in from another program, entering, moving over and dropped
// at the place, with no drag of ours under way; true when the widget took any
// of the three. What the drop posts has run when it returns.
inline bool foreignDrop(QWidget& w, QPoint at, const QString& text, Qt::DropAction action = Qt::CopyAction)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QDragMoveEvent move(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QDropEvent drop(QPointF(at), action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QCoreApplication::processEvents();
    return enter.isAccepted() || move.isAccepted() || drop.isAccepted();
}

} // namespace pointer
