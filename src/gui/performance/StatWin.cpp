/*
 * Shows a short text in a small floating window that closes itself once a second passes without a
 * new text. One instance at most is registered in g_window: instance() creates it on demand, and
 * closing it clears the pointer at once, while Qt deletes the object afterwards. The view object
 * looks the instance up at each call, so it stays usable from one window to the next. Keys typed
 * here are offered to the note player first.
 */
#include "performance/StatWin.h"

#include "core/base/StatusPopupView.h"
#include "core/performance/Key_Play_Module.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

StatWin* g_window = nullptr;

class StatWinView final : public StatusPopupView {
public:
    void ShowStatus(const QString& text) override { StatWin::instance().ShowStatus(text); }
};

} // namespace

StatWin& StatWin::instance()
{
    if (!g_window)
        g_window = new StatWin;
    return *g_window;
}

bool StatWin::exists()
{
    return g_window != nullptr;
}

StatusPopupView& StatWin::View()
{
    static StatWinView view;
    return view;
}

StatWin::StatWin()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Closing also deletes the object, so a pointer to this window must not be kept past its
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(275, 20);
    setFocusPolicy(Qt::StrongFocus);
    // The window being played keeps the keyboard: the pop-up closing a second
    // later then leaves no window without it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Stat = new QLabel(QStringLiteral("Label:"), this);
    Stat->setGeometry(15, 1, 240, 20);
    Stat->setAlignment(Qt::AlignCenter);
    QFont font = Stat->font();
    font.setPointSize(12);
    font.setBold(true);
    Stat->setFont(font);
    Stat->setStyleSheet(QStringLiteral("color: #DDDDDD; background: transparent;"));

    // Without a primary screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    Timer1->start();
}

StatWin::~StatWin()
{
    // A successor may already be registered when a closed window is destroyed; this test leaves it
    // in place.
    if (g_window == this)
        g_window = nullptr;
}

void StatWin::closeEvent(QCloseEvent* event)
{
    // A closed pop-up is gone: the next step makes a new one.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(event);
}

void StatWin::ShowStatus(const QString& text)
{
    Stat->setText(text);
    // Each text gets its full second: texts at 0 ms and 800 ms close the window at about 1800 ms.
    Timer1->stop();
    Timer1->start();
    show();
    raise();
}

void StatWin::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(QRgb(0x292929)));
}

void StatWin::keyPressEvent(QKeyEvent* event)
{
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void StatWin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Keys typed while the pop-up is in front reach the player through it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}
