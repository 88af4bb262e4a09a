/*
 * Plays the far end of a MIDI cable: packets the program sends arrive through the loopback
 * listener, are split into system-exclusive and channel messages, and change the memory or trigger
 * an answer. Answers are injected at OUTPUT and wait there until the event loop, or deliver(),
 * hands them on. Construct the instrument first, then call connectProgram(), which looks for the
 * endpoints the constructor registers. The test environment must have installed its MIDI service
 * before either.
 */
#include "support/SimulatedInstrument.h"

#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "support/Builders.h"
#include "support/TestEnvironment.h"

#include "platform/Clock.h"

namespace {
// Goes through unsigned char because a plain char may be signed, and 0xF0 would then compare as
// -16.
inline int u(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}
} // namespace

SimulatedInstrument::SimulatedInstrument(int model) : model_(model)
{
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            banks[b][p] = makeBlock(b, p);
    editBuffer = makeBlock(0, 0);
    // Distinct values from 1 to 21, so values in swapped places can be told apart in a dump.
    for (int k = 0; k < int(globals.size()); ++k)
        globals[k] = k + 1;
    auto& midi = TestEnvironment::midi();
    midi.addSource(OUTPUT, QStringLiteral("Zuvov"));
    midi.addDestination(INPUT, QStringLiteral("Zuvov"));
    // The listener holds a bare pointer to this object, which is why the destructor has to remove
    // it and copying is disabled.
    midi.setListener(INPUT, [this](const QByteArray& packet) { receive(packet); });
    listening_ = this;
}

SimulatedInstrument::~SimulatedInstrument()
{
    // A later instrument has taken the port over: its listener stays.
    if (listening_ != this)
        return;
    listening_ = nullptr;
    TestEnvironment::midi().setListener(INPUT, {});
}

QByteArray SimulatedInstrument::makeBlock(int bank, int program)
{
    return build::recognisable(bank, program);
}

// The client must be initialised before its ports are made, and the ports before a source is
// connected. What is created here does not belong to the instrument and stays when it is
// destroyed.
void SimulatedInstrument::connectProgram()
{
    using namespace MIDI_OSX_Module;
    client = std::make_unique<MidiClient>();
    client->Init(MIDI_OSX_Module::kClientName);
    outport = std::make_unique<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), outport.get());
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    client->CreateInputPort(QStringLiteral("inport"), MIDIOSXPortIN.get());
    // This second input port is created but not connected to a source here.
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    client->CreateInputPort(QStringLiteral("inport"), MIDIOSXPortKbd.get());
    for (int k = 0; k < client->NumberOfSources(); ++k)
        if (auto source = client->GetSource(k); source && source->info().name == OUTPUT) {
            currentSource = source;
            MIDIOSXPortIN->ConnectSource(source);
        }
    for (int k = 0; k < client->NumberOfDestinations(); ++k)
        if (auto destination = client->GetDestination(k); destination && destination->info().name == INPUT)
            currentDest = destination;
}

void SimulatedInstrument::send(const QByteArray& message)
{
    // With packetSize 256 a 600-byte message leaves as 256, 256 and 88 bytes. The size must be
    // above zero, as the loop advances by it.
    for (int k = 0; k < message.size(); k += packetSize)
        TestEnvironment::midi().inject(OUTPUT, message.mid(k, packetSize));
}

void SimulatedInstrument::sendNrpn(int number, int value, int channel)
{
    const char status = char(0xB0 + channel);
    // Number and value are each split into two 7-bit halves, so both must lie in 0 to 16383.
    // Number 390 goes out as 3 and 6, and value 200 as 1 and 72.
    const char bytes[] = {status, 99, char(number / 128), status, 98, char(number % 128),
                          status, 6,  char(value / 128),  status, 38, char(value % 128)};
    // One controller change per packet, each with its own status byte, whatever packetSize says.
    for (int k = 0; k < 12; k += 3)
        TestEnvironment::midi().inject(OUTPUT, QByteArray(bytes + k, 3));
}

void SimulatedInstrument::deliver()
{
    TestEnvironment::midi().deliverPending();
}

int SimulatedInstrument::globalIndex(int number) const
{
    // The instrument's own global NRPN numbers, by the place of the value in its dump.
    static const int desktop[17] = {384, 385, 386, 388, 390, 391, 394, 395, 405, 406, -1, -1, -1, -1, 396, -1, -1};
    static const int keyboard[21] = {384, 385, 386, 388, 390, 391, 394, 395, 406, 387, 389,
                                     400, 404, 397, 396, 393, 399, 398, -1,  -1,  403};
    // The same number can sit in different places: 406 is at index 9 for model 37 and at index 8
    // for the others. Entries of -1 are places that no NRPN reaches.
    const int* numbers = model_ == 37 ? desktop : keyboard;
    const int count = model_ == 37 ? 17 : 21;
    for (int k = 0; k < count; ++k)
        if (numbers[k] == number)
            return k;
    return -1;
}

QByteArray SimulatedInstrument::globalDump() const
{
    // 17 values on the Desktop, 21 on the others; each as two nibbles, low first.
    const int count = model_ == 37 ? 17 : 21;
    QByteArray dump("\xF0\x01", 2);
    dump.append(char(model_));
    dump.append(char(0x0F));
    // A global of 0x4A is written as 0A 04, which keeps both bytes below 0x80 as system-exclusive
    // data requires.
    for (int k = 0; k < count; ++k) {
        dump.append(char(globals[k] & 0x0F));
        dump.append(char((globals[k] >> 4) & 0x0F));
    }
    dump.append(char(0xF7));
    return dump;
}

void SimulatedInstrument::receive(const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    // A non-empty assembling_ means an earlier packet left a message open, so this one continues
    // it even though it does not start with F0.
    if (u(packet, 0) == 0xF0 || !assembling_.isEmpty()) {
        // A stream of system-exclusive bytes: a packet may end one message
        // and begin the next.
        for (int i = 0; i < packet.size(); ++i) {
            // Bytes between an F7 and the next F0 belong to no message and are skipped.
            if (assembling_.isEmpty() && u(packet, i) != 0xF0)
                continue;
            assembling_.append(packet.at(i));
            if (u(packet, i) != 0xF7)
                continue;
            // The message is copied and the buffer cleared before handling, so the next F0 starts
            // afresh. sysex and sysexAt grow together and keep matching indexes.
            const QByteArray message = assembling_;
            assembling_.clear();
            sysex.append(message);
            sysexAt.append(Platform::Milliseconds());
            handleSysex(message);
        }
        return;
    }
    // Channel messages, running status included.
    for (int i = 0; i < packet.size();) {
        // A first byte below 0x80 is already data: the last status applies again and i stays put.
        // That status is a member, so it also carries over from one packet to the next.
        int status = u(packet, i);
        if (status >= 0x80)
            ++i;
        else
            status = runningStatus_;
        runningStatus_ = status;
        // The mask catches 0xC0 and 0xD0, program change and channel pressure, which carry one
        // data byte; other channel messages carry two.
        const int dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
        // A message cut short by the end of the packet is dropped, not held for the next one.
        if (i + dataBytes > packet.size())
            return;
        channelMessage(status, u(packet, i), dataBytes == 2 ? u(packet, i + 1) : 0);
        i += dataBytes;
    }
}

void SimulatedInstrument::channelMessage(int status, int data1, int data2)
{
    switch (status & 0xF0) {
    case 0xB0:
        switch (data1) {
        case 99:
            nrpnMsb_ = data2;
            break;
        case 98:
            nrpnLsb_ = data2;
            break;
        case 6:
            valueMsb_ = data2;
            break;
        // Controller 38 completes an NRPN, so 99, 98 and 6 must come before it; any left out keeps
        // its previous value. For example 3, 6, 0 and then 5 give number 390 and value 5, which
        // sets globals[4] on model 37.
        case 38: {
            const int number = nrpnMsb_ * 128 + nrpnLsb_;
            const int value = valueMsb_ * 128 + data2;
            nrpns.append({number, value});
            // Numbers below 256 are offsets into the edit buffer, where only the low 8 bits of the
            // value are kept. Higher numbers without a global are just recorded.
            if (number < 256)
                editBuffer[number] = char(value);
            else if (const int k = globalIndex(number); k >= 0)
                globals[k] = value;
            break;
        }
        case 32:
            bankSelects.append(data2);
            bank = data2;
            break;
        default:
            break;
        }
        break;
    case 0xC0:
        programChanges.append(data1);
        // The edit buffer gets a copy, so later edits leave the stored program alone. With a bank
        // outside 0 to 2 the selection is recorded but loads nothing.
        if (bank >= 0 && bank < 3)
            editBuffer = banks[bank][data1 & 0x7F];
        break;
    default:
        break;
    }
}

void SimulatedInstrument::handleSysex(const QByteArray& m)
{
    const int n = int(m.size());
    // The device inquiry is tested first because its second byte is 0x7E and would fail the check
    // below. The device number in byte 2 is not compared.
    if (n == 6 && u(m, 1) == 0x7E && u(m, 3) == 0x06) {
        if (!silent) {
            const char reply[] = {char(0xF0), 0x7E, 0x00, 0x06, 0x02, 0x01, char(model_), 0x01, 0x00, 0x00,
                                  char(mainVersion), char(voiceMinor), char(voiceMajor), 0x00, char(0xF7)};
            send(QByteArray(reply, sizeof reply));
        }
        return;
    }
    // Messages for another model are ignored, though receive() has already recorded them. The
    // length test comes first and keeps the indexing within the message.
    if (n < 5 || u(m, 1) != 0x01 || u(m, 2) != model_)
        return;
    switch (u(m, 3)) {
    case 0x05:
        // Seven bytes: F0 01 id 05, bank, program, F7. Bank and program are range-checked before
        // they index the memory.
        if (n == 7 && u(m, 4) < 3 && u(m, 5) < 128 && !silent)
            send(build::programDump(banks[u(m, 4)][u(m, 5)], model_, u(m, 4), u(m, 5)));
        break;
    case 0x06:
        if (!silent) {
            send(build::editDump(editBuffer, model_));
        }
        break;
    case 0x0E:
        if (!silent)
            send(globalDump());
        break;
    case 0x02:
        // 300 bytes are six of header, 293 of packed data and the closing F7. Writes take effect
        // even while silent is set, since that only holds back answers.
        if (n == 300 && u(m, 4) < 3 && u(m, 5) < 128)
            banks[u(m, 4)][u(m, 5)] = ZOR_Zip::UnPackData(m.mid(6, 293));
        break;
    case 0x03:
        // No bank or program here, so the header is four bytes and the total 298.
        if (n == 298)
            editBuffer = ZOR_Zip::UnPackData(m.mid(4, 293));
        break;
    default:
        break;
    }
}
