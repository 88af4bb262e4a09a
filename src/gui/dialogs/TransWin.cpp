#include "dialogs/TransWin.h"

#include "controls/ControlSupport.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>

#include <algorithm>

std::array<long long, 51> TransWin::TransPar{};

TransWin& TransWin::instance()
{
    static TransWin* window = new TransWin;
    return *window;
}

TransWin::TransWin()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(160, 35);
    setAutoFillBackground(true);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(10, 100);
    Slider1->setValue(100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    connect(Slider1, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);

    StaticT = new QLabel(QStringLiteral("0"), this);
    StaticT->setGeometry(121, 6, 34, 20);
    StaticT->setAlignment(Qt::AlignCenter);
    StaticT->setFont(ControlSupport::SystemFont(12));
}

void TransWin::ShowMe(QWidget* window, long long index, const QPoint* at)
{
    FFF = window;
    PIndex = index;
    const bool known = index >= 0 && index < static_cast<long long>(TransPar.size());
    if (known && TransPar[size_t(index)] > 0) {
        // The remembered percentage is what the target already shows.
        const QSignalBlocker quiet(Slider1);
        Slider1->setValue(int(TransPar[size_t(index)]));
    }
    StaticT->setText(QString::number(Slider1->value()) + QStringLiteral(" %"));
    if (at) {
        QPoint place = *at;
        if (const QScreen* screen = QGuiApplication::screenAt(*at)) {
            const QRect area = screen->availableGeometry();
            place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
            place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height())));
        }
        move(place);
    }
    show();
    raise();
    activateWindow();
}

void TransWin::Slider1_ValueChanged(int value)
{
    StaticT->setText(QString::number(value) + QStringLiteral(" %"));
    if (FFF)
        FFF->setWindowOpacity(double(float(value) / 100.0f));
    if (PIndex >= 0 && PIndex < static_cast<long long>(TransPar.size()))
        TransPar[size_t(PIndex)] = value;
}

void TransWin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}
