/*
 * Gives the core a way to work the editor window without knowing its classes. EditXCommandsView
 * turns each EditorCommandsView call into changes on the one EditX instance: toolbar buttons and
 * LEDs are looked up by name, while the panels EA and SQ are taken from the window's members. It
 * keeps no state of its own, since the panel mode and scale live in EditX. A panel switch asked
 * for by the core ends in EditX::SwitchPanels, which flips the mode and passes the work to
 * ModuleNew::SwitchPrgSeq.
 */
#include "editor/EditXCommands.h"

#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "core/base/EditorCommandsView.h"
#include "core/editor/EditorCommand.h"
#include "core/editor/PanelSwitch.h"
#include "core/params/ModuleNew.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "sequencer/SeqAE.h"

#include <QCursor>

void EditX::SwitchPanels()
{
    // The mode changes before the switch runs.
    if (Panel_Mode == PanelMode::Sequencer) {
        Panel_Mode = PanelMode::Program;
        ModuleNew::SwitchPrgSeq(PanelSwitch::PROGRAM_PANEL);
    } else {
        Panel_Mode = PanelMode::Sequencer;
        ModuleNew::SwitchPrgSeq(PanelSwitch::SEQUENCER_PANEL);
    }
}

namespace EditXControls {

namespace {
KelBut* button(const char* name)
{
    return EditX::instance().findChild<KelBut*>(QLatin1String(name));
}

// The search starts at the editor's own program panel, not at the window: the zoom windows are
// children of EditX too, and FlashEA holds a second EditACon that a wider search could reach.
KelLed* led(const char* name)
{
    EditACon* panel = EditX::instance().EA;
    return panel ? panel->findChild<KelLed*>(QLatin1String(name)) : nullptr;
}
} // namespace

// The set's members share one object name, so Index tells them apart, not their order among the
// children. The result is null when no member has the index.
KelBut* TBar(long long index)
{
    for (KelBut* member : EditX::instance().findChildren<KelBut*>(QStringLiteral("TBar")))
        if (member->Index == index)
            return member;
    return nullptr;
}

KelBut* TBar_SEQ()
{
    return button("TBar_SEQ");
}

KelBut* TBar_WRITE()
{
    return button("TBar_WRITE");
}

KelBut* TBar_BANK()
{
    return button("TBar_BANK");
}

KelLed* ParSyncO()
{
    return led("ParSyncO");
}

KelLed* ParSyncE()
{
    return led("ParSyncE");
}

} // namespace EditXControls

namespace {

using namespace EditXControls;

class EditXCommandsView final : public EditorCommandsView {
public:
    PanelMode Panel_Mode() const override { return EditX::instance().Panel_Mode; }
    void SetPanel_Mode(PanelMode mode) override { EditX::instance().Panel_Mode = mode; }
    void SwitchPanels() override { EditX::instance().SwitchPanels(); }
    float ScaleWN() const override { return EditX::instance().ScaleWN; }

    void ShowSequencerTools(bool shown) override
    {
        for (long long index : {9, 10})
            if (KelBut* b = TBar(index))
                b->setVisible(shown);
        // Runs after both buttons have their new visibility, and also when neither was found.
        EditX::instance().FitToolbar();
    }

    void SetSequencerButton(const QString& caption, long long command) override
    {
        if (KelBut* b = TBar_SEQ()) {
            b->SetCaption(caption);
            b->CommandFlag = command;
        }
    }

    void ShowSequencerPanel(const PanelPlace& place, float factor) override
    {
        SeqAE* sq = EditX::instance().SQ;
        // Fractions are cut, not rounded: a left of 10.9 becomes 10. The panel is placed and
        // scaled before it is made visible, so it does not appear at its former size.
        sq->setGeometry(int(place.left), int(place.top), int(place.width), int(place.height));
        sq->ScaleMe(factor);
        sq->setVisible(true);
    }

    void CloseSequencerPanel() override { EditX::instance().SQ->CloseMe(); }

    void ParkSequencerPanel() override
    {
        SeqAE* sq = EditX::instance().SQ;
        // The panel is moved, not hidden: at a width of 800 it goes to x -800, so its last column
        // lies at -1, just outside its parent.
        sq->move(-sq->width(), sq->y());
    }

    void SetProgramPanelLeft(long long left) override
    {
        EditACon* ea = EditX::instance().EA;
        ea->move(int(left), ea->y());
    }

    void SetProgramPanelVisible(bool visible) override { EditX::instance().EA->setVisible(visible); }

    // Leaves visibility alone, unlike ShowSequencerPanel; SetProgramPanelVisible is the separate
    // call for that.
    void PlaceProgramPanel(const PanelPlace& place, float factor) override
    {
        EditACon* ea = EditX::instance().EA;
        ea->setGeometry(int(place.left), int(place.top), int(place.width), int(place.height));
        ea->ScaleMe(factor);
    }

    void PlaceStatusAfter(long long index) override
    {
        KelBut* b = TBar(index);
        KelLabel* status = EditX::instance().StatLab;
        // Leaves a gap of 4 pixels: a button at x 100 with width 40 puts the status label at 144.
        if (b && status)
            status->move(b->x() + b->width() + 4, status->y());
    }

    void SetLinkLed(long long command, long long value) override
    {
        // Only 600 selects ParSyncO; every other number falls to ParSyncE.
        KelLed* l = command == 600 ? ParSyncO() : ParSyncE();
        if (!l)
            return;
        l->xValue = value;
        l->reDraw(false);
    }

    void SelectPenMode() override
    {
        // The menu opens at the lower-left corner of the "Draw Mode" button.
        KelBut* b = TBar(10);
        // Without the button the menu opens at the pointer instead.
        const QPoint at = b ? b->mapToGlobal(QPoint(0, b->height())) : QCursor::pos();
        EditX::instance().SQ->SelectPenMode(at.x(), at.y());
    }
};

} // namespace

void BringUp(QWidget& window)
{
    // show() does nothing for a window that is already visible but covered, so raise() is needed
    // to bring it to the front.
    window.show();
    window.raise();
    window.activateWindow();
}

EditorCommandsView& EditorCommandsWindowView()
{
    static EditXCommandsView commands;
    return commands;
}
