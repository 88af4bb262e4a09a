// The global settings against the simulated instrument: opening the window
// asks for the dump and shows every value; changes reach the instrument.

#include "GlobalsFixture.h"

#include "core/midi/MIDI_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/on_line_module.h"

#include <algorithm>

namespace {

// What the selected model's window shows for each value it fills, as the
// recording view keeps it: "VS 0 = 5" and so on, by index.
QStringList shownState(const RecordingGlobalsView& view, const PGlobals_Module::GlobalTable& table)
{
    QStringList out;
    for (int i = 0; i < PGlobals_Module::GLOBAL_COUNT; ++i) {
        const auto& p = table[i];
        if (!p.filled)
            continue;
        using PGlobals_Module::GlobalControl;
        switch (p.control) {
        case GlobalControl::Slider:
            out << QStringLiteral("VS %1 = %2 (%3)").arg(i).arg(view.slider.at(i)).arg(view.label.at(i));
            break;
        case GlobalControl::PopUp:
        case GlobalControl::Channel:
            out << QStringLiteral("qSc %1 = %2").arg(i).arg(view.row.at(i));
            break;
        case GlobalControl::CheckBox:
            out << QStringLiteral("qSk %1 = %2").arg(i).arg(view.ticked.at(i) ? 1 : 0);
            break;
        case GlobalControl::None:
            break;
        }
    }
    return out;
}

// The same for the values themselves, as the window should show them.
QStringList expectedState(const std::array<int, 21>& values, const PGlobals_Module::GlobalTable& table)
{
    QStringList out;
    for (int i = 0; i < PGlobals_Module::GLOBAL_COUNT; ++i) {
        const auto& p = table[i];
        if (!p.filled)
            continue;
        const long long v = i < 21 ? values[i] : 0;
        using PGlobals_Module::GlobalControl;
        switch (p.control) {
        case GlobalControl::Slider:
            out << QStringLiteral("VS %1 = %2 (%3)").arg(i).arg(v).arg(v - p.offset);
            break;
        case GlobalControl::PopUp:
        case GlobalControl::Channel:
            out << QStringLiteral("qSc %1 = %2").arg(i).arg(v);
            break;
        case GlobalControl::CheckBox:
            out << QStringLiteral("qSk %1 = %2").arg(i).arg(v);
            break;
        case GlobalControl::None:
            break;
        }
    }
    return out;
}

// A value within each control's range, different from its neighbours'.
std::array<int, 21> instrumentValues(const PGlobals_Module::GlobalTable& table)
{
    std::array<int, 21> values{};
    for (int i = 0; i < 21; ++i)
        values[i] = table[i].control == PGlobals_Module::GlobalControl::None
                      ? 40 + i
                      : int((i * 7 + 3) % (table[i].maximum + 1));
    return values;
}

} // namespace

class GlobalsEndToEnd : public GlobalsFixture {};

TEST_F(GlobalsEndToEnd, AGlobalDumpLaidOutAsTheInstrumentSendsItIsReadIntoTheSettingsAndShown)
{
    // The dump as the instrument lays it out, written out by hand: F0 01,
    // the Desktop's id, 0F, then each of the 17 values as two bytes, low
    // nibble first, and F7.
    const auto& table = PGlobals_Module::TableDK();
    const std::array<int, 21> values = instrumentValues(table);
    ASSERT_TRUE(std::any_of(values.begin(), values.begin() + 17, [](int v) { return v > 15; })) << "both nibbles";
    QByteArray dump = hex("F0 01 25 0F");
    for (int k = 0; k < 17; ++k)
        dump += char(values[k] & 0x0F), dump += char((values[k] >> 4) & 0x0F);
    dump += char(0xF7);
    ASSERT_EQ(dump.size(), 39);

    PGlobals_Module::WindowOpened();
    EXPECT_FALSE(on_line_module::ON_LINE);
    MIDI_Module::SysexFilter(dump);
    EXPECT_TRUE(on_line_module::ON_LINE) << "a global dump marks the instrument on line";
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[k], values[k]) << k;
    EXPECT_EQ(shownState(view, table), expectedState(values, table));
    EXPECT_TRUE(sent().isEmpty()) << "nothing goes back";

    // The simulated instrument that the other tests talk to sends the same.
    synth.globals = values;
    EXPECT_EQ(synth.globalDump(), dump);
}

TEST_F(GlobalsEndToEnd, OpeningTheDesktopWindowRequestsTheDumpAndShowsEveryValue)
{
    const auto& table = PGlobals_Module::TableDK();
    synth.globals = instrumentValues(table);
    synth.globals[2] = 11;
    Key_Piano_Module::MIDI_CH = 3;

    PGlobals_Module::WindowOpened();
    PGlobals_Module::RequestDump();
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 01 25 0E F7")});
    EXPECT_FALSE(on_line_module::ON_LINE);
    synth.deliver();

    EXPECT_TRUE(on_line_module::ON_LINE);
    EXPECT_EQ(shownState(view, table), expectedState(synth.globals, table));
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[k], synth.globals[k]) << k;
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 10) << "the program follows the instrument's channel";
    EXPECT_EQ(sent().size(), 1) << "nothing goes back";
}

TEST_F(KeyboardGlobals, OpeningTheKeyboardWindowRequestsTheDumpAndShowsEveryValue)
{
    const auto& table = PGlobals_Module::TableKB();
    synth.globals = instrumentValues(table);
    PGlobals_Module::WindowOpened();
    PGlobals_Module::RequestDump();
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 01 27 0E F7")});
    synth.deliver();
    EXPECT_EQ(shownState(view, table), expectedState(synth.globals, table));
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[19], synth.globals[19]);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(KeyboardGlobals, AChangeMadeOnScreenComesBackWithTheNextDump)
{
    openWindow();
    PGlobals_Module::UserChange(20, 0);  // "Balance Tweak" at its left end
    PGlobals_Module::UserChange(10, 0);  // "Local Control" off
    PGlobals_Module::UserChange(17, 3);  // "Velocity Curve" "4"
    PGlobals_Module::UserChange(2, 16);  // channel 16
    synth.deliver();
    EXPECT_EQ(synth.globals[20], 0);
    EXPECT_EQ(synth.globals[10], 0);
    EXPECT_EQ(synth.globals[17], 3);
    EXPECT_EQ(synth.globals[2], 16);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 0) << "the channel change leaves the block to the instrument";

    view.calls.clear();
    PGlobals_Module::RequestDump();
    synth.deliver();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 16);
    EXPECT_EQ(view.label[20], QStringLiteral("-14"));
    EXPECT_FALSE(view.ticked[10]);
    EXPECT_EQ(view.row[17], 3);
    EXPECT_EQ(view.row[2], 16);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
}

TEST_F(GlobalsEndToEnd, AClosedWindowTakesNoMoreValues)
{
    openWindow();
    PGlobals_Module::WindowClosed();
    synth.globals[0] = 5;
    PGlobals_Module::RequestDump();
    synth.deliver();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 5);
    EXPECT_TRUE(view.calls.isEmpty());
}
