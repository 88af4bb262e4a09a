/*
 * Shows one section of a whole program panel by sliding the panel behind a window of the section's
 * size.
 */
#include "editor/FlashEA.h"

#include "core/editor/ProgramPanelDesign.h"
#include "core/params/ModuleNew.h"
#include "editor/EditACon.h"

FlashEA::FlashEA() : SingleZoomWindow(ModuleNew::Win_FlashEA)
{
    EA = new EditACon(this, EditACon::Controls::Own);
    EA->move(0, 0);
}

void FlashEA::ShowMe(long long section)
{
    const ProgramPanelDesign::Section* s = ProgramPanelDesign::SectionOf(section);
    if (!s)
        return;
    // A region at 300, 200 moves the panel to -300, -200, so its corner meets the window's.
    showPart(QString::fromLatin1(ProgramPanelDesign::SectionTitle(section, ModuleNew::ZUVOV_MODEL)), *EA,
             QPoint(-s->regionLeft, -s->regionTop), QSize(s->regionWidth, s->regionHeight));
}

void FlashEA::reDraw(bool)
{
    update();
    EA->update();
}
