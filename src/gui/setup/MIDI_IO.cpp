#include "setup/MIDI_IO.h"

#include "controls/KelLabel.h"
#include "editor/EditX.h"
#include "globals/PGlobals_Module.h"
#include "midi/ColClass.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module.h"
#include "params/ModuleNew.h"
#include "program/Declaration_Module.h"
#include "program/MapModule.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

MIDI_IO& MIDI_IO::instance()
{
    static MIDI_IO* window = new MIDI_IO;
    return *window;
}

MIDI_IO::MIDI_IO()
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    auto* layout = new QVBoxLayout(this);
    StatC = new QLabel(this);
    StatC->setMinimumWidth(400);
    layout->addWidget(StatC);

    PArMIDITimer = new QTimer(this);
    PArMIDITimer->setInterval(10);
    PArMIDITimer->setSingleShot(true);
    connect(PArMIDITimer, &QTimer::timeout, this, &MIDI_IO::PArMIDITimer_Action);

    TimerConn = new QTimer(this);
    TimerConn->setInterval(500);
    connect(TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
}

void MIDI_IO::showEvent(QShowEvent* event)
{
    MIDI_Module::Win_MIDI_IO = 1;
    QWidget::showEvent(event);
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    MIDI_Module::Win_MIDI_IO = 0;
    QWidget::closeEvent(event);
}

void MIDI_IO::PArMIDITimer_Action()
{
    using namespace MIDI_Module;
    if (PAR_ON == 1) {
        PAR_ON = 0;
        Declarations::GonotGuard gonot;
        while (PRMC && PRMC->Count >= 1) {
            FirePar(PRMC->A[0], PRMC->B[0]);
            PRMC->Remove();
        }
    } else if (PAR_ON == 2) {
        PAR_ON = 0;
        const long long bank = Program_Module::Cur_SBn;
        const long long program = Program_Module::Cur_SPr;
        if (bank >= 0 && bank <= Program_Module::BankCount() && program >= 0
            && program < Declaration_Module::PROGRAMS_PER_BANK && Declaration_Module::ZUV_PROG[bank][program]
            && Declaration_Module::EVL_EDIT) {
            Declaration_Module::EVL_EDIT->CopyFrom(*Declaration_Module::ZUV_PROG[bank][program]);
            Declaration_Module::EVL_EDIT->Display();
        }
    }
    PArMIDITimer->stop();
}

void MIDI_IO::FirePar(long long number, long long value)
{
    const long long model = ModuleNew::ZUVOV_MODEL;
    if (model == ModuleNew::MODEL_DESKTOP && number >= 384 && number <= 406) {
        Declarations::GonotGuard gonot;
        PGlobals_Module::MAIN_ParameterMapDK(number, value);
    } else if ((model == ModuleNew::MODEL_KEYBOARD || model == ModuleNew::MODEL_X4) && number >= 384
               && number <= 410) {
        Declarations::GonotGuard gonot;
        if (model == ModuleNew::MODEL_KEYBOARD)
            PGlobals_Module::MAIN_ParameterMapKB(number, value);
        else
            PGlobals_Module::MAIN_ParameterMapX4(number, value);
    } else {
        long long index = number;
        if (number >= 0 && number <= 116)
            index = MapModule::PAMP[number];
        // An NRPN the model has no parameter for is dropped.
        if (!(number >= 0 && number <= 116 && index < 0)) {
            if (model == ModuleNew::MODEL_DESKTOP)
                ModuleNew::GetParamChangeDK(index, value);
            else if (model == ModuleNew::MODEL_KEYBOARD)
                ModuleNew::GetParamChangeKB(index, value);
            else if (model == ModuleNew::MODEL_X4)
                ModuleNew::GetParamChangeX4(index, value);
        }
    }
    EditX::instance().StatLab->setCaption(QStringLiteral("Rec. NRPN Index: ") + QString::number(number)
                                          + QStringLiteral(" Val: ") + QString::number(value));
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
