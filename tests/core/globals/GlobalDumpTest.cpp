// The global dump: what fills the global block, and what is refused whole.

#include "GlobalsFixture.h"

namespace {

// Consecutive values give every slot of a dump its own number, so a shifted or swapped value shows
// up: counting(3, 200) gives 200, 201, 202.
QList<int> counting(int count, int first = 1)
{
    QList<int> values;
    for (int k = 0; k < count; ++k)
        values << first + k;
    return values;
}

} // namespace

class GlobalDump : public GlobalsFixture {};

TEST_F(GlobalDump, AWholeDumpOfTheSelectedModelFillsItsValuesAndLeavesTheRest)
{
    struct Case {
        long long model;
        int values;
    };
    for (const Case c : {Case{37, 17}, Case{39, 21}, Case{41, 21}}) {
        SCOPED_TRACE(c.model);
        selectModel(c.model);
        // The 99 marks slots the dump must leave alone, and no value from 200 to 220 can be
        // mistaken for it. Those values also need both nibbles: 200 is C8 and travels as 08 0C.
        PGlobals_Module::MAIN_PAR.fill(99);
        const QByteArray dump = globalDump(int(c.model), counting(c.values, 200));
        // Four header bytes, two bytes per value and the closing F7: 4 + 2 * 17 + 1 = 39 for the
        // Desktop, 4 + 2 * 21 + 1 = 47 for the other two.
        ASSERT_EQ(dump.size(), c.values == 17 ? 39 : 47);
        PGlobals_Module::Main_Dump(dump);
        for (int k = 0; k < PGlobals_Module::GLOBAL_COUNT; ++k)
            EXPECT_EQ(PGlobals_Module::MAIN_PAR[k], k < c.values ? 200 + k : 99) << k;
    }
}

TEST_F(GlobalDump, PairsAreReadLowNibbleFirstAndStoredAsReceived)
{
    // A pair is low + 16 * high: 0C 00 is 12, 02 03 is 2 + 48 = 50, 01 00 is 1. The 28 zero bytes
    // supply the other 14 values, because a shorter dump would be refused.
    QByteArray dump = hex("F0 01 25 0F 0C 00 02 03 01 00") + filled(28, 0) + hex("F7");
    PGlobals_Module::Main_Dump(dump);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 12);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[1], 50);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 1);

    dump[4] = 0x05;
    dump[5] = 0x01;
    PGlobals_Module::Main_Dump(dump);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 21);

    // Byte 5 still holds 01 from the step before, so the pair reads 0E 01, which is 14 + 16.
    dump[4] = 0x0E; // a transpose of 30 is beyond the control's 24 and kept as it came
    PGlobals_Module::Main_Dump(dump);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 30);
}

TEST_F(GlobalDump, AnythingButTheSelectedModelsWholeValidDumpIsIgnoredWhole)
{
    const QByteArray desktop = globalDump(0x25, counting(17));
    const QByteArray keyboard = globalDump(0x27, counting(21));
    // The message is taken by value, so the two base dumps stay intact for the other cases.
    auto with = [](QByteArray m, int offset, int value) {
        m[offset] = char(value);
        return m;
    };
    struct Case {
        const char* name;
        long long model;
        QByteArray message;
    };
    // The Desktop's dump cut at 37 bytes leaves its 17th value with a low nibble only, and F7
    // where the high one belongs. The Keyboard's payload runs from offset 4 to 45, low nibbles at
    // even offsets: 45 is the last value's high nibble, 20 the ninth value's low one.
    const Case cases[] = {
        {"cut short: F7 would become a value", 37, desktop.left(37) + hex("F7")},
        {"cut in the middle of the payload", 37, desktop.left(10) + hex("F7")},
        {"no payload at all", 37, hex("F0 01 25 0F F7")},
        {"one byte too long", 37, desktop.left(38) + hex("00 F7")},
        {"a Keyboard's dump while the Desktop is selected", 37, keyboard},
        {"a Keyboard's dump cut to the Desktop's length", 37, keyboard.left(38) + hex("F7")},
        {"a Desktop's dump while the Keyboard is selected", 39, desktop},
        {"the Desktop's id on a Keyboard-long dump", 39, with(keyboard, 2, 0x25)},
        {"the x4's id while the Keyboard is selected", 39, with(keyboard, 2, 0x29)},
        {"a payload byte above 0F", 37, with(desktop, 4, 0x10)},
        {"a high nibble above 0F", 39, with(keyboard, 45, 0x7F)},
        {"a status byte in the payload", 39, with(keyboard, 20, 0xF7)},
        {"no model selected", 0, desktop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectModel(c.model);
        PGlobals_Module::MAIN_PAR.fill(99);
        // The window counts as open here, so an empty call list comes from the refusal and not
        // from a closed window.
        Declaration_Module::Win_Main = true;
        Declarations::GonotGuard gonot;
        view.calls.clear();
        PGlobals_Module::Main_Dump(c.message);
        for (int k = 0; k < PGlobals_Module::GLOBAL_COUNT; ++k)
            ASSERT_EQ(PGlobals_Module::MAIN_PAR[k], 99) << k;
        EXPECT_TRUE(view.calls.isEmpty()) << "an ignored dump shows nothing";
        EXPECT_FALSE(PGlobals_Module::DecodeGlobalDump(c.message, c.model));
    }
}

TEST_F(GlobalDump, ADumpFromTheInstrumentIsShownInTheOpenWindowWithNothingSentBack)
{
    openWindow();
    for (int k = 0; k < 17; ++k)
        synth.globals[k] = 0;
    // 24 appears as "12" because the label subtracts the slider's offset of 12. Channel value 7
    // puts the program on 6, since the program counts channels from 0.
    synth.globals[0] = 24;
    synth.globals[2] = 7;
    synth.globals[10] = 3; // kept, shown nowhere
    TestEnvironment::midi().clearSent();
    synth.send(synth.globalDump());
    synth.deliver();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[10], 3);
    EXPECT_EQ(view.label[0], QStringLiteral("12"));
    EXPECT_EQ(view.row[2], 7);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 6);
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GlobalDump, AnotherMakersDumpOfTheSameShapeFromTheInstrumentsPortIsNotStored)
{
    openWindow();
    PGlobals_Module::MAIN_PAR.fill(99);
    view.calls.clear();
    QByteArray foreign = globalDump(0x25, counting(17));
    // The second byte names the maker. It is the only one changed, so the dump must be refused for
    // it alone, with model id, length and nibbles all in order.
    foreign[1] = char(0x41);
    synth.send(foreign);
    synth.deliver();
    for (int k = 0; k < PGlobals_Module::GLOBAL_COUNT; ++k)
        ASSERT_EQ(PGlobals_Module::MAIN_PAR[k], 99) << k;
    EXPECT_TRUE(view.calls.isEmpty());
}
