// The panel switch: EditX::SwitchPanels and ModuleNew::SwitchPrgSeq.

#include "app/Declaration_Module.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/PanelScaling.h"
#include "editor/ScaleALL.h"
#include "sequencer/SeqAE.h"

void EditX::SwitchPanels()
{
    // The mode changes before the switch runs.
    if (Panel_Mode == 1) {
        Panel_Mode = 0;
        ModuleNew::SwitchPrgSeq(97);
    } else {
        Panel_Mode = 1;
        ModuleNew::SwitchPrgSeq(98);
    }
}

namespace ModuleNew {

namespace {

void place(QWidget& w, const PanelScaling::Rect& r)
{
    w.setGeometry(int(r.left), int(r.top), int(r.width), int(r.height));
}

} // namespace

void SwitchPrgSeq(long long mode)
{
    if (mode != 97 && mode != 98)
        return;
    EditX& editor = EditX::instance();
    const float f = editor.ScaleWN;
    const bool wood = Declaration_Module::WoodON;
    const long long l0 = PanelScaling::ContentLeft(f, wood);
    KelBut* templates = editor.TBar[9];
    KelBut* drawMode = editor.TBar[10];
    if (mode == 98) {
        templates->show();
        drawMode->show();
        editor.TBar_SEQ->SetCaption(QStringLiteral("VOICE"));
        editor.TBar_SEQ->CommandFlag = 97;
        editor.SQ->move(int(l0), editor.SQ->y());
        place(*editor.SQ, PanelScaling::FullPanel(f, wood));
        editor.SQ->ScaleMe(f);
        editor.SQ->show();
        editor.EA->hide();
        const PanelScaling::Rect r = PanelScaling::MiniatureAfterSwitch(f, wood);
        editor.EA->setBounds(r.left, r.top, r.width, r.height);
        editor.EA->ScaleMe(PanelScaling::MiniatureFactor(f));
        editor.StatLab->move(drawMode->x() + drawMode->width() + 4, editor.StatLab->y());
        editor.EA->show();
        return;
    }
    templates->hide();
    drawMode->hide();
    editor.TBar_SEQ->SetCaption(QStringLiteral("SEQUENCER"));
    editor.TBar_SEQ->CommandFlag = 98;
    // SeqAE::CloseMe (the sequencer panel's selection and its functions
    // window) belongs to the sequencer panel.
    editor.SQ->move(-editor.SQ->width(), editor.SQ->y());
    editor.EA->move(int(l0), editor.EA->y());
    editor.EA->hide();
    const PanelScaling::Rect r = PanelScaling::FullPanel(f, wood);
    editor.EA->setBounds(r.left, r.top, r.width, r.height);
    editor.EA->ScaleMe(f);
    KelBut* pad = editor.TBar[13];
    editor.StatLab->move(pad->x() + pad->width() + 4, editor.StatLab->y());
    editor.EA->show();
}

} // namespace ModuleNew
