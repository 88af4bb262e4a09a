#pragma once
// The drawn push button of the editor's toolbar, the sequencer panel, the pad
// and the sound generator's panes. Style 0 (and 9) paints it flat, a filled
// face with a one-pixel frame in the host's colours; styles 1, 2, 111 and 112
// paint it from the silver or orange face pictures. While the mouse button is
// held after a press on it, it looks pressed. A release inside hands its
// command code to the editor's command dispatcher, or raises Changed when it
// has none. Value, the on state that only the flat look shows, is the host's:
// a click never changes it.

#include "controls/ControlSupport.h"

#include <QRgb>
#include <QString>
#include <QWidget>

class KelBut : public QWidget {
    Q_OBJECT
public:
    explicit KelBut(QWidget* parent = nullptr);

    // Greater than 0: a click sends it to ModuleNew::SendCommandMessage;
    // 0 or less: a click raises Changed.
    long long CommandFlag = 0;
    // Flat look colours. The frame's top and left lines are UpFrame when
    // released and DnFrame when pressed; the bottom and right lines the other.
    QRgb UpFrame = 0x000000;
    QRgb DnFrame = 0x000000;
    QRgb BackColor = 0x000000;   // face, released, Value false
    QRgb BackColorDn = 0x000000; // face, pressed
    QRgb BackColorOn = 0x000000; // face, released, Value true
    QRgb ForeColor = 0x000000;   // caption, pressed or released with Value false
    QRgb ForeColorOn = 0x000000; // caption, released, Value true
    // 0 or 9 flat; 1 silver; 2 orange; 111 and 112 silver with an 18-pixel
    // face on buttons higher than 16, 111 with the caption at the left. Any
    // other style paints nothing (the button still takes clicks).
    long long Style = 0;
    long long FontSize = 0;   // caption size; also its baseline's distance below topOffset
    long long leftOffset = 0; // flat look: the caption moves right by this
    long long topOffset = 0;
    long long Justific = 0;   // not 0: the caption is centred
    bool Value = false;
    QString Caption;
    bool Down = false;        // from a press on the button until the release
    bool isBold = false;
    // The button's index in its set of buttons (-1: not in a set); the
    // dispatcher receives it with the command.
    long long Index = -1;

    // The open event: Value and Down false, then OpenMe for the host to set
    // the button up. Runs once: here when the host calls it, else at the
    // first show.
    void Event_Open();

    // Set-up; none of these repaints.
    void SetMe(const QString& caption, long long commandFlag, QRgb backColor, QRgb backColorDn,
               QRgb foreColor, QRgb upFrame, QRgb dnFrame, long long style);
    void SetJustific(long long justific, long long fontSize, long long leftOffset, long long topOffset);
    // Takes the caption and centres it at size 11; the two numbers are not used.
    void SetNewGen(const QString& caption, long long, long long);

    void SetValue(bool value, QRgb backColorOn, QRgb foreColorOn);
    void SetCaption(const QString& caption);
    void setBounds(long long left, long long top, long long width, long long height);
    void reDraw(bool erase);
    // Paints the whole button into g at the button's current size.
    void PaintBut(QPainter& g);

signals:
    void OpenMe();
    void Changed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawCaption(QPainter& g, int w, double x, double baseline);
    void paintFlat(QPainter& g, int w, int h, long long centre);
    void paintPictures(QPainter& g, int w, int h, long long centre);

    bool opened_ = false;
    ControlSupport::HeldPress press_{ControlSupport::HeldPress::Buttons::Left};
};
