/*
 * Drops ON_LINE even without an editor; the timer starts only with one.
 */
#include "core/midi/on_line_module.h"

#include "core/base/EditorView.h"

namespace on_line_module {

void OnLine_test()
{
    ON_LINE = false;
    if (EditorView* editor = EditorView::Installed())
        editor->StartTimerONLINE();
}

} // namespace on_line_module
