// The oscillator and envelope links without any window: the edit buffer and
// the instrument take the linked values, each bounded by its parameter's
// range, and the NRPNs go out in the instrument's order whatever number the
// caller handed over.

#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Nrpns = QList<QPair<long long, long long>>;

// Drives the link functions directly against a simulated instrument, so each test can compare both
// the stored bytes and the NRPNs that were sent.
class Links : public testing::Test {
protected:
    void SetUp() override
    {
        // These flags are static and outlive a test, so each test puts them back before it starts.
        Declarations::GONOT = false;
        ModuleNew::SYNCosc = ModuleNew::SYNCenv = false;
        synth.connectProgram();
    }

    // Starts a case from a known state. The model is set before the table is built, because the
    // table follows it, and the edit buffer is a new block of zeros with just the listed bytes
    // filled in. The instrument's NRPN list is emptied last, so that it holds what the edit itself
    // sends.
    void select(long long model, const std::map<int, int>& bytes)
    {
        ModuleNew::ZUVOV_MODEL = model;
        New_Fun_Module::Construct_MH();
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
        for (const auto& [index, value] : bytes)
            (*Declaration_Module::EVL_EDIT->Data)[index] = char(value);
        synth.nrpns.clear();
    }

    // The cast keeps values above 127 positive: a stored 254 would otherwise read as -2 where char
    // is signed.
    static int byteAt(int index) { return static_cast<unsigned char>(Declaration_Module::EVL_EDIT->Data->at(index)); }

    SimulatedInstrument synth;
};

} // namespace

TEST_F(Links, LinkedStagesAndOscillatorsMoveTogetherWithinTheirRanges)
{
    // The maps name only the bytes that matter to a case; the others start at zero and are not
    // compared afterwards. The sent list is compared in order.
    struct Case {
        const char* what;
        long long model;
        bool envelope; // else the oscillator link
        int index, value;
        std::map<int, int> before, after;
        Nrpns sent;
    };
    // The difference is taken from the value asked for, before it is bounded. In the first case
    // 140 - 40 = 100, so the partners go from 10 to 110 and from 0 to 100 while the stage itself
    // stops at 127. In the fourth, 254 - 200 = 54 would give 264 and 154, which stop at 254 and
    // 127.
    const Case cases[] = {
        {"the changed stage is bounded, the difference is not", ModuleNew::MODEL_DESKTOP, true, 26, 140,
         {{26, 40}, {34, 10}, {63, 0}}, {{26, 127}, {34, 110}, {63, 100}}, {{21, 127}, {31, 110}, {59, 100}}},
        {"a stored partner above its range is bounded with no difference", ModuleNew::MODEL_DESKTOP, true, 25, 100,
         {{25, 100}, {33, 200}, {62, 254}}, {{25, 100}, {33, 127}, {62, 254}}, {{20, 100}, {30, 127}, {58, 254}}},
        {"a cut distance stays cut", ModuleNew::MODEL_DESKTOP, true, 28, 100,
         {{28, 110}, {36, 60}, {65, 127}}, {{28, 100}, {36, 50}, {65, 117}}, {{23, 100}, {33, 50}, {61, 117}}},
        {"on the Keyboard 63 is envelope 3's amount", ModuleNew::MODEL_KEYBOARD, true, 63, 254,
         {{25, 210}, {33, 100}, {63, 200}}, {{25, 254}, {33, 127}, {63, 254}}, {{20, 254}, {30, 127}, {58, 254}}},
        {"envelope 3's release dragged on the Keyboard", ModuleNew::MODEL_KEYBOARD, true, 69, 10,
         {{31, 30}, {39, 40}, {69, 50}}, {{31, 0}, {39, 0}, {69, 10}}, {{26, 0}, {36, 0}, {64, 10}}},
        {"oscillator 2 moved: oscillator 1 is sent first", ModuleNew::MODEL_DESKTOP, false, 7, 45,
         {{1, 52}, {7, 50}}, {{1, 47}, {7, 45}}, {{1, 47}, {6, 45}}},
        {"the partner stops at its top", ModuleNew::MODEL_KEYBOARD, false, 2, 100,
         {{2, 90}, {8, 98}}, {{2, 100}, {8, 103}}, {{2, 100}, {7, 103}}},
        {"the sub-oscillators", ModuleNew::MODEL_DESKTOP, false, 5, 20,
         {{5, 0}, {11, 10}}, {{5, 20}, {11, 30}}, {{114, 20}, {115, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(c.model, c.before);
        const bool desktop = c.model == ModuleNew::MODEL_DESKTOP;
        // The caller's NRPN number plays no part.
        if (c.envelope)
            (desktop ? ModuleNew::SYNC_ENV_DK : ModuleNew::SYNC_ENV_KB)(c.index, -1, 999, c.value, true);
        else
            (desktop ? ModuleNew::SYNC_OSC_DK : ModuleNew::SYNC_OSC_KB)(c.index, 0, 999, c.value, true);
        for (const auto& [index, value] : c.after)
            EXPECT_EQ(byteAt(index), value) << index;
        // The instrument's list is compared only after delivery.
        synth.deliver();
        EXPECT_EQ(synth.nrpns, c.sent);
    }

    // Held back: the edit buffer follows, the instrument hears nothing.
    select(ModuleNew::MODEL_DESKTOP, {{0, 60}, {6, 72}});
    {
        Declarations::GonotGuard holdBack;
        ModuleNew::SYNC_OSC_DK(0, 0, 0, 64, true);
    }
    // 64 - 60 = 4 is added to the partner's 72 even though sending is held back.
    EXPECT_EQ(byteAt(6), 76);
    // An index outside the link changes nothing.
    ModuleNew::SYNC_ENV_KB(62, -1, 57, 9, true);
    ModuleNew::SYNC_OSC_KB(4, 4, 4, 1, true);
    // Both bytes began at zero, so the 9 and the 1 passed above would show if either had been
    // written.
    EXPECT_EQ(byteAt(62), 0);
    EXPECT_EQ(byteAt(4), 0);
    synth.deliver();
    EXPECT_TRUE(synth.nrpns.isEmpty());
}
