#pragma once
// The drawn push button of the editor's toolbar, the sequencer panel, the pad
// and the sound generator's panes. Its Style paints it flat (FLAT, FLAT_TOO),
// a filled face with a one-pixel frame in the host's colours, or from the
// silver or orange face pictures (SILVER, ORANGE, SILVER_18_LEFT, SILVER_18).
// While the left mouse button is held after a press on it, it looks pressed.
// A release inside hands its command code to the editor's command dispatcher,
// or raises Changed when it has none. Value, the on state that only the flat
// look shows, is the host's: a click never changes it.

#include "controls/PushControl.h"

#include <QRgb>
#include <QString>

class KelBut : public PushControl {
    Q_OBJECT
public:
    explicit KelBut(QWidget* parent = nullptr);

    // The looks that Style selects, by their numbers in the hosts' designs.
    enum Look : long long {
        FLAT = 0,             // the flat face in the host's colours
        FLAT_TOO = 9,         // drawn as FLAT
        SILVER = 1,           // the silver face pictures
        ORANGE = 2,           // the orange face pictures
        SILVER_18_LEFT = 111, // SILVER_18 with the caption at the left
        SILVER_18 = 112,      // SILVER, with the 18-pixel face on buttons higher than 16
    };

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
    // A Look; any other value paints nothing (the button still takes clicks).
    long long Style = FLAT;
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
    void Event_Open() override;

    // Set-up; none of these repaints.
    void SetMe(const QString& caption, long long commandFlag, QRgb backColor, QRgb backColorDn,
               QRgb foreColor, QRgb upFrame, QRgb dnFrame, long long style);
    void SetJustific(long long justific, long long fontSize, long long leftOffset, long long topOffset);
    // Takes the caption and centres it at size 11; the two numbers are not used.
    void SetNewGen(const QString& caption, long long, long long);

    void SetValue(bool value, QRgb backColorOn, QRgb foreColorOn);
    void SetCaption(const QString& caption);
    void setBounds(long long left, long long top, long long width, long long height);
    // Paints the whole button into g at the button's current size.
    void PaintBut(QPainter& g);

signals:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void SetHeld(bool held) override { Down = held; }
    // Repaints; a release strictly inside sends the command or raises Changed.
    void Released(const QPointF& position) override;

private:
    void drawCaption(QPainter& g, int w, double x, double baseline);
    void paintFlat(QPainter& g, int w, int h, long long centre);
    void paintPictures(QPainter& g, int w, int h, long long centre);
};
