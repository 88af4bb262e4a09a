#include "setup/MIDI_IO.h"

#include "midi/MIDI_Module.h"
#include "setup/SetupView.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

MIDI_IO& MIDI_IO::instance()
{
    static MIDI_IO* window = new MIDI_IO;
    return *window;
}

namespace {

// Forwards to the window's single instance, which the first call creates hidden.
class SetupWindowView final : public SetupView {
public:
    void SetOffLine() override { MIDI_IO::instance().SetOffLine(); }
    void SetOnLine() override { MIDI_IO::instance().SetOnLine(); }
    void SetStatus(const QString& text) override { MIDI_IO::instance().StatC->setText(text); }
    void ShowMe() override
    {
        MIDI_IO& window = MIDI_IO::instance();
        window.show();
        window.raise();
        window.activateWindow();
    }
};

} // namespace

void MIDI_IO::InstallView()
{
    static SetupWindowView view;
    SetupView::Install(&view);
}

MIDI_IO::MIDI_IO()
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    auto* layout = new QVBoxLayout(this);
    StatC = new QLabel(this);
    StatC->setMinimumWidth(400);
    layout->addWidget(StatC);

    TimerConn = new QTimer(this);
    TimerConn->setInterval(500);
    connect(TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
}

void MIDI_IO::showEvent(QShowEvent* event)
{
    MIDI_Module::Win_MIDI_IO = true;
    QWidget::showEvent(event);
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    MIDI_Module::Win_MIDI_IO = false;
    QWidget::closeEvent(event);
}

void MIDI_IO::setStatusStyle(const QColor& colour, bool bold)
{
    QPalette palette = StatC->palette();
    palette.setColor(QPalette::WindowText, colour);
    StatC->setPalette(palette);
    QFont font = StatC->font();
    font.setBold(bold);
    StatC->setFont(font);
}

void MIDI_IO::SetOffLine()
{
    StatC->setVisible(true);
    StatC->setText(QStringLiteral("Not Connected"));
    setStatusStyle(QColor(0xFF, 0x59, 0x59), true);
    TimerConn->start();
}

void MIDI_IO::SetOnLine()
{
    StatC->setVisible(true);
    setStatusStyle(Qt::white, false);
    TimerConn->stop();
}

void MIDI_IO::TimerConn_Action()
{
    const QString text = StatC->text();
    if (text.startsWith(QLatin1Char('N'), Qt::CaseInsensitive)) {
        StatC->setHidden(!StatC->isHidden());
        return;
    }
    SetOnLine();
}
