// The senders: every message the program sends to the instrument.

#include "core/base/EditorView.h"
#include "core/base/Notes.h"
#include "core/base/SetupView.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"

namespace MIDI_Module {

namespace {

constexpr int SLICE = 256;
constexpr int PAUSE_AFTER_MESSAGE_MS = 50;

// High and low byte of an NRPN number or value; outside 0..511 both are 0.
std::pair<long long, long long> splitNrpn(long long x)
{
    if (x < 0 || x > 511)
        return {0, 0};
    return {x / 128, x % 128};
}

} // namespace

void Send_sysex(const QByteArray& message)
{
    const int n = int(message.size());
    for (int k = 0; k < n; k += SLICE) {
        const QByteArray slice = message.mid(k, SLICE);
        MIDI_OSX_Module::MIDIActionOutSYX(slice);
        // The instrument needs time to digest a complete message: whatever is
        // sent next waits for it in the output queue, the caller does not.
        if (static_cast<unsigned char>(slice.back()) == 0xF7)
            MIDI_OSX_Module::OutputGap(PAUSE_AFTER_MESSAGE_MS);
    }
}

void Send_CC(long long status, long long data1, long long data2)
{
    MIDI_OSX_Module::MIDIActionOutCC(status, data1, data2);
}

void Send_NRPN(long long number, long long value)
{
    const long long status = 0xB0 + Key_Piano_Module::MIDI_CH;
    if (EditorView* editor = EditorView::Installed())
        editor->ShowStatus(QStringLiteral("Trn NRPN Index: ") + QString::number(number)
                           + QStringLiteral(" Val: ") + QString::number(value));
    const auto [numberHigh, numberLow] = splitNrpn(number);
    const auto [valueHigh, valueLow] = splitNrpn(value);
    Send_CC(status, 99, numberHigh);
    Send_CC(status, 98, numberLow);
    Send_CC(status, 6, valueHigh);
    Send_CC(status, 38, valueLow);
}

void Send_PR(long long status, long long data1, long long data2)
{
    MIDI_OSX_Module::MIDIActionOutCC(status, data1, data2);
}

void Show_MIDI_Setup()
{
    if (SetupView* setup = SetupView::Installed())
        setup->ShowMe();
}

void Poll()
{
    if (SetupView* setup = SetupView::Installed())
        setup->SetOffLine();
    Send_sysex(QByteArray("\xF0\x7E\x7F\x06\x01\xF7", 6));
}

} // namespace MIDI_Module
