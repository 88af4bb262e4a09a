// The X-Y pad's parameter menu, grouped like the editor.

#include "core/generators/GeneratParClass.h"

#include "core/params/New_Fun_Module.h"
#include "core/program/CaptionModule.h"
#include "platform/PopupMenus.h"

namespace {

// The groups a pad may drive, in menu order: no sequencer steps, no name characters.
constexpr long long kMenuGroups[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21};

constexpr long long NONE = -1;
constexpr long long NOTHING_CHOSEN = 10000;

} // namespace

long long GeneratParClass::Pad_Pop(long long x, long long y)
{
    using PopupMenus::Menu;
    auto root = std::make_shared<Menu>();
    root->addItem(QStringLiteral("NONE"), NONE);
    for (long long group : kMenuGroups) {
        Menu& sub = root->addSubMenu(New_Fun_Module::GrpName[size_t(group)]);
        for (size_t r = 0; r < GenPar_Group.size() && r < GenPar_Desc.size(); ++r)
            if (GenPar_Group[r] == group)
                sub.addItem(GenPar_Desc[r], (long long)r);
    }
    CaptionModule::BaseMenu = root;
    const Menu::Entry* chosen = PopupMenus::exec(*root, QPoint(int(x), int(y)));
    if (!chosen || chosen->isSubMenu())
        return NOTHING_CHOSEN;
    return chosen->tag;
}
