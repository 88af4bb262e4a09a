/*
 * Builds the bank manager's button strip from a table and routes a press on a button to its
 * handler. The handlers keep no state of their own: they switch views in new_sup_module or P_BANK,
 * open the search, or swap the bank manager for the editor.
 */
#include "banks/ToolBar_Container.h"

#include "banks/P_BANK.h"
#include "banks/PRBK_cont.h"
#include "banks/ProgSearch.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"
#include "core/library/new_sup_module.h"
#include "editor/EditX.h"

ToolBar_Container::ToolBar_Container(QWidget* parent) : QWidget(parent)
{
    resize(753, 22);
    struct Button {
        Kel_But** member;
        const char* caption;
        void (ToolBar_Container::*action)();
    };
    // Member, caption and handler stand together, so a new button needs one more row here; the
    // table order is the order on screen.
    const Button buttons[] = {
        {&BUT_BANK, "BANKS", &ToolBar_Container::BUT_BANK_Changed},
        {&BUT_LIB, "LIBRARIAN", &ToolBar_Container::BUT_LIB_Changed},
        {&BUT_PHAN, "PHANTOM", &ToolBar_Container::BUT_PHAN_Changed},
        {&BUT_CAT, "CATEGORY", &ToolBar_Container::BUT_CAT_Changed},
        {&BUT_SEARCH, "SEARCH", &ToolBar_Container::BUT_SEARCH_Changed},
        {&But_Edit, "EDIT", &ToolBar_Container::But_Edit_Changed},
    };
    int left = 3;
    for (const Button& b : buttons) {
        auto* button = new Kel_But(this);
        *b.member = button;
        button->setGeometry(left, 2, 94, 17);
        // Width 94 plus a gap of 2: the buttons start at 3, 99, 195 and so on, and the sixth ends
        // at 577, left of the lamp at 612.
        left += 96;
        const QString caption = QString::fromLatin1(b.caption);
        connect(button, &Kel_But::OpenMe, button, [button, caption] { button->SetMe(caption, -1, 0); });
        connect(button, &Kel_But::Changed, this, b.action);
    }
    STAT_OnLine = new OnLineClass(this);
    STAT_OnLine->setGeometry(612, 3, 46, 14);
}

void ToolBar_Container::BUT_BANK_Changed()
{
    new_sup_module::Z08_SHOW_BANKS();
    P_BANK::instance().show();
}

void ToolBar_Container::BUT_LIB_Changed()
{
    new_sup_module::Z08_SHOW_LIB();
}

void ToolBar_Container::BUT_PHAN_Changed()
{
    new_sup_module::Z08_SHOW_PHAN();
}

void ToolBar_Container::BUT_CAT_Changed()
{
    P_BANK& manager = P_BANK::instance();
    manager.showBank();
    manager.PRX->show_CATLIST();
}

void ToolBar_Container::BUT_SEARCH_Changed()
{
    ProgSearch::Open();
}

void ToolBar_Container::But_Edit_Changed()
{
    P_BANK::instance().hide();
    EditX& editor = EditX::instance();
    editor.show();
    editor.raise();
    editor.activateWindow();
}
