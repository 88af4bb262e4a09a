#include "editor/EditX.h"

#include "app/Migration_Module.h"

#include <QApplication>
#include <QCloseEvent>

#include "banks/P_BANK.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "dialogs/SplitW.h"
#include "editor/EditACon.h"
#include "editor/EditXMenus.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "params/ModuleNew.h"
#include "sequencer/SeqAE.h"
#include "library/new_sup_module.h"
#include "midi/MIDI_Module.h"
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
    // Both selectable models' window colour, behind the on-line lamp's light
    // text and around the status line.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xD2, 0x7B, 0x08));
    setPalette(colours);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    StatLab = new KelLabel(this);
    StatLab->setFixedSize(180, 14);
    // The status line: white 10-point text.
    StatLab->InitializeMe(QStringLiteral("Trn"), QStringLiteral("System"), 10, 0xFFFFFF, false, 0, 0x000000);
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

    Initialize();
    EditXMenus::AddMenuHandlers(*this);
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
    // The panels paint every pixel of their own: invalidating the window alone
    // leaves them on screen as they were.
    update();
    EA->update();
    SQ->update();
}

void EditX::TimerONLINE_Action()
{
    STAT_OnLine->Status();
    if (new_sup_module::BANK_WIN)
        P_BANK::instance().STAT_OnLine->Status();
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
