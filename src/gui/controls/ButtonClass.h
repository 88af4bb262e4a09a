#pragma once
// A push button drawn from the released and pressed button pictures, its
// caption centred on the face. It shows the pressed face while the mouse
// button is held on it (dValue) or while its host latches it down (mValue),
// and raises Click when the mouse button is released over it.

#include "controls/PushControl.h"

#include <QColor>
#include <QString>

class ButtonClass : public PushControl {
    Q_OBJECT
public:
    explicit ButtonClass(QWidget* parent = nullptr);

    static constexpr QRgb CAPTION_UP = 0xFFF5F5F5;
    static constexpr QRgb CAPTION_DOWN = 0xFFE9E9E9;

    // The caption drawn.
    QString mCaption;
    // Set by the host's design; the drawing fixes the caption's colour, size
    // and weight and places it centred whatever these hold.
    QColor TextColor;
    bool Bold = false;
    long long FontSize = 0;
    long long CapLeft = 0;
    bool NotCentered = false;
    long long RC = 0;
    long long GC = 0;
    long long BC = 0;
    long long ButtonType = 0;
    // Latched down by the host.
    bool mValue = false;
    // Held: from a press on the button until the release.
    bool dValue = false;

    QString Caption() const { return mCaption; }
    // Stores the caption and repaints.
    void setCaption(const QString& text);
    // Latches the button down (true) or releases it; raises nothing.
    void SetValue(bool value);
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);

signals:
    void Click(ButtonClass* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void SetHeld(bool held) override { dValue = held; }
    // Repaints; a release inside or on the edges raises Click.
    void Released(const QPointF& position) override;

private:
    void face(QPainter& g, const QImage& picture, QRgb colour, double charWidth, double baseline, bool down);
};
