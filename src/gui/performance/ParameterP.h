#pragma once
// A drawn vertical wheel: a thumb dragged up and down a track sets a value
// from Min (bottom) to Max (top). Kind 30 stays where it is left (the
// modulation wheel); kind 31 starts at the centre, 64, and its host puts it
// back there on release (the pitch wheel). The wheel sends nothing: its host
// reads Value when ValueChanged is raised.

#include <QWidget>

class ParameterP : public QWidget {
    Q_OBJECT
public:
    static constexpr long long KIND_WHEEL = 30;
    static constexpr long long KIND_CENTRED_WHEEL = 31;

    ParameterP(long long kind, long long min, long long max, QWidget* parent = nullptr);

    long long Value = 0;
    long long Min = 0;
    long long Max = 127;
    long long CntType = KIND_WHEEL;

    // Stores the range and the value units per pixel of thumb travel; the
    // centred wheel goes to 64.
    void SetMinMax(long long min, long long max);
    // Stores the value; a new value of 0 or more is drawn. Raises nothing.
    void SetValue(long long v);
    // The value a pointer at y gives while dragging.
    long long ValueAt(long long y) const;

signals:
    // A drag moved the wheel to a new value.
    void ValueChanged(ParameterP* control);
    // The mouse button went up after a press on the wheel.
    void Released(ParameterP* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drag(long long y);

    long long mValue_ = -99;
    float Range_ = 0.0f;
    bool pressed_ = false;
};
