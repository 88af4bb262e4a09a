/*
 * Runs the pop-up menus of CaptionModule without a user. A test first scripts which entry is to be
 * chosen, then calls a menu function, which returns the tag of that entry, or -1 when the pop-up
 * is dismissed. The tree that was shown stays in the global BaseMenu, where the tests read its
 * texts and tags until the next menu replaces it. DestinationMenu also depends on
 * ModuleNew::MenuFlag, which has to be set before the call.
 */
#include "core/params/ModuleNew.h"
#include "core/program/CaptionModule.h"
#include "support/TestEnvironment.h"

#include <QCursor>
#include <gtest/gtest.h>
#include <memory>

using namespace CaptionModule;
using PopupMenus::Menu;

namespace {

// The texts of a menu's entries, sub-menu titles included.
QStringList texts(const Menu* menu)
{
    QStringList out;
    for (const auto& e : menu->entries())
        out << e.text;
    return out;
}

// A sub-menu is listed as -2 in place of its own tag, which keeps it apart from real values and
// from the -1 that means nothing was chosen.
QList<long long> tags(const Menu* menu)
{
    QList<long long> out;
    for (const auto& e : menu->entries())
        out << (e.isSubMenu() ? -2 : e.tag);
    return out;
}

// Finds the first sub-menu with exactly this title, trailing blanks included, or returns null. The
// pointer belongs to the tree it was found in, so it must not be used after another menu call has
// replaced BaseMenu.
const Menu* sub(const Menu* menu, const QString& title)
{
    for (const auto& e : menu->entries())
        if (e.isSubMenu() && e.text == title)
            return e.subMenu.get();
    return nullptr;
}

// Both ends are included, so range(14, 23) has ten values.
QList<long long> range(long long first, long long last)
{
    QList<long long> out;
    for (long long v = first; v <= last; ++v)
        out << v;
    return out;
}

class MenuTest : public ::testing::Test {
protected:
    // The pop-ups are shared by all tests through TestEnvironment. Clearing them drops what an
    // earlier test left, which matters most to the test that expects exactly four recorded
    // positions.
    void SetUp() override
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
        popups().clear();
    }
    ScriptedPopups& popups() { return TestEnvironment::popups(); }
};

} // namespace

TEST_F(MenuTest, DestinationMenuTree)
{
    // The flag decides how the root menu ends; 400 adds the two feedback entries and no slew
    // entry.
    ModuleNew::MenuFlag = 400;
    popups().choose({QStringLiteral("Feedback Gain")});
    EXPECT_EQ(DestinationMenu(0, 0), 47);

    const Menu* root = BaseMenu.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(texts(root), (QStringList{"OFF", "OSC", "Low Pass", "Resonance", "Audio Mod", "VCA Level",
                                        "Output Pan", "LFO", "ENVELOPE", "Mod 1 Amt", "Mod 2 Amt", "Mod 3 Amt",
                                        "Mod 4 Amt", "Feedback Amt", "Feedback Gain"}));
    // Tags are destination values, not positions. The root jumps from 0 to 9 because 1 to 8 are in
    // OSC, from 13 to 40 because 14 to 39 are in LFO and ENVELOPE, and from 44 to 47 because 45
    // and 46 are in OSC as well. The texts are the menu's own: 44 reads Feedback Amt here, while
    // SndValDes calls it Audio In Vol for this model.
    EXPECT_EQ(tags(root), (QList<long long>{0, -2, 9, 10, 11, 12, 13, -2, -2, 40, 41, 42, 43, 44, 47}));
    EXPECT_EQ(texts(sub(root, "OSC")),
              (QStringList{"Osc 1 Freq", "Osc 2 Freq", "Osc All Freq", "Osc Mix", "Noise Level", "Osc 1 Pulse Width",
                           "Osc 2 Pulse Width", "Osc All PW", "Sub Osc 1", "Sub Osc 2"}));
    EXPECT_EQ(tags(sub(root, "OSC")), (QList<long long>{1, 2, 3, 4, 5, 6, 7, 8, 45, 46}));
    EXPECT_EQ(texts(sub(root, "LFO")),
              (QStringList{"LFO 1 Freq", "LFO 2 Freq", "LFO 3 Freq", "LFO 4 Freq", "LFO All Freq", "LFO 1 Amt",
                           "LFO 2 Amt", "LFO 3 Amt", "LFO 4 Amt", "LFO All Amt"}));
    EXPECT_EQ(tags(sub(root, "LFO")), range(14, 23));
    EXPECT_EQ(texts(sub(root, "ENVELOPE")),
              (QStringList{"Env 1 Amt", "Env 2 Amt", "Env 3 Amt", "Env All Amounts", "Env 1 Attack", "Env 2 Attack",
                           "Env 3 Attack", "Env All Attacks", "Env 1 Decay", "Env 2 Decay", "Env 3 Decay",
                           "Env All Decays", "Env 1 Release", "Env 2 Release", "Env 3 Release", "Env All Releases"}));
    EXPECT_EQ(tags(sub(root, "ENVELOPE")), range(24, 39));

    // A path names the sub-menu and then the entry; the result is the entry's tag, with no trace
    // of the sub-menu it came from.
    popups().choose({QStringLiteral("OSC"), QStringLiteral("Sub Osc 2")});
    EXPECT_EQ(DestinationMenu(0, 0), 46);
    popups().choose({QStringLiteral("ENVELOPE"), QStringLiteral("Env All Releases")});
    EXPECT_EQ(DestinationMenu(0, 0), 39);
    popups().choose({QStringLiteral("OFF")});
    EXPECT_EQ(DestinationMenu(0, 0), 0);
    // Dismissal must differ from choosing OFF, whose tag 0 is a real value.
    popups().dismiss();
    EXPECT_EQ(DestinationMenu(0, 0), -1);
}

TEST_F(MenuTest, DestinationMenuEndsAsTheAskingParameterNeeds)
{
    // Each row gives the asking flag and the last entries it should lead to. The same kind of
    // entry can carry different tags: Sequencer 1 Slew is 48 under flag 401, after Feedback Gain
    // at 47, but is itself 47 under flag 441. Flags 0 and 40 add nothing after Mod 4 Amt.
    const struct {
        long long flag;
        QStringList tail;
        QList<long long> tailTags;
    } cases[] = {
        {400, {"Mod 4 Amt", "Feedback Amt", "Feedback Gain"}, {43, 44, 47}},
        {401, {"Mod 4 Amt", "Feedback Amt", "Feedback Gain", "Sequencer 1 Slew"}, {43, 44, 47, 48}},
        {403, {"Mod 4 Amt", "Feedback Amt", "Feedback Gain", "Sequencer 3 Slew"}, {43, 44, 47, 48}},
        {441, {"Mod 4 Amt", "Sequencer 1 Slew"}, {43, 47}},
        {442, {"Mod 4 Amt", "Sequencer 3 Slew"}, {43, 47}},
        {0, {"Mod 3 Amt", "Mod 4 Amt"}, {42, 43}},
        {40, {"Mod 3 Amt", "Mod 4 Amt"}, {42, 43}},
    };
    for (const auto& c : cases) {
        ModuleNew::MenuFlag = c.flag;
        // Choosing the last entry checks that its tag is also what the call returns, besides being
        // stored in the tree.
        popups().choose({c.tail.last()});
        EXPECT_EQ(DestinationMenu(0, 0), c.tailTags.last()) << c.flag;
        const QStringList all = texts(BaseMenu.get());
        // Cutting from size minus tail length compares just the end of the root, so an extra entry
        // after the expected ones fails as well.
        EXPECT_EQ(all.mid(all.size() - c.tail.size()), c.tail) << c.flag;
        EXPECT_EQ(tags(BaseMenu.get()).mid(all.size() - c.tail.size()), c.tailTags) << c.flag;
    }
}

TEST_F(MenuTest, ClockMenu)
{
    popups().choose({QStringLiteral("External")});
    EXPECT_EQ(ClockMenu(0, 0), 2);
    EXPECT_EQ(texts(BaseMenu.get()), (QStringList{"Internal", "Internal-Sent", "External", "External-Sent"}));
    // The tags are the values that id 999 captions with the same four texts.
    EXPECT_EQ(tags(BaseMenu.get()), range(0, 3));
    popups().dismiss();
    EXPECT_EQ(ClockMenu(0, 0), -1);
}

TEST_F(MenuTest, ValueMenuListsCaptionedValuesFromZero)
{
    popups().choose({QStringLiteral("Random")});
    // The last argument is the highest value to offer, itself included. Value 5 of id 38 has the
    // star mark as its caption and is left out, so five entries remain, tagged 0 to 4.
    EXPECT_EQ(ParameterMenus(0, 0, 38, 5), 4);
    EXPECT_EQ(texts(BaseMenu.get()),
              (QStringList{"Triangle", "Reverse Sawtooth", "Sawtooth", "Pulse (square)", "Random"}));
    EXPECT_EQ(tags(BaseMenu.get()), range(0, 4));

    popups().choose({QStringLiteral("Fixed Time")});
    EXPECT_EQ(ParameterMenus(0, 0, 11, 3), 2);
    EXPECT_EQ(texts(BaseMenu.get()), (QStringList{"Fixed Rate", "Fixed Rate Auto", "Fixed Time", "Fixed Time Auto"}));

    // Left-out values keep the others' tags: the step marks are 126 and 127.
    popups().choose({QStringLiteral("RESET")});
    // Values 0 to 125 of id 120 carry the star mark, so two entries remain. The result is the tag
    // 127, not the position 1.
    EXPECT_EQ(ParameterMenus(0, 0, 120, 127), 127);
    EXPECT_EQ(tags(BaseMenu.get()), (QList<long long>{126, 127}));

    // Without a list of its own an id offers plain numbers; empty captions stay.
    ParameterMenus(0, 0, 3, 2);
    EXPECT_EQ(texts(BaseMenu.get()), (QStringList{"0", "1", "2"}));
    ParameterMenus(0, 0, 999, 5);
    // The captions of 4 and 5 are empty, not star marks, and therefore stay as blank entries.
    EXPECT_EQ(texts(BaseMenu.get()), (QStringList{"Internal", "Internal-Sent", "External", "External-Sent", "", ""}));

    // Nothing to offer: an empty pop-up and no value.
    EXPECT_EQ(ParameterMenus(0, 0, 38, -1), -1);
    // A bound of -1 leaves no value to try. The bound of 125 below reaches the same empty tree the
    // other way, with 126 values that all carry the star mark.
    EXPECT_TRUE(BaseMenu->entries().empty());
    ParameterMenus(0, 0, 120, 125);
    EXPECT_TRUE(BaseMenu->entries().empty());

    // No value beyond a byte is offered, however high the bound.
    ParameterMenus(0, 0, 3, 1LL << 40);
    // Values 0 to 255 make 256 entries. Without the limit the loop would try to build about a
    // million million of them.
    EXPECT_EQ(BaseMenu->entries().size(), 256u);
}

TEST_F(MenuTest, AssignMenuTree)
{
    popups().choose({QStringLiteral("OSC"), QStringLiteral("Key Assign")});
    // Key Assign has the tag 16 although it is the last of the OSC entries, which skip 15.
    EXPECT_EQ(AssignMenu(0, 0), 16);
    const Menu* root = BaseMenu.get();
    EXPECT_EQ(texts(root),
              (QStringList{"OSC", "LOWPASS FILTER", "VCA", "LFO", "ENVELOPE 3", "P-Bend Range", "OSC 1->2 Mix",
                           "Noise Level", "Audio In Volume", "Preset Volume", "LFO 1 Freq", "MODULATION", "CONTROLS",
                           "Clock Divide", "Arp Mode", "Arp On/Off", "Sequencer Trigger", "Sequencer On/Off",
                           "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest", "Sequence 4 Dest",
                           "SEQUENCER MOD/CNTR ", "SEQ 1 STEPS", "SEQ 2 STEPS", "SEQ 3 STEPS", "SEQ 4 STEPS",
                           "NAME CHAR"}));
    // Each gap in these tags belongs to a sub-menu: 19 to 40 covers LOWPASS FILTER and VCA, 41 to
    // 96 covers LFO, ENVELOPE 3, MODULATION and CONTROLS.
    EXPECT_EQ(tags(root), (QList<long long>{-2, -2, -2, -2, -2, 15, 17, 18, 19, 40, 41, -2, -2, 96, 97, 98, 99, 100,
                                            101, 102, 103, 104, -2, -2, -2, -2, -2, -2}));

    // 15, P-Bend Range, stands in the root, so the OSC group runs from 0 to 14 and then takes 16.
    QList<long long> osc = range(0, 14);
    osc << 16;
    const struct {
        const char* title;
        QList<long long> values;
        const char* first;
        const char* last;
    } groups[] = {
        {"OSC", osc, "OSC1 FREQ", "Key Assign"},
        {"LOWPASS FILTER", range(20, 31), "Filter Frequency", "Filter Env Release"},
        {"VCA", range(32, 39), "VCA Level", "VCA Env Release"},
        {"LFO", range(42, 61), "LFO 1 Shape", "Env 3 Mod Destin"},
        {"ENVELOPE 3", range(62, 70), "Env 3 Amount", "Mod 1 Source"},
        {"MODULATION", range(71, 84), "Mod 1 Amount", "Pressure Amount"},
        {"CONTROLS", range(85, 95), "Pressure  Dest", "BMP Tempo"},
        {"SEQUENCER MOD/CNTR ", range(105, 110), "Knob 1", "  Reserved"},
        {"SEQ 1 STEPS", range(120, 135), "Seq 1 Step 1", "Seq 1 Step 16"},
        {"SEQ 2 STEPS", range(136, 151), "Seq 2 Step 1", "Seq 2 Step 16"},
        {"SEQ 3 STEPS", range(152, 167), "Seq 3 Step 1", "Seq 3 Step 16"},
        {"SEQ 4 STEPS", range(168, 183), "Seq 4 Step 1", "Seq 4 Step 16"},
        {"NAME CHAR", range(184, 199), "Name Character 1", "Name Character 16"},
    };
    for (const auto& g : groups) {
        const Menu* m = sub(root, QString::fromLatin1(g.title));
        // The loop cannot go on without the sub-menu, since tags and texts read through the
        // pointer.
        ASSERT_NE(m, nullptr) << g.title;
        EXPECT_EQ(tags(m), g.values) << g.title;
        EXPECT_EQ(texts(m).first(), QString::fromLatin1(g.first)) << g.title;
        EXPECT_EQ(texts(m).last(), QString::fromLatin1(g.last)) << g.title;
    }

    // The occurrence counts equal texts from 0. It is needed for the two entries named Reserved,
    // tagged 109 and 110: occurrence 1 is the second one and gives 110.
    const struct {
        QStringList path;
        int occurrence;
        long long value;
    } picks[] = {
        {{"P-Bend Range"}, 0, 15},
        {{"LFO 1 Freq"}, 0, 41},
        {{"LFO", "Env 3 Mod Destin"}, 0, 61},
        {{"SEQUENCER MOD/CNTR ", "  Reserved"}, 1, 110},
        {{"SEQ 3 STEPS", "Seq 3 Step 16"}, 0, 167},
        {{"NAME CHAR", "Name Character 16"}, 0, 199},
    };
    for (const auto& p : picks) {
        popups().choose(p.path, p.occurrence);
        EXPECT_EQ(AssignMenu(0, 0), p.value) << p.path.join(" > ").toStdString();
    }
    popups().dismiss();
    EXPECT_EQ(AssignMenu(0, 0), -1);
}

TEST_F(MenuTest, MenusOpenAtThePointerMovedLeftByTheOffset)
{
    QCursor::setPos(500, 300);
    // The position is read back, not assumed, so the test also holds where the platform does not
    // place the pointer exactly as asked.
    const QPoint pointer = QCursor::pos();
    DestinationMenu(100, 0);
    ClockMenu(0, 0);
    ParameterMenus(7, 0, 38, 4);
    AssignMenu(30, 0);
    // The four calls above have no scripted choice and their results are ignored; what counts is
    // where each pop-up opened, in call order. The offset moves x alone.
    const QList<QPoint> at = popups().positions();
    ASSERT_EQ(at.size(), 4);
    EXPECT_EQ(at[0], pointer - QPoint(100, 0));
    EXPECT_EQ(at[1], pointer);
    EXPECT_EQ(at[2], pointer - QPoint(7, 0));
    EXPECT_EQ(at[3], pointer - QPoint(30, 0));
}

TEST_F(MenuTest, EachMenuReplacesTheLastRoot)
{
    ClockMenu(0, 0);
    // A weak pointer watches the first tree without keeping it alive. It expires only if BaseMenu
    // was the last owner, so a leftover reference elsewhere would fail the test.
    std::weak_ptr<const Menu> first = BaseMenu;
    AssignMenu(0, 0);
    EXPECT_TRUE(first.expired()) << "the previous tree is released";
    EXPECT_NE(BaseMenu, nullptr);
}
