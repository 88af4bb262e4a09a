/*
 * Fits the editor's panels to a new window width. PanelScaling supplies the factor and the
 * rectangles, and Panel_Mode decides whether the program panel fills the space or shrinks to a
 * miniature beside the sequencer's full panel.
 */
#include "editor/ScaleALL.h"

#include "controls/WoodClass.h"
#include "core/app/Declaration_Module.h"
#include "core/editor/PanelScaling.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "sequencer/SeqAE.h"

namespace ModuleNew {

namespace {

void place(QWidget& w, const PanelScaling::Rect& r)
{
    w.setGeometry(int(r.left), int(r.top), int(r.width), int(r.height));
}

void scaleWood(EditX& editor, float f)
{
    editor.WoodL->ScaleMe(f);
    editor.WoodR->ScaleMe(f);
    editor.WoodR->move(int(PanelScaling::RightWoodLeft(f)), editor.WoodR->y());
}

} // namespace

void ScaleALL(float width)
{
    // The window is created on its first reference, so this test keeps a resize from bringing an
    // editor into being.
    if (!EditX::exists())
        return;
    EditX& editor = EditX::instance();
    const bool wood = Declaration_Module::WoodON;
    const std::optional<float> factor = PanelScaling::Factor(width, wood);
    if (!factor)
        return;
    const float f = *factor;
    editor.ScaleWN = f;
    if (editor.Panel_Mode != PanelMode::Sequencer) {
        editor.SQ->hide();
        const PanelScaling::Rect r = PanelScaling::FullPanel(f, wood);
        editor.EA->setBounds(r.left, r.top, r.width, r.height);
        editor.EA->ScaleMe(f);
    } else {
        place(*editor.SQ, PanelScaling::FullPanel(f, wood));
        editor.SQ->ScaleMe(f);
        // The miniature has its own rectangle and its own factor, both derived from f; ScaleWN
        // keeps f itself.
        const PanelScaling::Rect r = PanelScaling::Miniature(f, wood);
        editor.EA->setBounds(r.left, r.top, r.width, r.height);
        editor.EA->ScaleMe(PanelScaling::MiniatureFactor(f));
    }
    if (wood)
        scaleWood(editor, f);
}

} // namespace ModuleNew
