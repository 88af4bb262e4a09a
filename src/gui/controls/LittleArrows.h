#pragma once
// A pair of small up and down arrows stacked in one control (13 by 23 in the
// windows that use it). A press on the upper half raises Up, on the lower
// half Down, and held it repeats, as the platform's arrows do. It takes no
// keyboard focus.

#include <QTimer>
#include <QWidget>

class LittleArrows : public QWidget {
    Q_OBJECT
public:
    explicit LittleArrows(QWidget* parent = nullptr);

    // The half held down: 1 upper, -1 lower, 0 none.
    int Held() const { return held_; }

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire();

    int held_ = 0;
    QTimer repeat_;
};
