#include "editor/EditX.h"

#include "app/Migration_Module.h"

#include <QApplication>
#include <QCloseEvent>

#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "dialogs/SplitW.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "params/ModuleNew.h"
#include "sequencer/SeqAE.h"
#include "library/new_sup_module.h"
#include "midi/MIDI_Module.h"
#include "midi/Transmit_Support.h"
#include "platform/Dialogs.h"
#include "program/Declaration_Module.h"
#include "program/MH_Program.h"

#include <QEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

EditX& EditX::instance()
{
    static EditX* window = new EditX;
    return *window;
}

EditX::EditX()
{
    setWindowTitle(QStringLiteral("Zuvov Varnel"));
    auto* layout = new QVBoxLayout(this);
    StatLab = new KelLabel(this);
    StatLab->setMinimumSize(300, 16);
    STAT_OnLine = new OnLineClass(this);
    layout->addWidget(STAT_OnLine);
    layout->addWidget(StatLab);

    // The program view: the program panel shows, the sequencer panel waits
    // hidden at the same place until the sequencer view is chosen.
    auto* panels = new QWidget(this);
    panels->setFixedSize(1150, 670);
    EA = new EditACon(panels);
    EA->setGeometry(0, 0, 1150, 660);
    SQ = new SeqAE(panels);
    SQ->setGeometry(0, 0, 1150, 670);
    SQ->hide();
    layout->addWidget(panels);

    TimerONLINE = new QTimer(this);
    TimerONLINE->setInterval(500);
    TimerONLINE->setSingleShot(true);
    connect(TimerONLINE, &QTimer::timeout, this, &EditX::TimerONLINE_Action);

    TimerED = new QTimer(this);
    TimerED->setInterval(1000);
    TimerED->setSingleShot(true);
    connect(TimerED, &QTimer::timeout, this, &EditX::TimerED_Action);

    Initialize();
}

void EditX::Initialize()
{
    // No NRPN number received yet: a lone value controller queues 255 x 128 + 255.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
}

void EditX::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Back in the editor: the floating windows and the note picker go away.
    if (ModuleNew::Win_FlashEA) {
        FlashEA::instance().hide();
        ModuleNew::Win_FlashEA = false;
    }
    if (ModuleNew::Win_FlashSQ) {
        FlashSQ::instance().hide();
        ModuleNew::Win_FlashSQ = false;
    }
    if (SplitW::exists())
        SplitW::instance().close();
}

void EditX::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    if (Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT->Display();
}

void EditX::reDraw(bool)
{
    update();
}

void EditX::TimerONLINE_Action()
{
    STAT_OnLine->Status();
    if (new_sup_module::BANK_WIN)
        P_BANK::instance().STAT_OnLine->Status();
}

void EditX::TimerED_Action()
{
    using namespace Transmit_Support;
    if (WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY)
        Dialogs::MsgBox(QStringLiteral("Check connection."));
    if (WRITE_ADD_toWRITE) {
        Dialogs::MsgBox(QStringLiteral("Check connection."));
        writesnd::instance().ShowMe();
    }
    WRITE_ADD_toLIB = false;
    WRITE_ADD_toPHAN = false;
    WRITE_ADD_toWRITE = false;
    WRITE_ADD_toCOPY = false;
}

void EditX::closeEvent(QCloseEvent* event)
{
    if (Migration_Module::QuitApp()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
