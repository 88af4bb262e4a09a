#pragma once
// The MIDI channel box of the MIDI setup window: the channel as white text in
// a dark framed box with a small down arrow. A press opens a menu of "All
// Channels" and the sixteen channels; a choice raises Changed with its number
// (0 for all channels) and then shows it. The box keeps only the text.

#include "controls/DrawnControl.h"

#include <QPoint>
#include <QString>

class MChannelClass : public DrawnControl {
    Q_OBJECT
public:
    explicit MChannelClass(QWidget* parent = nullptr);

    static constexpr int OPEN_WIDTH = 110;
    static constexpr int OPEN_HEIGHT = 18;

    QString Cap;

    // 0 shows "All Channels", any other number "Channel <n>"; raises nothing.
    void SetChannel(long long channel);
    // Shows the channel menu at a screen position and acts on the choice.
    void PopChan(const QPoint& screenPosition);
    void DrawArrDown(QPainter& g, long long x, long long y);

signals:
    void OpenMe(MChannelClass* control);
    void Changed(long long channel);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
