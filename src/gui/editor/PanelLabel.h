#pragma once
// A text label of the program panel's head (program name, category, bank and
// number): one transparent line on the panel's LCD, left-aligned, in the
// interface font at a fractional size. A text wider than the label is drawn
// narrower, never cut. A press is taken so that its release comes back here.

#include <QLabel>
#include <QRgb>

class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(QWidget* parent = nullptr);

    // The text's size in pixels (fractions kept), weight and colour.
    void SetFace(double size, bool bold, QRgb colour);
    double FontSize() const { return size_; }

signals:
    void Pressed();
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double size_ = 12;
    bool bold_ = false;
    QRgb colour_ = 0x000000;
    bool pressed_ = false;
};
