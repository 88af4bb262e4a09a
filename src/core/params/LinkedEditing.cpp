// Linked oscillator and envelope editing. With a link on, a change of one
// linked parameter moves its partners by the same difference; each routine
// carries out the whole change for every parameter it moves: the editor's
// program panel (and the floating one while it is open), the edit buffer and
// the instrument.

#include "core/params/ModuleNew.h"

#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/midi/MIDI_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/ProgramLayout.h"

#include <array>
#include <span>

namespace ModuleNew {

namespace {

struct Linked {
    long long index;
    long long nrpn;
    long long value = 0;
};

long long editByte(long long index)
{
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (!edit || !edit->Data || index < 0 || index >= edit->Data->size())
        return 0;
    return static_cast<unsigned char>(edit->Data->at(index));
}

void setEditByte(long long index, long long value)
{
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (edit && edit->Data && index >= 0 && index < edit->Data->size())
        (*edit->Data)[int(index)] = char(value);
}

// The changed parameter takes the value, the others move by the same
// difference from their edit-buffer values; every result stays within 0 and
// its parameter's maximum. The distances are not kept anywhere else, so a
// distance a limit has cut stays cut.
void moveTogether(std::span<Linked> params, long long changed, long long value)
{
    long long delta = 0;
    for (const Linked& p : params)
        if (p.index == changed)
            delta = value - editByte(p.index);
    for (Linked& p : params)
        p.value = p.index == changed ? value : editByte(p.index) + delta;
    for (Linked& p : params)
        if (p.value < 0)
            p.value = 0;
    for (Linked& p : params) {
        const long long max = Declaration_Module::sp_max[std::size_t(p.index)];
        if (p.value > max)
            p.value = max;
    }
}

void showOnPanel(ProgramPanelView& panel, std::span<const Linked> params)
{
    for (const Linked& p : params)
        panel.Par_SetValue(p.index, p.value, false, true);
}

void storeAndSend(std::span<const Linked> params)
{
    for (const Linked& p : params)
        setEditByte(p.index, p.value);
    if (Declarations::GONOT)
        return;
    for (const Linked& p : params)
        MIDI_Module::Send_NRPN(p.nrpn, p.value);
}

void syncOsc(long long index, long long value)
{
    // Oscillator 1 and oscillator 2 parameter of each pair, with their NRPNs.
    struct Pair {
        long long osc1, nrpn1, osc2, nrpn2;
    };
    static constexpr Pair kPairs[] = {
        {0, 0, 6, 5}, {1, 1, 7, 6}, {2, 2, 8, 7}, {3, 3, 9, 8}, {5, 114, 11, 115},
    };
    for (const Pair& pair : kPairs) {
        if (index != pair.osc1 && index != pair.osc2)
            continue;
        std::array<Linked, 2> params{Linked{pair.osc1, pair.nrpn1}, Linked{pair.osc2, pair.nrpn2}};
        moveTogether(params, index, value);
        if (EditorView* editor = EditorView::Installed()) {
            showOnPanel(editor->EA(), params);
            if (Win_FlashEA)
                showOnPanel(editor->ZoomEA(), params);
        }
        storeAndSend(params);
        return;
    }
}

void syncEnv(const ProgramLayout::Layout& layout, long long index, long long value)
{
    // Amount, velocity, delay, attack, decay, sustain, release of the filter
    // envelope, the VCA envelope and envelope 3, and the NRPN of each amount
    // (the same on every model).
    constexpr long long kFirstNrpn[3] = {20, 30, 58};
    for (long long stage = ProgramLayout::AMOUNT; stage <= ProgramLayout::RELEASE; ++stage) {
        std::array<Linked, 3> params;
        for (int e = 0; e < 3; ++e)
            params[e] = Linked{layout.envelopeStage(e, stage), kFirstNrpn[e] + stage};
        if (index != params[0].index && index != params[1].index && index != params[2].index)
            continue;
        moveTogether(params, index, value);

        // Attack to release are points of the three graphs as well.
        auto graphs = [&](ProgramPanelView& panel) {
            if (stage < ProgramLayout::ATTACK)
                return;
            const long long type = stage - ProgramLayout::ATTACK;
            for (int e = 0; e < 3; ++e)
                panel.SetEnvelopeStage(e, type, params[e].value);
        };
        if (EditorView* editor = EditorView::Installed()) {
            ProgramPanelView& panel = editor->EA();
            graphs(panel);
            showOnPanel(panel, params);
            if (Win_FlashEA) {
                ProgramPanelView& floating = editor->ZoomEA();
                graphs(floating);
                showOnPanel(floating, params);
            }
        }
        storeAndSend(params);
        return;
    }
}

} // namespace

// The oscillator indices are the same in both layouts.
void SYNC_OSC_DK(long long index, long long, long long, long long value, bool)
{
    syncOsc(index, value);
}

void SYNC_OSC_KB(long long index, long long, long long, long long value, bool)
{
    syncOsc(index, value);
}

// Envelope 3 sits one index higher in the Keyboard's layout.
void SYNC_ENV_DK(long long index, long long, long long, long long value, bool)
{
    syncEnv(ProgramLayout::Desktop, index, value);
}

void SYNC_ENV_KB(long long index, long long, long long, long long value, bool)
{
    syncEnv(ProgramLayout::Keyboard, index, value);
}

} // namespace ModuleNew
