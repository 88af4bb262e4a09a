/*
 * Shows the splash, steps through a short timed sequence and hands over to the editor. instance()
 * creates, shows and starts the window; Timer3_Action counts the ticks, shows the editor at the
 * end and closes the splash, which deletes it. The first paint emits painted(), so that work can
 * wait until the splash is on screen. PaintFace draws on the painter it is given, which lets the
 * about window share it.
 */
#include "app/Intr.h"

#include "core/app/App.h"
#include "core/app/appMode_Module.h"
#include "core/params/ModuleNew.h"
#include "dialogs/Menus.h"
#include "editor/EditX.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

QPointer<Intr>& slot()
{
    static QPointer<Intr> w;
    return w;
}

QImage splashPicture(long long model)
{
    return model == ModuleNew::MODEL_DESKTOP ? appMode_Module::get_m_dsk_spl() : appMode_Module::get_m_kbd_spl();
}

} // namespace

Intr::Intr()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , Timer3_(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(550, 260);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.left() + (avail.width() - width()) / 2, avail.top() + (avail.height() - height()) / 2);
    }
    Timer3_->setInterval(400);
    Timer3_->setSingleShot(false);
    connect(Timer3_, &QTimer::timeout, this, &Intr::Timer3_Action);
}

Intr* Intr::instance()
{
    if (!slot()) {
        slot() = new Intr;
        slot()->show();
        slot()->Event_Open();
    }
    return slot();
}

bool Intr::exists()
{
    return !slot().isNull();
}

void Intr::Event_Open()
{
    Timer3_->start();
}

// Ticks come 400 ms apart. The fourth moves the count from 4 to 7, so 9 is reached on the sixth
// timeout, about 2400 ms after the start, not 3600.
void Intr::Timer3_Action()
{
    ++ticks_;
    if (ticks_ == 2) {
        Menus::instance()->setWindowTitle(QString());
    } else if (ticks_ == 4) {
        ticks_ = 7;
    } else if (ticks_ == 9) {
        EditX::instance().show();
        Timer3_->stop();
        close();
    }
}

// The colour argument counts only for MODEL_X4; the desktop and keyboard models write in black
// over their picture, and an unknown model draws nothing.
void Intr::PaintFace(QPainter& g, QRgb x4EditorColour)
{
    const long long model = ModuleNew::ZUVOV_MODEL;
    const QString version = QStringLiteral("Version ") + App::LongVersion();
    QFont font = QApplication::font();
    font.setPixelSize(12);
    font.setBold(false);
    font.setItalic(false);
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
    case ModuleNew::MODEL_KEYBOARD: {
        const QImage picture = splashPicture(model);
        if (!picture.isNull())
            g.drawImage(QPoint(0, 0), picture);
        g.setPen(QColor(Qt::black));
        g.setFont(font);
        if (model == ModuleNew::MODEL_KEYBOARD)
            g.drawText(QPoint(220, 110), QStringLiteral("EDITOR"));
        g.drawText(QPoint(360, 138), version);
        break;
    }
    case ModuleNew::MODEL_X4:
        g.setFont(font);
        g.setPen(QColor(QRgb(0xF0F0F0)));
        g.drawText(QPoint(340, 126), version);
        font.setItalic(true);
        g.setFont(font);
        g.setPen(QColor(x4EditorColour));
        g.drawText(QPoint(400, 108), QStringLiteral("EDITOR"));
        break;
    default:
        break;
    }
}

void Intr::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintFace(g, 0xE8E8E8);
    // The painter is ended before the signal, so that no directly connected slot runs while it is
    // still active on this widget.
    g.end();
    // Later repaints stay silent; otherwise each would queue the start-up work tied to the signal
    // again.
    if (!painted_) {
        painted_ = true;
        emit painted();
    }
}
