#include "core/globals/PGlobals_Module.h"

#include "core/base/CurrentProgram.h"
#include "core/base/Flags.h"
#include "core/base/GlobalsView.h"
#include "core/base/Model.h"
#include "core/base/Notes.h"
#include "core/base/SetupView.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"

#include <algorithm>

namespace Declaration_Module {

bool Win_Main = false;

} // namespace Declaration_Module

namespace PGlobals_Module {

std::array<long long, GLOBAL_COUNT> MAIN_PAR{};

namespace {

constexpr int PAYLOAD_OFFSET = 4;
constexpr long long CHANNEL_INDEX = 2;
constexpr long long ALL_CHANNELS = 0;
constexpr long long LAST_CHANNEL = 16;

inline int byteAt(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}

bool validIndex(long long index)
{
    return index >= 0 && index < GLOBAL_COUNT;
}

// The program's own channel, 0-15, for a channel value 0 (all channels) to 16.
long long channelOf(long long n)
{
    return n == ALL_CHANNELS ? 0 : n - 1;
}

bool isChannel(long long n)
{
    return n >= ALL_CHANNELS && n <= LAST_CHANNEL;
}

// The channel value v shown: the program's channel follows, the channel
// pop-up selects its row and an open MIDI setup window's selector shows it.
// A value that is no channel (stored as the instrument sent it) moves no
// channel and selects no row.
void showChannel(GlobalsView* view, long long v)
{
    if (!isChannel(v)) {
        if (view)
            view->SetPopupRow(CHANNEL_INDEX, -1);
        return;
    }
    Key_Piano_Module::MIDI_CH = channelOf(v);
    if (view)
        view->SetPopupRow(CHANNEL_INDEX, v);
    if (MIDI_Module::Win_MIDI_IO)
        if (SetupView* setup = SetupView::Installed())
            setup->SetChannel(v);
}

// One stored value into its control. What lies outside a control's range is
// shown as near as the control can: the slider at its end (its label tells
// the stored value), the pop-up with no row, the box unticked.
void showValue(const GlobalParameter& p, long long index, long long v)
{
    GlobalsView* view = GlobalsView::Installed();
    switch (p.control) {
    case GlobalControl::Slider:
        if (view) {
            view->SetSlider(index, std::clamp(v, 0LL, p.maximum));
            view->SetLabel(index, QString::number(v - p.offset));
        }
        break;
    case GlobalControl::PopUp:
        if (view)
            view->SetPopupRow(index, v >= 0 && v <= p.maximum ? v : -1);
        break;
    case GlobalControl::CheckBox:
        if (view)
            view->SetCheckBox(index, v == 1);
        break;
    case GlobalControl::Channel:
        showChannel(view, v);
        break;
    case GlobalControl::None:
        break;
    }
}

void displayMain(const GlobalTable& table)
{
    if (!Declarations::GONOT || !Declaration_Module::Win_Main)
        return;
    for (int i = 0; i < GLOBAL_COUNT; ++i)
        if (table[i].filled)
            showValue(table[i], i, MAIN_PAR[i]);
}

// Runs the display routine of the selected model; none for another value.
void displaySelected()
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        Display_MainDK();
        break;
    case ModuleNew::MODEL_KEYBOARD:
        Display_MainKB();
        break;
    case ModuleNew::MODEL_X4:
        Display_MainX4();
        break;
    default:
        break;
    }
}

void applyParameter(const GlobalTable& table, long long index, long long value)
{
    if (!validIndex(index))
        return;
    MAIN_PAR[index] = value;
    const GlobalParameter& p = table[index];
    if (Declarations::GONOT) {
        // Received: shown while the window is open, never sent back.
        if (Declaration_Module::Win_Main && p.shownOnReceive)
            showValue(p, index, value);
        return;
    }
    if (p.sendNrpn < 0)
        return;
    MIDI_Module::Send_NRPN(p.sendNrpn, value);
    // The instrument now listens on the channel just sent: the program talks
    // on it from the next message on, as the channel change does.
    if (p.control == GlobalControl::Channel && isChannel(value))
        Key_Piano_Module::MIDI_CH = channelOf(value);
}

} // namespace

std::optional<std::vector<long long>> DecodeGlobalDump(const QByteArray& message, long long model)
{
    const int values = model == ModuleNew::MODEL_DESKTOP ? 17
                       : model == ModuleNew::MODEL_KEYBOARD || model == ModuleNew::MODEL_X4 ? 21
                                                                                           : 0;
    if (values == 0 || message.size() != PAYLOAD_OFFSET + 2 * values + 1 || byteAt(message, 2) != model
        || !ZOR_MIDI_Module::DataBytesOnly(message))
        return std::nullopt;
    std::vector<long long> out(values);
    for (int k = 0; k < values; ++k) {
        const int low = byteAt(message, PAYLOAD_OFFSET + 2 * k);
        const int high = byteAt(message, PAYLOAD_OFFSET + 2 * k + 1);
        if (low > 0x0F || high > 0x0F)
            return std::nullopt;
        out[k] = low + 16 * high;
    }
    return out;
}

void Main_Dump(const QByteArray& message)
{
    const auto values = DecodeGlobalDump(message, ModuleNew::ZUVOV_MODEL);
    if (!values)
        return;
    std::copy(values->begin(), values->end(), MAIN_PAR.begin());
    displaySelected();
}

void Display_MainDK()
{
    displayMain(TableDK());
}

void Display_MainKB()
{
    displayMain(TableKB());
}

void Display_MainX4()
{
    displayMain(TableX4());
}

void MAIN_ParameterDK(long long index, long long value)
{
    applyParameter(TableDK(), index, value);
}

void MAIN_ParameterKB(long long index, long long value)
{
    applyParameter(TableKB(), index, value);
}

void MAIN_ParameterX4(long long index, long long value)
{
    applyParameter(TableX4(), index, value);
}

void MAIN_ParameterMapDK(long long nrpn, long long value)
{
    const long long index = GlobalIndexDK(nrpn);
    if (index >= 0)
        MAIN_ParameterDK(index, value);
}

void MAIN_ParameterMapKB(long long nrpn, long long value)
{
    const long long index = GlobalIndexKB(nrpn);
    if (index >= 0)
        MAIN_ParameterKB(index, value);
}

void MAIN_ParameterMapX4(long long nrpn, long long value)
{
    const long long index = GlobalIndexX4(nrpn);
    if (index >= 0)
        MAIN_ParameterX4(index, value);
}

void SetMidiChan(long long n)
{
    if (!isChannel(n))
        return;
    const long long old = Key_Piano_Module::MIDI_CH;
    Key_Piano_Module::MIDI_CH = channelOf(n);
    // NRPN 386 with the value, on the channel the instrument listens on now.
    const long long status = 0xB0 + old;
    MIDI_Module::Send_CC(status, 99, 3);
    MIDI_Module::Send_CC(status, 98, 2);
    MIDI_Module::Send_CC(status, 6, 0);
    MIDI_Module::Send_CC(status, 38, n);
    // The value once more on every channel, whichever the instrument listens
    // on; channel n gets it twice in a row.
    auto dataEntry = [n](long long c) {
        MIDI_Module::Send_CC(0xB0 + c, 6, 0);
        MIDI_Module::Send_CC(0xB0 + c, 38, n);
    };
    for (long long c = 0; c <= std::min(n, 15LL); ++c)
        dataEntry(c);
    for (long long c = n; c <= 15; ++c)
        dataEntry(c);
}

void WindowOpened()
{
    Declaration_Module::Win_Main = true;
    Declarations::GonotGuard gonot;
    displaySelected();
}

void WindowClosed()
{
    Declaration_Module::Win_Main = false;
}

void RequestDump()
{
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_GLOBALS, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
}

void UserChange(long long index, long long value)
{
    if (Declarations::GONOT || value < 0)
        return;
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        MAIN_ParameterDK(index, value);
        break;
    case ModuleNew::MODEL_KEYBOARD:
        if (index == CHANNEL_INDEX)
            SetMidiChan(value);
        else
            MAIN_ParameterKB(index, value);
        break;
    case ModuleNew::MODEL_X4:
        if (index == CHANNEL_INDEX)
            SetMidiChan(value);
        else
            MAIN_ParameterX4(index, value);
        break;
    default:
        break;
    }
}

} // namespace PGlobals_Module
