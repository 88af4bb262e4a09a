#pragma once
// A push button drawn from the released and pressed button pictures, with a
// caption. While the mouse button is held after a press on it, it shows its
// pressed face; releasing over it shows the released face and raises Click.

#include <QColor>
#include <QString>
#include <QWidget>

class ButtonClass : public QWidget {
    Q_OBJECT
public:
    explicit ButtonClass(QWidget* parent = nullptr);

    QString Caption;
    QColor TextColor = Qt::black;
    bool Bold = false;
    int FontSize = 12;
    bool NotCentered = false;
    // Face colour drawn when the button pictures are missing.
    int RC = 128;
    int GC = 128;
    int BC = 128;
    int ButtonType = 0;

    bool isDown() const { return down_; }

signals:
    void Click(ButtonClass* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool down_ = false;
    bool pressed_ = false;
};
