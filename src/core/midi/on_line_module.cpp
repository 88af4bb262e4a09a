#include "core/midi/on_line_module.h"

#include "core/editor/EditorView.h"

namespace on_line_module {

bool ON_LINE = false;

void OnLine_test()
{
    ON_LINE = false;
    if (EditorView* editor = EditorView::Installed())
        editor->StartTimerONLINE();
}

} // namespace on_line_module
