#include "setup/ParameterDispatch.h"

#include "editor/EditorView.h"
#include "globals/PGlobals_Module.h"
#include "midi/ColClass.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module.h"
#include "params/ModuleNew.h"
#include "program/Declaration_Module.h"
#include "program/MapModule.h"

#include <QTimer>

ParameterDispatch& ParameterDispatch::instance()
{
    // Lives for the run: its timer must not outlive the event loop's end in a static destructor.
    static ParameterDispatch* dispatch = new ParameterDispatch;
    return *dispatch;
}

ParameterDispatch::ParameterDispatch()
{
    PArMIDITimer = new QTimer(this);
    PArMIDITimer->setInterval(10);
    PArMIDITimer->setSingleShot(true);
    connect(PArMIDITimer, &QTimer::timeout, this, &ParameterDispatch::PArMIDITimer_Action);
}

void ParameterDispatch::PArMIDITimer_Action()
{
    using namespace MIDI_Module;
    if (PAR_ON == Pending::NrpnPairs) {
        PAR_ON = Pending::Nothing;
        Declarations::GonotGuard gonot;
        while (PRMC && PRMC->Count >= 1) {
            FirePar(PRMC->A[0], PRMC->B[0]);
            PRMC->Remove();
        }
    } else if (PAR_ON == Pending::ProgramSelection) {
        PAR_ON = Pending::Nothing;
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

void ParameterDispatch::FirePar(long long number, long long value)
{
    const long long model = ModuleNew::ZUVOV_MODEL;
    if (model == ModuleNew::MODEL_DESKTOP && number >= 384 && number <= 406) {
        Declarations::GonotGuard gonot;
        PGlobals_Module::MAIN_ParameterMapDK(number, value);
    } else if ((model == ModuleNew::MODEL_KEYBOARD || model == ModuleNew::MODEL_X4) && number >= 384
               && number <= PGlobals_Module::LastGlobalNrpn(model)) {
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
    if (EditorView* editor = EditorView::Installed())
        editor->ShowStatus(QStringLiteral("Rec. NRPN Index: ") + QString::number(number) + QStringLiteral(" Val: ")
                           + QString::number(value));
}
