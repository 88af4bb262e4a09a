#pragma once
// One sound parameter: its descriptor (index, caption, range, caption and
// value-menu id, NRPN number, group, control kind, place on the panel) and,
// for the parameters that have a control on a panel, a windowless knob, value
// box or LED switch that paints itself into its own picture and reacts to the
// pointer and wheel events its host panel forwards.
//
// A control never shows a change it starts itself: input only computes a
// candidate value and hands a changed one to ModuleNew::SendParamChange; the
// outgoing path writes the accepted value back through setValue (send false).

#include "core/params/ModuleNew.h"

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

class KelVirCont {
public:
    // Control kinds.
    static constexpr long long KIND_VALUE_BOX = 0;
    static constexpr long long KIND_LED = 1;        // LED at the left, name beside it
    static constexpr long long KIND_KNOB = 3;
    static constexpr long long KIND_SLIDER = 4;     // vertical slider
    static constexpr long long KIND_TOGGLE = 5;     // any click toggles
    static constexpr long long KIND_LATCH = 9;      // latched switch
    static constexpr long long KIND_LED_CENTRED = 101;

    // The knob film: frames 0 to 60 of 48 x 48 pixels at a pitch of 49.
    static constexpr int FILM_FRAME = 48;
    static constexpr int FILM_PITCH = 49;
    static constexpr long long FILM_LAST_FRAME = 60;

    long long KnobIndex = 0;     // knob film frame shown (kind 3)
    long long Y_onMouseDown = 0; // last press, control coordinates
    long long X_onMouseDown = 0;
    long long ThumbPosition = 0; // slider thumb (kind 4)
    long long Range = 0;         // kind 3: Max - Min; kind 4: value step per pixel
    long long SliderZone = 0;    // kind 4: unscaled height at set-up
    long long ThumbSize = 0;     // kind 4: thumb height
    long long LedType = 0;       // the LED kinds draw their LED only while it is 1
    bool DragOn = false;         // a press on a knob, slider or latch is in progress
    bool DownOn = false;         // a press in a value box's top strip is in progress
    long long CntType = 0;
    QString xCaption;            // text of the current value
    long long xCC = 0;
    long long LabWidth = 0;
    QImage LedRdImageON;
    QImage LedRdImageOFF;
    QImage LedRdImageDN;
    QString Caption;             // the parameter's name
    long long Param = 0;         // caption and value-menu id
    long long xValue = 0;        // the value shown; -1 while a descriptor has none
    // The control's last request (nothing reads it): the kind of change it
    // handed to the outgoing change, or the pointer entering or leaving it.
    enum class Request : long long {
        None = 0,
        ValueSent = static_cast<long long>(ModuleNew::ChangeKind::Value),
        Entered = 2,
        Left = 3,
        PopUpAsked = static_cast<long long>(ModuleNew::ChangeKind::PopUp),
    };
    Request CallType = Request::None;
    long long FlaG = 0;
    long long xIndex = 0;        // parameter index 0-199
    long long chValue = 0;       // candidate value computed by input
    long long Min = 0;
    long long Max = 0;
    long long NRPN = 0;
    float mLeft = 0;             // unscaled geometry (mTop already 16 less than the table's top)
    float mTop = 0;
    float mWidth = 0;
    float mHeight = 0;
    long long bValue = 0;        // xValue at the last drag press: origin of a linear drag
    float ScaleWN = 0;           // zoom factor of the host panel
    long long Left = 0;          // scaled geometry in host pixels
    long long Top = 0;
    long long Width = 0;
    long long Height = 0;
    QImage ImageX;               // the control's own picture; null: nothing is painted
    long long Group = 0;

    // Set-up.
    void InitializeMe(long long index, const QString& caption, long long left, long long top,
                      long long width, long long height, long long min, long long max,
                      long long kind, long long param, long long labWidth, long long group);
    void InitializePAR(long long index, const QString& caption, long long min, long long max,
                       long long group);
    void ScaleMe(float factor);

    // Values.
    void setValue(long long value, bool send);
    void ValueChanged(long long value, const QString& caption);
    void ValueChanging(long long value, const QString& caption);
    void Send_Change();
    void MoveSlider(long long value);

    // Input, in control coordinates (host position minus Left and Top).
    bool MouseDown(long long x, long long y);
    void MouseDrag(long long x, long long y);
    void MouseUp(long long x, long long y);
    bool MouseWheel(long long delta);
    void MouseEnter();
    void MouseExit();
    long long KnobImg_Turn(long long x, long long y, long long pivot) const;
    long long GetValueV(long long y) const;

    // Drawing into ImageX. Paint brings the whole picture up to date and
    // draws only what changed since it last drew it: a new value redraws the
    // knob, LED or value box and its value text, not the name. PaintCnt
    // draws the control alone on a cleared picture and PaintCap the name over it.
    void Paint();
    void PaintCnt();
    void PaintCap();
    // Whether ImageX is opaque all over: Paint has drawn it whole on the
    // opaque panel colour and nothing has drawn into it since.
    bool Opaque() const;
    long long GetValueK(long long value) const;

private:
    // What a picture shows: what every part of it is drawn for, and what its
    // value part alone is drawn for.
    struct Frame {
        QString caption;
        QRgb panel = 0;
        float scale = 0;
        long long width = 0;
        long long height = 0;
        long long kind = -1;
        float mWidth = 0;
        bool operator==(const Frame&) const = default;
    };
    struct Face {
        QString text;
        long long frame = 0;  // knob film frame
        int led = -1;         // -1 no LED, 0 off, 1 on
        qint64 pictures[2] = {0, 0};
        bool operator==(const Face&) const = default;
    };
    struct Shown {
        qint64 picture = 0;   // ImageX's cache key once drawn; 0: nothing known
        Frame frame;
        Face face;
        QRect area;           // where the value part was drawn
        QRect captionInk;     // where the name's ink lies
        bool opaque = false;  // every pixel was filled with an opaque colour first
    };
    Frame frame() const;
    Face face() const;
    // Where the value part of the current face draws, and the name's ink.
    QRect valueArea() const;
    QRect captionInk() const;
    void drawValuePart(QPainter& p);
    void drawCaption(QPainter& p);
    Shown shown_;

    void toggle();
    long long clamp(long long value) const;
    // Holds a value already in range, the knob's picture or the slider's thumb following it.
    void holdValue(long long value);
};
