#include "sequencer/SequencerCommands.h"

#include "editor/EditorView.h"
#include "params/ModuleNew.h"
#include "program/Declaration_Module.h"
#include "program/MH_Program.h"
#include "sequencer/Seq_Module.h"
#include "sequencer/SequencerToolsView.h"

#include <algorithm>

namespace Seq_Module {

namespace {

constexpr long long TRACKS = 4;

// The track 0-3 of a command of the group starting at first, or -1.
long long trackOf(long long command, long long first)
{
    return command >= first && command < first + TRACKS ? command - first : -1;
}

} // namespace

bool SequencerCommand(long long command)
{
    SequencerToolsView* tools = SequencerToolsView::Installed();
    if (const long long t = trackOf(command, COMMAND_FUNCTIONS); t >= 0) {
        SeqFunSeq = t;
        if (tools)
            tools->ShowFunctions();
        return true;
    }
    if (const long long t = trackOf(command, COMMAND_RESET); t >= 0) {
        ModuleNew::ResetTrack(t);
        return true;
    }
    if (const long long t = trackOf(command, COMMAND_EDIT); t >= 0) {
        if (tools)
            tools->ShowStepEditor(t);
        return true;
    }
    return false;
}

} // namespace Seq_Module

namespace ModuleNew {

void ResetTrack(long long track)
{
    if (track < 0 || track >= 4)
        return;
    const Seq_Module::Track values = Seq_Module::TrackValues(track);
    const bool anyAbove0 = std::any_of(values.begin(), values.end(), [](long long v) { return v > 0; });
    EditorView* editor = EditorView::Installed();
    for (long long s = 0; s < Seq_Module::STEPS; ++s) {
        const long long step = Seq_Module::STEPS * track + s;
        const long long index = MH_Program::SEQUENCE_OFFSET + step;
        const long long value = anyAbove0 ? 0 : Declaration_Module::sp_max[size_t(index)];
        if (editor)
            editor->SQ().Seq_SetValue(step, value, true, false);
        else
            SendParamChange(ChangeKind::Value, index, 0, index, value, true);
    }
    if (editor)
        editor->SQ().reDraw(false);
}

} // namespace ModuleNew
