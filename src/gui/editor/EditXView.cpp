/*
 * Passes the core's requests about the sound editor on to the live windows. EA and SQ give the
 * editor's own panels, while ZoomEA and ZoomSQ give the separate panels inside FlashEA and
 * FlashSQ. ShowNotePicker does more than forward: it works out a screen position from a
 * parameter's control.
 */
#include "editor/EditXView.h"

#include "controls/KelLabel.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "dialogs/SNAP.h"
#include "dialogs/SplitW.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/EditXCommands.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"

#include <QTimer>

ProgramPanelView& EditXView::EA()
{
    return *EditX::instance().EA;
}

SequencerPanelView& EditXView::SQ()
{
    return *EditX::instance().SQ;
}

ProgramPanelView& EditXView::ZoomEA()
{
    return *FlashEA::instance().EA;
}

SequencerPanelView& EditXView::ZoomSQ()
{
    return *FlashSQ::instance().SQ;
}

void EditXView::reDraw(bool erase)
{
    EditX::instance().reDraw(erase);
}

void EditXView::ShowStatus(const QString& text)
{
    EditX::instance().StatLab->Caption(text);
}

void EditXView::StartTimerONLINE()
{
    EditX::instance().TimerONLINE->start();
}

// The picker opens just below the note control of the editor's program panel,
// at the window's scale.
void EditXView::ShowNotePicker(long long target, long long noteParameter)
{
    // Guards the index into ParV; an entry in range may still be null, which is tested next.
    if (noteParameter < 0 || noteParameter >= Module_GenSupport::PARAMETER_COUNT)
        return;
    const KelVirCont* note = Module_GenSupport::ParV[noteParameter].get();
    if (!note)
        return;
    EditX& editor = EditX::instance();
    const double scale = editor.ScaleWN;
    // The window's content on the screen, below its menu bar.
    const QPoint content = editor.Content->mapToGlobal(QPoint(0, 0));
    // Panel units are scaled, but the content's origin is already in screen pixels and is added as
    // it is. At scale 1.5, Top 100, Height 20 and content y 50 give 1.5 * 142 + 50 = 263.
    const long long top = static_cast<long long>(
        scale * double(note->Top + note->Height + 22) + double(content.y()));
    const long long left =
        static_cast<long long>(scale * double(note->Left - 610) + double(content.x()));
    SplitW& picker = SplitW::instance();
    picker.move(int(left), int(top));
    picker.ShowMe(target);
}

EditorView& EditorWindowView()
{
    static EditXView view;
    return view;
}
