#include "params/ModuleNew.h"

#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "params/KelVirCont.h"
#include "params/Module_GenSupport.h"
#include "program/Declaration_Module.h"

// The outgoing parameter change. This is its common path: the controls that
// show the parameter take the value, the edit buffer's byte takes it, and the
// instrument receives it as an NRPN. The value pop-ups, the link routines and
// the per-index branches of the two model layouts are steps before it.

namespace ModuleNew {

namespace {

// The last parameter index with a control on the program panel.
long long lastPanelIndex(long long model)
{
    return model == MODEL_DESKTOP ? 108 : 110;
}

} // namespace

void SendParamChange(long long kind, long long index, long long, long long nrpn, long long value,
                     bool)
{
    // An index outside the program block has no byte, no control and no
    // parameter on the instrument: the whole change is dropped.
    if (index < 0 || index >= Module_GenSupport::PARAMETER_COUNT)
        return;
    const long long model = ZUVOV_MODEL;
    if (model != MODEL_DESKTOP && model != MODEL_KEYBOARD && model != MODEL_X4)
        return;
    // A change that asks for a value pop-up goes no further until a value is
    // chosen; without a choice it ends here with nothing written or sent.
    if (kind == 99)
        return;

    // The controls show the accepted value (sending nothing themselves).
    if (index <= lastPanelIndex(model)) {
        if (KelVirCont* control = Module_GenSupport::ParV[index].get())
            control->setValue(value, false);
    }

    // The edit buffer's byte at the parameter index.
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (edit && edit->Data && index < edit->Data->size())
        (*edit->Data)[int(index)] = char(value);

    if (!Declarations::GONOT)
        MIDI_Module::Send_NRPN(nrpn, value);
}

} // namespace ModuleNew
