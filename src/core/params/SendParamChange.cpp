#include "params/ModuleNew.h"

#include "controls/EnvClass.h"
#include "dialogs/SplitW.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "params/KelVirCont.h"
#include "params/Module_GenSupport.h"
#include "program/CaptionModule.h"
#include "program/Declaration_Module.h"
#include "sequencer/SeqAE.h"

#include <array>
#include <optional>

// The outgoing parameter change: the single road of every change made in the
// editor. In order: the value pop-up (when the caller asks for one), the
// oscillator link, the branches of the envelope stages, the clock and
// sequencer settings and the track destinations, and then the common path:
// the views that show the parameter, the edit buffer's byte, and the NRPN.

namespace ModuleNew {

namespace {

using LinkRoutine = void (*)(long long, long long, long long, long long, bool);

// Where the two program layouts put the parameters the outgoing change treats
// apart. The x4 shares the Keyboard's layout.
struct Layout {
    long long lastPanelIndex;   // controls of the program panel: 0 to this
    long long env3Amount;       // envelope 3's first stage
    long long tempo;            // then clock divide, arpeggiator mode and switch, trigger, sequencer switch
    long long firstDestination; // the four track destinations
    long long noteParameter;    // the one control whose value comes from the note picker
    std::array<long long, 3> destinationMenus; // value-menu ids that open the destination menu
    LinkRoutine syncOsc;
    LinkRoutine syncEnv;
};

const Layout kDesktop{108, 62, 95, 101, 92, {40, 441, 442}, SYNC_OSC_DK, SYNC_ENV_DK};
const Layout kKeyboard{110, 63, 101, 107, 96, {400, 401, 403}, SYNC_OSC_KB, SYNC_ENV_KB};

constexpr long long MENU_ASSIGN = 105;
constexpr long long MENU_NOTE = 111;
constexpr long long MENU_CLOCK = 999;

// Offsets from Layout::tempo.
constexpr long long TEMPO = 0;
constexpr long long CLOCK_DIVIDE = 1;
constexpr long long ARP_SWITCH = 3;
constexpr long long TRIGGER = 4;
constexpr long long SEQ_SWITCH = 5;

// The stages of one envelope, in parameter order.
enum Stage { AMOUNT, VELOCITY, DELAY, ATTACK, DECAY, SUSTAIN, RELEASE };

struct EnvelopeStage {
    int envelope; // 0 filter, 1 VCA, 2 envelope 3
    int stage;
};

std::optional<EnvelopeStage> envelopeStage(const Layout& layout, long long index)
{
    const long long first[3] = {25, 33, layout.env3Amount};
    for (int e = 0; e < 3; ++e)
        if (index >= first[e] && index <= first[e] + RELEASE)
            return EnvelopeStage{e, int(index - first[e])};
    return std::nullopt;
}

bool isLinkedOscillator(long long index)
{
    // Frequency, fine tune, shape, glide and sub-oscillator of both oscillators;
    // the keyboard-tracking switches (4 and 10) are not linked.
    switch (index) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 11:
        return true;
    default:
        return false;
    }
}

bool isPitchDestination(long long value)
{
    return value == 1 || value == 2 || value == 3;
}

EnvClass* graph(EditACon& panel, int envelope)
{
    switch (envelope) {
    case 0:
        return panel.Env0;
    case 1:
        return panel.Env1;
    default:
        return panel.Env2;
    }
}

void setEditByte(long long index, long long value)
{
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (edit && edit->Data && index >= 0 && index < edit->Data->size())
        (*edit->Data)[int(index)] = char(value);
}

// The value the user picks for the menu id, or a negative number when the
// menu is closed without a choice.
long long popUpValue(const Layout& layout, long long menuId, long long highest)
{
    for (long long destinationMenu : layout.destinationMenus)
        if (menuId == destinationMenu) {
            // The Desktop's common destination list adds nothing at its end.
            MenuFlag = menuId == 40 ? 0 : menuId;
            return CaptionModule::DestinationMenu(0, 0);
        }
    if (menuId == MENU_ASSIGN)
        return CaptionModule::AssignMenu(0, 0);
    if (menuId == MENU_CLOCK)
        return CaptionModule::ClockMenu(0, 0);
    return CaptionModule::ParameterMenus(0, 0, menuId, highest);
}

// The note picker opens just below the note control of the editor's program
// panel; the key the user presses there is a change of its own.
void showNotePicker(const Layout& layout, long long index)
{
    const KelVirCont* note = Module_GenSupport::ParV[layout.noteParameter].get();
    if (!note)
        return;
    EditX& editor = EditX::instance();
    const double scale = editor.ScaleWN;
    const QRect frame = editor.geometry();
    const long long top = static_cast<long long>(
        scale * double(note->Top + note->Height + 22) + double(frame.top()));
    const long long left =
        static_cast<long long>(scale * double(note->Left - 610) + double(frame.left()));
    SplitW& picker = SplitW::instance();
    picker.move(int(left), int(top));
    picker.ShowMe(index);
}

// The graph of an attack, decay, sustain or release stage follows the value.
void envelopeGraphs(const EnvelopeStage& es, long long value)
{
    const long long type = es.stage - ATTACK;
    graph(*EditX::instance().EA, es.envelope)->SetValue(type, value);
    if (Win_FlashEA == 1)
        graph(*FlashEA::instance().EA, es.envelope)->SetValue(type, value);
}

// The sequencer panels' own control of a clock or sequencer setting.
void mirrorOnSequencerPanels(long long element, long long value)
{
    EditX::instance().SQ->Par_SetValue(element, value, false, true);
    if (Win_FlashSQ == 1)
        FlashSQ::instance().SQ->Par_SetValue(element, value, false, true);
}

void clockAndSequencerSettings(const Layout& layout, long long setting, long long value)
{
    switch (setting) {
    case TEMPO:
        mirrorOnSequencerPanels(SeqAE::TEMPO, value);
        break;
    case CLOCK_DIVIDE:
        mirrorOnSequencerPanels(SeqAE::CLOCK_DIVIDE, value);
        break;
    case TRIGGER:
        mirrorOnSequencerPanels(SeqAE::TRIGGER, value);
        break;
    case ARP_SWITCH:
        // The arpeggiator and the sequencer are never on together: switching
        // the arpeggiator on first switches the sequencer off, as a change of
        // its own that the instrument receives first.
        if (value == 1) {
            EditX::instance().SQ->Par_SetValue(SeqAE::SEQUENCER, 0, true, true);
            setEditByte(layout.tempo + SEQ_SWITCH, 0);
            if (Win_FlashSQ == 1)
                FlashSQ::instance().SQ->Par_SetValue(SeqAE::SEQUENCER, 0, false, true);
        }
        break;
    case SEQ_SWITCH:
        if (value == 1) {
            EditX::instance().EA->Par_SetValue(layout.tempo + ARP_SWITCH, 0, true, true);
            setEditByte(layout.tempo + ARP_SWITCH, 0);
        }
        mirrorOnSequencerPanels(SeqAE::SEQUENCER, value);
        break;
    default: // the arpeggiator mode has no control on the sequencer panels
        break;
    }
}

// A track whose destination is an oscillator pitch shows its steps as notes.
void switchTrackMode(SeqAE& panel, long long track, bool keyMode,
                     const std::array<long long, SeqClass::STEPS>& values)
{
    SeqClass& t = *panel.track(track);
    t.KeyMode = keyMode;
    t.SetValueS(values, false);
    panel.RefreshSeq(track);
}

void trackDestination(long long track, long long value)
{
    SeqAE& editor = *EditX::instance().SQ;
    editor.Par_SetValue(track, value, false, true);
    if (Win_FlashSQ == 1)
        FlashSQ::instance().SQ->Par_SetValue(track, value, false, true);
    // Only the editor's track decides; the floating window's follows it.
    const bool keyMode = isPitchDestination(value);
    if (editor.track(track)->KeyMode == keyMode)
        return;
    switchTrackMode(editor, track, keyMode, editor.track(track)->xValue);
    // The floating track takes the editor's steps as they stand after being set
    // again there (a quantised editor track has lowered its odd values).
    if (Win_FlashSQ == 1) {
        const auto values = editor.track(track)->xValue;
        switchTrackMode(*FlashSQ::instance().SQ, track, keyMode, values);
    }
}

void commonPath(const Layout& layout, long long index, long long nrpn, long long value)
{
    if (index <= layout.lastPanelIndex) {
        EditX::instance().EA->Par_SetValue(index, value, false, true);
        if (Win_FlashEA == 1)
            FlashEA::instance().EA->Par_SetValue(index, value, false, true);
    } else if (index >= 120 && index <= 183) {
        EditX::instance().SQ->Seq_SetValue(index - 120, value, false, true);
        if (Win_FlashSQ == 1)
            FlashSQ::instance().SQ->Seq_SetValue(index - 120, value, false, true);
    }
    setEditByte(index, value);
    if (!Declarations::GONOT)
        MIDI_Module::Send_NRPN(nrpn, value);
}

void change(const Layout& layout, long long kind, long long index, long long menuId,
            long long nrpn, long long value, bool flag)
{
    // An index outside the program block has no byte, no view and no
    // parameter on the instrument: the whole change is dropped.
    if (index < 0 || index >= Module_GenSupport::PARAMETER_COUNT)
        return;

    if (kind == 99) {
        if (menuId == MENU_NOTE) {
            showNotePicker(layout, index);
            return;
        }
        const long long chosen = popUpValue(layout, menuId, value);
        // Closed without a choice: the parameter keeps its value everywhere.
        if (chosen < 0)
            return;
        value = chosen;
    }

    if (SYNCosc && isLinkedOscillator(index)) {
        layout.syncOsc(index, menuId, nrpn, value, flag);
        return;
    }

    if (const auto es = envelopeStage(layout, index)) {
        if (SYNCenv) {
            layout.syncEnv(index, menuId, nrpn, value, flag);
            return;
        }
        if (es->stage >= ATTACK)
            envelopeGraphs(*es, value);
    } else if (index >= layout.tempo && index <= layout.tempo + SEQ_SWITCH) {
        clockAndSequencerSettings(layout, index - layout.tempo, value);
    } else if (index >= layout.firstDestination && index < layout.firstDestination + 4) {
        trackDestination(index - layout.firstDestination, value);
    }

    commonPath(layout, index, nrpn, value);
}

} // namespace

void SendParamChange(long long kind, long long index, long long menuId, long long nrpn,
                     long long value, bool flag)
{
    if (ZUVOV_MODEL == MODEL_DESKTOP)
        SendParamChangeDK(kind, index, menuId, nrpn, value, flag);
    else if (ZUVOV_MODEL == MODEL_KEYBOARD || ZUVOV_MODEL == MODEL_X4)
        SendParamChangeKB(kind, index, menuId, nrpn, value, flag);
}

void SendParamChangeDK(long long kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag)
{
    change(kDesktop, kind, index, menuId, nrpn, value, flag);
}

void SendParamChangeKB(long long kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag)
{
    change(kKeyboard, kind, index, menuId, nrpn, value, flag);
}

void SendChangeMessage(long long, long long, long long, long long)
{
}

} // namespace ModuleNew
