// Envelope-stage changes and linked editing: the graphs that follow a stage,
// and the oscillator and envelope links that move their partners, each with
// the exact NRPNs the instrument receives.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "controls/EnvClass.h"
#include "core/editor/EditorCommand.h"
#include "editor/FlashEA.h"

#include <array>

namespace {

using Stages = std::array<long long, 4>; // attack, decay, sustain, release
using Graphs = std::array<Stages, 3>;    // filter, VCA, envelope 3

// The type numbers in the tables below index this order, attack, decay, sustain, release, so it
// has to stay as it is.
Stages stages(const EnvClass& g)
{
    return {g.attack(), g.decay(), g.sustain(), g.release()};
}

Graphs graphs(const EditACon& panel)
{
    return {stages(*panel.Env0), stages(*panel.Env1), stages(*panel.Env2)};
}

// Gives the link tests the editor's own panel and the floating window's, two panels with graphs of
// their own, so that a test can tell which of them followed a change.
class LinkTest : public ControlTest {
protected:
    EditACon& editor() { return *EditX::instance().EA; }
    EditACon& floating() { return *FlashEA::instance().EA; }

    // Edit buffer and controls agree on the given values.
    void hold(std::initializer_list<std::pair<int, int>> values)
    {
        // Linked partners move from the values they have, so buffer and control are set alike
        // before a change. This sends nothing, or the exact NRPN lists checked afterwards would
        // not match.
        for (const auto& [index, value] : values) {
            setByte(index, value);
            editor().Par_SetValue(index, value, false, true);
        }
    }
};

} // namespace

TEST_F(LinkTest, StageWithAGraphMovesItsPointFirstWithTheLinkOff)
{
    struct Case {
        long long model;
        int index;
        int graph; // -1: no graph follows
        int type;
    };
    // The third envelope sits one index higher on the keyboard model: 68 is its sustain there but
    // the release on the desktop, and 69 moves a graph on the keyboard alone.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 30, 0, 2},  {ModuleNew::MODEL_DESKTOP, 28, 0, 0},
        {ModuleNew::MODEL_DESKTOP, 37, 1, 1},  {ModuleNew::MODEL_DESKTOP, 68, 2, 3},
        {ModuleNew::MODEL_DESKTOP, 69, -1, 0}, {ModuleNew::MODEL_DESKTOP, 27, -1, 0},
        {ModuleNew::MODEL_DESKTOP, 62, -1, 0}, {ModuleNew::MODEL_KEYBOARD, 68, 2, 2},
        {ModuleNew::MODEL_KEYBOARD, 69, 2, 3}, {ModuleNew::MODEL_KEYBOARD, 62, -1, 0},
    };
    for (const Case& c : cases) {
        for (long long open : {0, 1}) {
            build(c.model);
            ModuleNew::Win_FlashEA = open;
            const Graphs editorBefore = graphs(editor());
            const Graphs floatingBefore = graphs(floating());
            ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, c.index, -1, control(c.index).NRPN, 90, true);
            Graphs expected = editorBefore;
            if (c.graph >= 0)
                expected[c.graph][c.type] = 90;
            EXPECT_EQ(graphs(editor()), expected) << c.index;
            EXPECT_EQ(graphs(floating()), open ? expected : floatingBefore) << c.index;
            EXPECT_EQ(taken(c.index), 90) << c.index;
            // The 90 goes out in full, while a control with a smaller maximum shows that maximum.
            EXPECT_EQ(control(c.index).xValue, std::min(90LL, control(c.index).Max)) << c.index;
            // Back to the start for the next round.
            ModuleNew::Win_FlashEA = true;
            // The floating graphs are compared with values taken from the editor's, so both panels
            // must start each round alike. A 90 left over in one of them would fail the next
            // comparison.
            for (EditACon* panel : {&editor(), &floating()})
                for (int g = 0; g < 3; ++g) {
                    EnvClass* graph = g == 0 ? panel->Env0 : g == 1 ? panel->Env1 : panel->Env2;
                    graph->SetValueS(0, 0, 0, 0);
                }
        }
    }
}

TEST_F(LinkTest, OscillatorLinkMovesThePartnerByTheSameDifference)
{
    ModuleNew::SendCommandMessage(0, 600, 0, 1);
    ASSERT_TRUE(ModuleNew::SYNCosc);

    // A wheel step on oscillator 2's frequency knob.
    hold({{0, 40}, {6, 50}});
    // A negative amount raises the value on the panel, 50 to 51, and the partner goes from 40 to
    // 41 with it.
    pointer::wheel(editor(), {50, 120}, -120);
    EXPECT_EQ(byteAt(0), 41);
    EXPECT_EQ(byteAt(6), 51);
    EXPECT_EQ(control(0).xValue, 41);
    EXPECT_EQ(control(6).xValue, 51);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{0, 41}, {5, 51}}));

    struct Case {
        int index, value, osc1Before, osc2Before, osc1After, osc2After;
        long long nrpn1, nrpn2;
    };
    // The partner moves by the new value minus the old: 115 - 100 = 15 takes 110 to 125, which is
    // bounded to 120. In the last row 200 becomes 127, and the partner's 10 + 127 stops at 127
    // too.
    const Case cases[] = {
        {0, 115, 100, 110, 115, 120, 0, 5},   // the partner stops at its maximum
        {5, 10, 30, 20, 10, 0, 114, 115},     // ... and at 0
        {11, 127, 100, 127, 100, 127, 114, 115}, // no difference: both are sent all the same
        {3, 200, 0, 10, 127, 127, 3, 8},     // the changed one is bounded too
    };
    for (const Case& c : cases) {
        // Partners lie six indices apart, 0 to 5 and 6 to 11, so index 11 gives 5 and index 0
        // gives 6.
        const int partner = c.index < 6 ? c.index + 6 : c.index - 6;
        const int osc1 = std::min(c.index, partner);
        const int osc2 = std::max(c.index, partner);
        hold({{osc1, c.osc1Before}, {osc2, c.osc2Before}});
        // The 999 passed in must not appear in the messages, which carry each parameter's own
        // NRPN. Oscillator 1 goes first, even when oscillator 2 was the one changed.
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, c.index, 0, 999, c.value, true);
        EXPECT_EQ(byteAt(osc1), c.osc1After) << c.index;
        EXPECT_EQ(byteAt(osc2), c.osc2After) << c.index;
        EXPECT_EQ(control(osc1).xValue, c.osc1After) << c.index;
        EXPECT_EQ(control(osc2).xValue, c.osc2After) << c.index;
        EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{c.nrpn1, c.osc1After}, {c.nrpn2, c.osc2After}}))
            << c.index;
    }

    // The keyboard-tracking switches and the other parameters are not linked.
    hold({{4, 0}, {10, 0}});
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 4, 4, 4, 1, true);
    EXPECT_EQ(taken(4), 1);
    EXPECT_EQ(byteAt(10), 0);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 12, 10, 10, 1, true);
    EXPECT_EQ(taken(12), 1);

    // Held back: both move, nothing is sent.
    hold({{0, 40}, {6, 50}});
    {
        Declarations::GonotGuard holdBack;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 0, 0, 0, 45, true);
    }
    EXPECT_EQ(byteAt(0), 45);
    EXPECT_EQ(byteAt(6), 55);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // Link off: only the changed parameter.
    ModuleNew::SendCommandMessage(0, 600, 0, 0);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 6, 0, 5, 60, true);
    // Byte 0 still holds the 45 from the step before, which shows that the partner was left alone.
    EXPECT_EQ(byteAt(0), 45);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{5, 60}}));
}

TEST_F(LinkTest, EnvelopeLinkCopiesAStageToAllThreeEnvelopes)
{
    ModuleNew::SendCommandMessage(0, 601, 0, 1);
    ASSERT_TRUE(ModuleNew::SYNCenv);

    struct Case {
        long long model;
        int index, value;
        std::array<int, 3> indices, before, after;
        std::array<long long, 3> nrpn;
        int graphType; // -1: no graph
    };
    // The stages keep their distances and do not take one common value. In the first row 40 to 50
    // is +10, so 120 stops at 127 and 0 becomes 10. The bound belongs to each parameter: the third
    // row ends at 254, 127 and 254.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 26, 50, {26, 34, 63}, {40, 120, 0}, {50, 127, 10}, {21, 31, 59}, -1},
        {ModuleNew::MODEL_DESKTOP, 25, 20, {25, 33, 62}, {100, 50, 200}, {20, 0, 120}, {20, 30, 58}, -1},
        {ModuleNew::MODEL_DESKTOP, 62, 254, {25, 33, 62}, {210, 100, 200}, {254, 127, 254}, {20, 30, 58}, -1},
        {ModuleNew::MODEL_DESKTOP, 28, 110, {28, 36, 65}, {100, 50, 120}, {110, 60, 127}, {23, 33, 61}, 0},
        {ModuleNew::MODEL_DESKTOP, 38, 0, {30, 38, 67}, {10, 20, 70}, {0, 0, 50}, {25, 35, 63}, 2},
        {ModuleNew::MODEL_DESKTOP, 39, 45, {31, 39, 68}, {30, 40, 60}, {35, 45, 65}, {26, 36, 64}, 3},
        {ModuleNew::MODEL_KEYBOARD, 66, 110, {28, 36, 66}, {100, 50, 120}, {90, 40, 110}, {23, 33, 61}, 0},
        {ModuleNew::MODEL_KEYBOARD, 64, 20, {26, 34, 64}, {10, 10, 10}, {20, 20, 20}, {21, 31, 59}, -1},
        {ModuleNew::MODEL_KEYBOARD, 69, 10, {31, 39, 69}, {30, 40, 50}, {0, 0, 10}, {26, 36, 64}, 3},
    };
    for (const Case& c : cases) {
        build(c.model);
        ModuleNew::Win_FlashEA = true;
        // The difference is counted from these values, and the graphs are read only after they are
        // set, so expected differs from the start by the change alone.
        hold({{c.indices[0], c.before[0]}, {c.indices[1], c.before[1]}, {c.indices[2], c.before[2]}});
        Graphs expected = graphs(editor());
        const Graphs floatingExpected = expected;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, c.index, -1, 7, c.value, true);
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(byteAt(c.indices[e]), c.after[e]) << c.index << " envelope " << e;
            EXPECT_EQ(control(c.indices[e]).xValue, c.after[e]) << c.index << " envelope " << e;
            if (c.graphType >= 0)
                expected[e][c.graphType] = c.after[e];
        }
        EXPECT_EQ(graphs(editor()), expected) << c.index;
        EXPECT_EQ(graphs(floating()), c.graphType >= 0 ? expected : floatingExpected) << c.index;
        // The three messages go out in envelope order, whichever envelope was changed, and with
        // their own NRPNs instead of the 7 passed in.
        EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{c.nrpn[0], c.after[0]},
                                                       {c.nrpn[1], c.after[1]},
                                                       {c.nrpn[2], c.after[2]}}))
            << c.index;
    }

    // A stage knob turned on the panel; the floating window closed.
    build(ModuleNew::MODEL_DESKTOP);
    // With the window marked as closed only the editor's graphs follow. Each of the three attacks
    // drops by one, 100, 50 and 120 to 99, 49 and 119.
    ModuleNew::Win_FlashEA = false;
    const Graphs floatingBefore = graphs(floating());
    hold({{28, 100}, {36, 50}, {65, 120}});
    pointer::wheel(editor(), {180, 280}, 120); // filter attack, one step down
    EXPECT_EQ(editor().Env1->attack(), 49);
    EXPECT_EQ(graphs(floating()), floatingBefore);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{23, 99}, {33, 49}, {61, 119}}));

    // Beside the stages nothing is linked.
    for (auto [model, index] : {std::pair{ModuleNew::MODEL_DESKTOP, 32}, {ModuleNew::MODEL_DESKTOP, 69},
                                {ModuleNew::MODEL_DESKTOP, 61}, {ModuleNew::MODEL_KEYBOARD, 62},
                                {ModuleNew::MODEL_KEYBOARD, 70}}) {
        // 62 is a linked stage on the desktop, as in the table above, but not on the keyboard, and
        // with 69 it is the other way round, so the link has to go by the model.
        build(model);
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, index, 0, control(index).NRPN, 1, true);
        EXPECT_EQ(taken(index), 1) << index;
    }

    // Held back: everything moves, nothing is sent.
    build(ModuleNew::MODEL_DESKTOP);
    hold({{29, 10}, {37, 20}, {66, 30}});
    {
        Declarations::GonotGuard holdBack;
        // The second envelope's decay goes from 20 to 25, so the others rise by 5 as well, 10 to
        // 15 and 30 to 35, and the graph follows although nothing is sent.
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 37, -1, 34, 25, true);
    }
    EXPECT_EQ(byteAt(29), 15);
    EXPECT_EQ(byteAt(66), 35);
    EXPECT_EQ(editor().Env2->decay(), 35);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}
