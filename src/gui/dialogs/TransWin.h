#pragma once
// The transparency pop-up: one slider that sets another window's opacity
// from 10 % to 100 % while it moves, remembered per window number for the
// run. It opens next to what opened it and hides as soon as another window
// becomes active; it is never closed, so its slider and target stay. The
// opacity is seen only on a desktop that draws translucency.

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QSlider;

class TransWin : public QWidget {
    Q_OBJECT
public:
    // The one pop-up, created hidden (160 x 35) on first reference.
    static TransWin& instance();

    // The last percentage chosen for each window number, 0 for none yet.
    static std::array<long long, 51> TransPar;

    QSlider* Slider1 = nullptr;
    QLabel* StaticT = nullptr;

    // Targets the window under its number and shows the pop-up at the
    // screen position (its top left), or where it last stood when none is given.
    void ShowMe(QWidget* window, long long index, const QPoint* at = nullptr);
    QWidget* target() const { return FFF; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TransWin();
    void Slider1_ValueChanged(int value);

    QPointer<QWidget> FFF;
    long long PIndex = 0;
};
