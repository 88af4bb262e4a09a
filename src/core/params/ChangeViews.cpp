/*
 * Shows a parameter value on the editor's own panels first and then on a zoom window if one is
 * open, and writes single bytes into the edit buffer. The two are separate calls, so a caller that
 * wants both must make both.
 */
#include "core/params/ChangeViews.h"

#include "core/base/Programs.h"

namespace ModuleNew::ChangeViews {

void WriteEditByte(long long index, char byte)
{
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (edit && edit->Data && index >= 0 && index < edit->Data->size())
        (*edit->Data)[int(index)] = byte;
}

void ShowEnvelopeStage(EditorView& editor, int envelope, long long type, long long value)
{
    editor.EA().SetEnvelopeStage(envelope, type, value);
    if (Win_FlashEA)
        editor.ZoomEA().SetEnvelopeStage(envelope, type, value);
}

void ShowValue(EditorView& editor, long long lastPanelControl, long long index, long long value)
{
    if (index >= 0 && index <= lastPanelControl) {
        // The false keeps the value from being sent on as a change.
        editor.EA().Par_SetValue(index, value, false, true);
        if (Win_FlashEA)
            editor.ZoomEA().Par_SetValue(index, value, false, true);
    } else if (index >= FIRST_STEP && index <= LAST_STEP) {
        // The sequencer view counts its steps from 0.
        editor.SQ().Seq_SetValue(index - FIRST_STEP, value, false, true);
        if (Win_FlashSQ)
            editor.ZoomSQ().Seq_SetValue(index - FIRST_STEP, value, false, true);
    }
}

} // namespace ModuleNew::ChangeViews
