#pragma once
// The LED switch: a small LED picture with a caption, on or off. Each click
// inside toggles it and hands the command code with the new value to the
// editor's command dispatcher. It paints into an off-screen picture of its own
// size, remade whenever the size changes (the panel zooms it), and copies that
// picture to the screen.

#include "controls/ControlSupport.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>

class KelLed : public QWidget {
    Q_OBJECT
public:
    explicit KelLed(QWidget* parent = nullptr);

    QString Caption;
    long long CommandFlag = 0;
    // 0: LED at the left edge, caption to its right; 1: LED centred at the
    // top, caption centred below; any other: only the background is painted.
    long long CntType = 0;
    long long LEDType = 0;  // the colour SetMe loaded: 0 red, 1 yellow
    long long xValue = 0;   // 0 off, 1 on; hosts write it and call reDraw
    bool Down = false;      // from a press until the release
    // The unscaled geometry SetMe gave.
    long long mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
    float ScaleWN = 1.0f;
    QImage LedRdImageOFF, LedRdImageON, LedRdImageDN;
    QImage BUFF;            // the off-screen picture
    QRgb BackColor = 0x000000;
    // The LED's index in its set of controls (-1: not in a set).
    long long Index = -1;

    // Loads the pictures of the colour (0 red, 1 yellow; any other keeps
    // those loaded), switches the LED off and places it 16 pixels above the
    // top given. Does not repaint.
    void SetMe(const QString& caption, long long commandFlag, long long left, long long top,
               long long width, long long height, long long cntType, long long ledType);
    // Places and sizes the LED at the zoom factor. Does not repaint.
    void ScaleMe(float factor);
    void reDraw(bool erase);
    // Paints the whole LED into BUFF.
    void PaintBUFF();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlSupport::HeldPress press_{ControlSupport::HeldPress::Buttons::Left};
};
