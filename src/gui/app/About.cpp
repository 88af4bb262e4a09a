/*
 * Builds and runs the single about window. The constructor lays out the labels and the button and
 * fills in the link; a press on the link reaches the web page through the event filter, and the
 * button ends the dialog with done(). Since closing deletes the window, the guarded pointer in
 * slot() clears itself, and instance() builds a new window on the next call.
 */
#include "app/About.h"

#include "app/Intr.h"
#include "controls/ButtonClass.h"
#include "core/app/App.h"
#include "core/app/BundleItems.h"
#include "core/app/SupportPage.h"
#include "core/app/appMode_Module.h"
#include "core/params/ModuleNew.h"
#include "platform/WebPage.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<About>& slot()
{
    static QPointer<About> w;
    return w;
}

// The bold flag also underlines, so the link gets both and the support line neither.
QLabel* makeLabel(QWidget* parent, const QRect& geometry, int pixelSize, bool bold, const QString& colour)
{
    auto* label = new QLabel(parent);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(colour));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setGeometry(geometry);
    return label;
}

} // namespace

QString About::SupportAddress()
{
    return SupportPage::Address();
}

About::About()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(550, 356);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Centres the window in the screen's available area: 1920 by 1040 at the origin gives left
        // (1920 - 550) / 2 = 685 and top (1040 - 356) / 2 = 342.
        move(avail.left() + (avail.width() - width()) / 2, avail.top() + (avail.height() - height()) / 2);
    }

    StaticText1_ = makeLabel(this, QRect(147, 277, 257, 21), 12, false, QStringLiteral("#FFFFFF"));
    StaticText1_->setText(QStringLiteral("For software support and updates visit:"));

    URLCAP_ = makeLabel(this, QRect(126, 291, 299, 21), 14, true, QStringLiteral("#03C4FC"));
    // No cursor of its own: the standard pointer shows over the link.
    if (const QCursor* cursor = MousePointer_Cross())
        URLCAP_->setCursor(*cursor);
    // A plain label has no click signal, so its mouse presses are caught in eventFilter before it
    // sees them.
    URLCAP_->installEventFilter(this);

    ButtonClass1_ = new ButtonClass(this);
    ButtonClass1_->setCaption(QStringLiteral("OK"));
    ButtonClass1_->TextColor = QColor(QRgb(0xFFFFFF));
    ButtonClass1_->Bold = true;
    ButtonClass1_->FontSize = 12;
    ButtonClass1_->RC = 96;
    ButtonClass1_->GC = 96;
    ButtonClass1_->BC = 96;
    ButtonClass1_->ButtonType = 0;
    ButtonClass1_->NotCentered = false;
    ButtonClass1_->setGeometry(239, 324, 60, 18);
    connect(ButtonClass1_, &ButtonClass::Click, this, [this](ButtonClass*) { ButtonClass1_Click(); });

    // The open event: the link shows the support page from the start.
    URLCAP_->setText(SupportAddress());
}

About* About::instance()
{
    if (!slot())
        slot() = new About;
    return slot();
}

bool About::exists()
{
    return !slot().isNull();
}

// QDialog sends both Escape and a window close through reject(), so the empty body keeps the
// window open for either; done() doesn't pass through here.
void About::reject()
{
}

void About::URLCAP_MouseDown()
{
    Platform::OpenWebPage(SupportAddress());
}

void About::ButtonClass1_Click()
{
    done(Accepted); // closes the window, which ends it
}

bool About::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == URLCAP_ && event->type() == QEvent::MouseButtonPress) {
        URLCAP_MouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void About::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The ground goes first, as the face is drawn over it and doesn't fill the window itself.
    g.fillRect(QRect(0, 0, width(), height()), QColor(QRgb(0x071134)));
    Intr::PaintFace(g, 0xE0E0E0);
}
