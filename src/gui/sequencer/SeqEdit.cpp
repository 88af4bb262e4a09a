#include "sequencer/SeqEdit.h"

#include "midi/Program_Module.h"
#include "program/Declaration_Module.h"
#include "sequencer/StepEditorView.h"

SeqEdit& SeqEdit::instance()
{
    static SeqEdit* window = new SeqEdit;
    return *window;
}

namespace {

// Forwards to the window's single instance.
class StepEditorWindowView final : public StepEditorView {
public:
    void ChangeByKey(long long note) override { SeqEdit::instance().ChangeByKey(note); }
};

} // namespace

void SeqEdit::InstallView()
{
    static StepEditorWindowView view;
    StepEditorView::Install(&view);
}

SeqEdit::SeqEdit()
{
    setWindowTitle(QStringLiteral("Step Editor"));
}

void SeqEdit::showEvent(QShowEvent* event)
{
    Program_Module::SeqEdit_Win = true;
    QWidget::showEvent(event);
}

void SeqEdit::closeEvent(QCloseEvent* event)
{
    Program_Module::SeqEdit_Win = false;
    QWidget::closeEvent(event);
}

void SeqEdit::ShowMe(long long first, long long track)
{
    if (track < 0 || track > 3)
        return;
    FirstArg = first;
    SeqN = track;
    for (int i = 0; i < 16; ++i)
        StepVal[i] = Declaration_Module::EVL_EDIT
            ? Declaration_Module::EVL_EDIT->byteAt(MH_Program::SEQUENCE_OFFSET + 16 * int(track) + i)
            : 0;
    show();
    raise();
    activateWindow();
    update();
}

void SeqEdit::ChangeByKey(long long note)
{
    ChangeStepVal(Cur_Pos, 2 * (note + 12 * KeyOffset));
    ChangeStepNo(Cur_Pos == 15 ? 0 : Cur_Pos + 1);
}

void SeqEdit::ChangeStepNo(long long step)
{
    if (step < 0 || step > 15 || step == Cur_Pos)
        return;
    Cur_Pos = step;
    update();
}

void SeqEdit::ChangeStepVal(long long step, long long value)
{
    if (value < 0 || value > 127 || step < 0 || step > 15)
        return;
    StepVal[step] = value;
    ChangeStepNo(step);
    update();
}
