#pragma once
// The MIDI setup window's push button: a left and a right picture side by
// side, a caption centred on them, a darker look while the mouse button is
// held on it. A click raises Changed; the button holds no value.

#include "controls/PushControl.h"

#include <QColor>
#include <QImage>
#include <QString>

class MSButton : public PushControl {
    Q_OBJECT
public:
    explicit MSButton(QWidget* parent = nullptr);

    // Set by the host's design; the button never reads it.
    long long CommandFlag = 0;
    QImage BackG;
    // 16: the 16-pixel pictures, 18: the 18-pixel ones; any other value
    // paints nothing.
    long long Style = 0;
    // Added to topOffset for the caption's baseline (not the text size).
    long long FontSize = 12;
    QString Caption;
    bool Down = false;
    QColor ForeColor = QColor(0, 0, 0);
    long long topOffset = 2;

    void SetCaption(const QString& text);
    // Raises Changed, as a click does.
    void Clicked();
    void PaintMe(QPainter& g);

signals:
    void OpenMe(MSButton* button);
    void Changed(MSButton* button);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void SetHeld(bool held) override { Down = held; }
    // Repaints; a release over the button (its left edge outside, the other
    // three inside) clicks it.
    void Released(const QPointF& position) override;
};
