/*
 * Connects the core's calls for sequencer windows to the single instances of those windows, and
 * pen mode choices to the editor's SQ.
 */
#include "sequencer/SequencerViews.h"

#include "editor/EditX.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"
#include "sequencer/SequencerToolsView.h"

namespace {

class SequencerWindowsView final : public SequencerToolsView {
public:
    void ShowFunctions() override
    {
        SeqFun& window = SeqFun::instance();
        window.show();
        window.raise();
        window.activateWindow();
    }
    void ShowStepEditor(long long track) override { SeqEdit::instance().ShowMe(0, track); }
    void ShowTemplates() override
    {
        SeqlibWin& window = SeqlibWin::instance();
        window.show();
        // Raised without being activated, unlike the function window above.
        window.raise();
    }
    void SelectPenMode(long long x, long long y) override { EditX::instance().SQ->SelectPenMode(x, y); }
};

} // namespace

void InstallSequencerViews()
{
    // Static, because Install is given its address and the view has to outlive this call.
    static SequencerWindowsView view;
    SequencerToolsView::Install(&view);
}
