/*
 * Runs a modal dialog around Sender, which does the transmitting and reports back by signals.
 * ShowModal first lets Sender check that something is loaded; Start then hands over to it,
 * StatChanged refreshes the label and StateChanged switches the buttons. While Sender is busy, the
 * button, the close box and reject each refuse to end the dialog.
 */
#include "setup/M_UP.h"

#include "controls/ControlSupport.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

// CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed one by
// one.
M_UP::M_UP()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Raw sysex dumping utility."));
    setModal(true);
    setFixedSize(WIDTH, HEIGHT);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setFont(ControlSupport::SystemFont(11));
    StartCom->setGeometry(364, 38, 75, 20);
    StartCom->setDefault(true);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setFont(ControlSupport::SystemFont(11));
    PushButton1->setGeometry(277, 38, 75, 20);
    // Without this, Enter would press Cancel whenever it had the focus.
    PushButton1->setAutoDefault(false);
    // Starts with Sender's present text, since StatChanged reports later changes alone.
    Stat = new QLabel(Sender.Stat(), this);
    Stat->setGeometry(43, 9, 396, 20);
    QPalette p = Stat->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    Stat->setPalette(p);

    connect(StartCom, &QPushButton::clicked, this, &M_UP::StartCom_Action);
    connect(PushButton1, &QPushButton::clicked, this, &M_UP::PushButton1_Action);
    connect(&Sender, &OSUpdateSender::StatChanged, Stat, &QLabel::setText);
    connect(&Sender, &OSUpdateSender::StateChanged, this, &M_UP::stateChanged);
}

void M_UP::ShowModal()
{
    if (!Sender.Event_Open()) {
        Dialogs::MsgBox(QStringLiteral("Nothing loaded..."));
        return;
    }
    Dialogs::backend().runModal(*this);
}

void M_UP::StartCom_Action()
{
    Sender.StartCom_Action();
}

void M_UP::PushButton1_Action()
{
    if (!Sender.Busy())
        done(QDialog::Rejected);
}

void M_UP::stateChanged(OSUpdateSender::State state)
{
    switch (state) {
    case OSUpdateSender::State::Armed:
        // Blocks a second start. The other button is hidden and renamed together, so it reads
        // "Exit" when Ready brings it back.
        StartCom->setEnabled(false);
        PushButton1->setVisible(false);
        PushButton1->setText(QStringLiteral("Exit"));
        break;
    case OSUpdateSender::State::Ready:
        StartCom->setEnabled(true);
        PushButton1->setVisible(true);
        break;
    case OSUpdateSender::State::Done:
        done(QDialog::Accepted);
        break;
    default:
        break;
    }
}

void M_UP::closeEvent(QCloseEvent* event)
{
    // Half an operating system must not be left in the instrument.
    if (Sender.Busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog sends Escape here without a close event, so the check in closeEvent would not be enough.
void M_UP::reject()
{
    if (!Sender.Busy())
        QDialog::reject();
}
