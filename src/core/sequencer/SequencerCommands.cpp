/*
 * Flips a sequencer track between all zeros and all maxima, deciding from the edit buffer and
 * writing through Seq_Module::SendStep.
 */
#include "core/sequencer/SequencerCommands.h"

#include "core/base/EditorView.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "core/sequencer/Seq_Module.h"

#include <algorithm>

namespace ModuleNew {

void ResetTrack(long long track)
{
    if (track < 0 || track >= 4)
        return;
    // Copied before the first write, because SendStep changes the edit buffer; one decision then
    // holds for all 16 steps.
    const Seq_Module::Track values = Seq_Module::TrackValues(track);
    const bool anyAbove0 = std::any_of(values.begin(), values.end(), [](long long v) { return v > 0; });
    for (long long s = 0; s < Seq_Module::STEPS; ++s) {
        // Track 2 with s = 5 gives step 37.
        const long long step = Seq_Module::STEPS * track + s;
        const long long index = MH_Program::SEQUENCE_OFFSET + step;
        Seq_Module::SendStep(step, anyAbove0 ? 0 : Declaration_Module::sp_max[size_t(index)], false);
    }
    if (EditorView* editor = EditorView::Installed())
        editor->SQ().reDraw(false);
}

} // namespace ModuleNew
