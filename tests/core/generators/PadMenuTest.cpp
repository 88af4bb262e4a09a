// The X-Y pad's parameter menu: its groups, its rows and what a choice returns.

#include "GeneratorFixture.h"

#include "core/program/CaptionModule.h"
#include "support/ScriptedPopups.h"

TEST_F(GeneratorFixture, ThePadMenuOffersTheGroupsAPadMayDriveAndReturnsRowNumbers)
{
    // The answer is queued before the menu opens, because Pad_Pop returns only when the choice is
    // made or the menu is closed.
    auto& popups = TestEnvironment::popups();
    struct Case {
        long long model;
        QStringList path; // empty: closed without a choice
        long long result;
    };
    // A choice gives the row number in the model's table, which is why "Unison ON/OFF" is 104 on
    // the Keyboard. "NONE" gives -1, and 10000 means nothing was chosen, also when the path ends
    // at a group.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, {"MIXER", "Osc Mix"}, 15},
        {ModuleNew::MODEL_KEYBOARD, {"MIXER", "Mix"}, 15},
        {ModuleNew::MODEL_DESKTOP, {"OSCILLATOR 1", "Osc 1 Freq"}, 0},
        {ModuleNew::MODEL_KEYBOARD, {"UNISON", "Unison ON/OFF"}, 104},
        {ModuleNew::MODEL_DESKTOP, {"CLOCK", "Clock Divide"}, 99},
        {ModuleNew::MODEL_DESKTOP, {"NONE"}, -1},
        {ModuleNew::MODEL_DESKTOP, {}, 10000},
        {ModuleNew::MODEL_DESKTOP, {"UNISON"}, 10000}, // the Desktop's empty group
    };
    for (const Case& c : cases) {
        useModel(c.model);
        popups.clear();
        if (c.path.isEmpty())
            popups.dismiss();
        else
            popups.choose(c.path);
        EXPECT_EQ(gen->Pad_Pop(300, 200), c.result) << c.path.join(QLatin1String(" > ")).toStdString();
        // The list was cleared for this case, so exactly one menu may have opened, at the point
        // passed in.
        EXPECT_EQ(popups.positions(), QList<QPoint>{QPoint(300, 200)});
    }

    // The menu as shown last: "NONE", then 18 groups, with no sequencer step,
    // name character or group the pad cannot drive.
    const PopupMenus::Menu& root = *CaptionModule::BaseMenu;
    QStringList titles;
    int rows = 0;
    for (const auto& e : root.entries()) {
        titles << e.text;
        if (e.isSubMenu())
            for (const auto& item : e.subMenu->entries()) {
                ++rows;
                EXPECT_FALSE(item.text.startsWith(QLatin1String("Seq ")) ||
                             item.text.startsWith(QLatin1String("Name Char")));
            }
    }
    EXPECT_EQ(titles, (QStringList{"NONE", "OSCILLATOR 1", "OSCILLATOR 2", "MIXER", "LOW PASS FILTER",
                                   "FILTER ENVELOPE", "VCA", "VCA ENVELOPE", "AUX ENVELOPE", "LFO 1", "LFO 2",
                                   "LFO 3", "LFO 4", "CONTROLLERS", "MOD CONTROLS", "ARP", "SEQUENCER", "CLOCK",
                                   "UNISON"}));
    // Rows 0 to 99 come before the first step in row 100, so every one of them is offered.
    EXPECT_EQ(rows, 100) << "the Desktop's drivable rows";
    // "UNISON" stays in the menu as the last group although it has no rows.
    EXPECT_TRUE(root.entries().back().subMenu->entries().empty());
}
