#include "sequencer/SeqFun.h"

#include "app/Declaration_Module.h"
#include "sequencer/Seq_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>

namespace {
SeqFun* g_window = nullptr;
} // namespace

SeqFun& SeqFun::instance()
{
    if (!g_window)
        g_window = new SeqFun;
    return *g_window;
}

bool SeqFun::exists()
{
    return g_window != nullptr;
}

SeqFun::SeqFun()
    : QWidget(nullptr, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Sequencer Functions"));
    TrackLabel = new QLabel(this);
    TrackLabel->setGeometry(10, 10, 120, 20);
    resize(300, 120);
}

bool SeqFun::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void SeqFun::Event_Activate()
{
    Declaration_Module::SeqFun_Win = 1;
    // Kept within the four tracks whatever was stored.
    SeqNr = Seq_Module::SeqFunSeq >= 0 && Seq_Module::SeqFunSeq <= 3 ? Seq_Module::SeqFunSeq : 0;
    TrackLabel->setText(QStringLiteral("Seq %1").arg(SeqNr + 1));
}

void SeqFun::closeEvent(QCloseEvent* event)
{
    Declaration_Module::SeqFun_Win = 0;
    event->ignore();
    hide();
}
