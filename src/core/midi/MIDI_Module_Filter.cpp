// The input filter: every packet from the synthesizer input, and the
// master-keyboard pass-through.

#include "core/base/DebugView.h"
#include "core/base/Notes.h"
#include "core/base/PianoView.h"
#include "core/base/StepEditorView.h"
#include "core/midi/ColClass.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Receivers.h"
#include "core/midi/ZOR_MIDI_Module.h"

#include <QTimer>

#include <utility>

namespace MIDI_Module {

namespace {

inline int byteAt(const QByteArray& p, int i)
{
    return static_cast<unsigned char>(p.at(i));
}

void armDispatch()
{
    if (Receivers::Hooks().ArmDispatch)
        Receivers::Hooks().ArmDispatch();
}

void arriving(Pending kind)
{
    if (Receivers::Hooks().Arriving)
        Receivers::Hooks().Arriving(kind);
}

// A bank select or program change: the pairs received before it belong to
// the program shown now, so they are applied before the selection is stored.
void selectionReceived(long long& selection, int value)
{
    arriving(Pending::ProgramSelection);
    selection = value;
    PAR_ON = Pending::ProgramSelection;
    armDispatch();
}

void pianoNoteOn(int note)
{
    if (PianoView* piano = PianoView::Installed())
        piano->NoteON(note);
}

void pianoNoteOff(int note)
{
    if (PianoView* piano = PianoView::Installed())
        piano->NoteOFF(note);
}

void controller(int c, int v)
{
    switch (c) {
    case 99:
        PAR_MSB = v;
        break;
    case 98:
        PAR_LSB = v;
        break;
    case 6:
        VAL_MSB = v;
        break;
    case 38: {
        // A selection still waiting came first: it is applied before the pair.
        arriving(Pending::NrpnPairs);
        PAR_ON = Pending::NrpnPairs;
        VAL_LSB = v;
        if (PRMC)
            PRMC->Add(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
        armDispatch();
        if (Receivers::Hooks().PairQueued)
            Receivers::Hooks().PairQueued();
        break;
    }
    case 32:
        // A bank beyond bank memory would later index past it.
        if (v > Program_Module::BankCount())
            return;
        selectionReceived(Program_Module::Cur_SBn, v);
        break;
    default:
        break;
    }
}

// The open message is complete: it is handed on and no message is open any
// more. The handler may wait in an event loop while more input arrives, so it
// gets the message as a value of its own.
void dispatch()
{
    const QByteArray message = std::exchange(sMIDIMes, QByteArray());
    // Its bytes were looked at on their way in: the handlers need not again.
    const ZOR_MIDI_Module::DataBytesChecked checked(message);
    ZOR_MIDI_Module::MIDIExclRec(message);
}

// A real-time message (F8-FF): MIDI lets it stand anywhere, even among the
// bytes of another message, without ending or changing that message.
void realTime(int status)
{
    if (status == 0xFA)
        Seq_Start_Stop(11);
    else if (status == 0xFC)
        Seq_Start_Stop(10);
}

bool onGlobalChannel(int status)
{
    return Key_Piano_Module::VPiano_Win > 0 && (status & 0x0F) == Key_Piano_Module::MIDI_CH;
}

// Bytes a message takes, by its status; 0 for what is not passed on alone
// (system exclusive, data bytes without a status).
int messageLength(int status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xF0)
        return (status & 0xE0) == 0xC0 ? 2 : 3; // C0-DF take one data byte
    switch (status) {
    case 0xF0:
    case 0xF7:
        return 0;
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1;
    }
}

// The bytes of the packet from `from` on belong to the open message. Runs of
// data bytes join it; F7 completes it. Any other status byte ends it
// unfinished (MIDI 1.0): the cut message is dropped, and that byte and what
// follows are taken as a packet of their own, as are any bytes after the F7.
// Returns where that packet starts, or -1.
int continueSysex(const QByteArray& packet, int from)
{
    const int n = int(packet.size());
    const char* data = packet.constData();
    bool open = true; // false once the message grew past the limit
    int run = from;   // first data byte not yet added
    // From one status byte to the next: each byte is looked at once.
    for (int i = int(ZOR_MIDI_Module::NextStatusByte(data, from, n)); i < n;
         i = int(ZOR_MIDI_Module::NextStatusByte(data, i + 1, n))) {
        const int b = byteAt(packet, i);
        if (open && i > run) {
            if (sMIDIMes.size() + (i - run) > SYSEX_LIMIT) {
                sMIDIMes.clear();
                open = false;
            } else {
                sMIDIMes.append(packet.constData() + run, i - run);
            }
        }
        run = i + 1;
        if (b != 0xF7) {
            sMIDIMes.clear();
            return i;
        }
        if (open) {
            sMIDIMes.append(char(0xF7));
            dispatch();
        }
        return i + 1 < n ? i + 1 : -1;
    }
    if (open && run < n) {
        if (sMIDIMes.size() + (n - run) > SYSEX_LIMIT)
            sMIDIMes.clear();
        else
            sMIDIMes.append(packet.constData() + run, n - run);
    }
    return -1;
}

// A channel or system common message at the start of the packet.
void channelMessage(const QByteArray& packet)
{
    const int n = int(packet.size());
    const int s = byteAt(packet, 0);
    if (s >= 0xB0 && s <= 0xBF) {
        if (n > 3)
            SepMess(packet);
        else if (n == 3)
            controller(byteAt(packet, 1), byteAt(packet, 2));
        return;
    }
    if (s >= 0xC0 && s <= 0xCF) {
        // A program number with bit 7 set is no data byte and would index past a bank.
        if (n < 2 || byteAt(packet, 1) > 127)
            return;
        selectionReceived(Program_Module::Cur_SPr, byteAt(packet, 1));
        return;
    }
    if (s >= 0x80 && s <= 0x8F) {
        if (n >= 2 && onGlobalChannel(s))
            pianoNoteOff(byteAt(packet, 1));
        return;
    }
    if (s >= 0x90 && s <= 0x9F) {
        if (n < 2)
            return;
        // A note-on of velocity 0 is a note-off, as most keyboards send it.
        if (n >= 3 && byteAt(packet, 2) == 0) {
            if (onGlobalChannel(s))
                pianoNoteOff(byteAt(packet, 1));
            return;
        }
        if (onGlobalChannel(s))
            pianoNoteOn(byteAt(packet, 1));
        if (Program_Module::SeqEdit_Win)
            if (StepEditorView* stepEditor = StepEditorView::Installed())
                stepEditor->ChangeByKey(byteAt(packet, 1));
        return;
    }
}

// Takes the packet's bytes from `from` on as a message of their own (the
// packet holds no real-time byte). Returns where the rest of the packet starts
// as another, or -1 when nothing is left: a packet that holds many messages is
// walked once, without copies of its rest and without nesting.
int handleFrom(const QByteArray& packet, int from)
{
    if (from >= packet.size())
        return -1;
    const int s = byteAt(packet, from);
    if (s == 0xF0) {
        // A message still open can never be completed: it is dropped.
        sMIDIMes = QByteArray(1, char(0xF0));
        return continueSysex(packet, from + 1);
    }
    if (s < 0x80 || s == 0xF7) {
        // Without an open message these bytes belong to nothing; a lone F7
        // ends nothing.
        return sMIDIMes.isEmpty() ? -1 : continueSysex(packet, from);
    }
    // Any other status byte ends an open system-exclusive message unfinished.
    sMIDIMes.clear();
    channelMessage(from == 0 ? packet : packet.mid(from));
    return -1;
}

} // namespace

void SysexFilter(const QByteArray& packet)
{
    if (Declarations::Debugon)
        if (DebugView* monitor = DebugView::Installed())
            monitor->PrintXR(packet);
    // Real-time bytes (clock, active sensing) come between any two bytes, in
    // the middle of a dump too, whenever a sequencer plays: each is taken for
    // itself, and the rest of the packet is read as if it were not there.
    const char* data = packet.constData();
    const qsizetype size = packet.size();
    // Only status bytes can be real-time bytes: they are hopped from one to
    // the next, a word at a time over the data bytes between them.
    qsizetype first = ZOR_MIDI_Module::NextStatusByte(data, 0, size);
    while (first < size && static_cast<unsigned char>(data[first]) < 0xF8)
        first = ZOR_MIDI_Module::NextStatusByte(data, first + 1, size);
    if (first == size) {
        for (int from = 0; from >= 0;)
            from = handleFrom(packet, from);
    } else {
        QByteArray rest;
        rest.reserve(size - 1);
        rest.append(data, first);
        for (qsizetype i = first; i < size; ++i) {
            const unsigned char b = static_cast<unsigned char>(data[i]);
            if (b >= 0xF8)
                realTime(b);
            else
                rest.append(char(b));
        }
        for (int from = 0; from >= 0;)
            from = handleFrom(rest, from);
    }
}

void SepMess(const QByteArray& packet)
{
    for (int k = 0; k + 2 < packet.size(); k += 3)
        controller(byteAt(packet, k + 1), byteAt(packet, k + 2));
}

void Seq_Start_Stop(long long)
{
}

void KbdThrough(const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = byteAt(packet, 0);
    const int length = messageLength(status);
    if (length == 0 || packet.size() < length)
        return;
    if (status >= 0xF0 && !ClockOn)
        return;
    if (length == 3)
        Send_CC(status, byteAt(packet, 1), byteAt(packet, 2));
    else
        MIDI_OSX_Module::MIDIActionOutSYX(packet.left(length));
    const bool noteOff = (status >= 0x80 && status <= 0x8F)
                      || (status >= 0x90 && status <= 0x9F && byteAt(packet, 2) == 0);
    if (noteOff && onGlobalChannel(status))
        pianoNoteOff(byteAt(packet, 1));
    else if (status >= 0x90 && status <= 0x9F && onGlobalChannel(status))
        pianoNoteOn(byteAt(packet, 1));
}

} // namespace MIDI_Module
