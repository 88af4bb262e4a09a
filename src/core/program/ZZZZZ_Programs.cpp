/*
 * Builds program dumps, sends them and keeps bank memory and the edit buffer in step. A bank write
 * sends first and fills the slot through PUSHpr only in the callback that runs once output is
 * idle, so until then the slot holds its earlier program. An edit-buffer send works the other way
 * round: EVL_EDIT changes first and the dump follows. Both put their message in the shared
 * MIDIOutXBuffer, which the next send overwrites.
 */
#include "core/program/ZZZZZ_Programs.h"

#include "core/base/DebugView.h"
#include "core/base/OutBuffer.h"
#include "core/base/Programs.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Receivers.h"
#include "core/midi/ZOR_Zip.h"
#include "core/program/BankListsRedraw.h"
#include "core/program/BankListsRedraw.h"
#include "platform/Dialogs.h"

#include <QTimer>

#include <memory>

namespace ZZZZZ {

namespace {

bool inBankMemory(long long bank, long long number)
{
    return bank >= 0 && bank <= Program_Module::BankCount() && number >= 0
        && number < Declaration_Module::PROGRAMS_PER_BANK;
}

} // namespace

QByteArray Format_MH_Program(const MH_Program& program, long long bank, long long number)
{
    QByteArray m;
    m.reserve(300);
    m.append(Declarations::QHEAD);
    m.append(char(0x02));
    m.append(char(bank & 0xFF));
    m.append(char(number & 0xFF));
    // left only cuts: packed data longer than PACKED_SIZE is trimmed, shorter data would go in
    // unpadded.
    m.append(ZOR_Zip::PackData(program.GetData()).left(ZOR_Zip::PACKED_SIZE));
    m.append(char(0xF7));
    return m;
}

QByteArray Format_MH_Program_Edit(const MH_Program& program)
{
    QByteArray m;
    m.reserve(298);
    m.append(Declarations::QHEAD);
    // No bank and number follow this byte, which makes the dump two bytes shorter than the
    // addressed one, 298 against 300.
    m.append(char(0x03));
    m.append(ZOR_Zip::PackData(program.GetData()).left(ZOR_Zip::PACKED_SIZE));
    m.append(char(0xF7));
    if (Declarations::Debugon)
        if (DebugView* monitor = DebugView::Installed())
            monitor->PrintXS(m);
    return m;
}

void Send_Write_Program(const MH_Program& program, long long bank, long long number)
{
    // The empty function makes a failed write end in TellNotWritten.
    Send_Write_Program(program, bank, number, {});
}

void Send_Write_Program(const MH_Program& program, long long bank, long long number,
                        std::function<void(bool wentOut)> settled)
{
    // A slot outside bank memory is refused whole: neither stored nor sent.
    if (!inBankMemory(bank, number))
        return;
    Declaration_Module::MIDIOutXBuffer = Format_MH_Program(program, bank, number);
    // The slot takes the program as it is now, but only once its dump has gone
    // out to the instrument: bank memory never holds what the instrument did
    // not get.
    auto copy = std::make_shared<MH_Program>();
    // program is only a reference and may have changed or gone when the callback runs; the
    // captured shared pointer keeps this copy alive until then.
    copy->CopyFrom(program);
    // Read before the send, since a loss during the send would otherwise be counted in already and
    // go unnoticed in the callback.
    const unsigned long long lost = MIDI_OSX_Module::OutputLost();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
    MIDI_OSX_Module::WhenOutputIdle([copy, bank, number, lost, settled = std::move(settled)] {
        const bool wentOut = MIDI_OSX_Module::OutputLost() == lost;
        if (wentOut) {
            // The slot is filled before the lists redraw and before settled is called, so both
            // find the new program there.
            PUSHpr(*copy, bank, number);
            if (BankListsRedraw::Hooks().Display_Banks)
                BankListsRedraw::Hooks().Display_Banks();
        }
        if (settled)
            settled(wentOut);
        else if (!wentOut)
            TellNotWritten();
    });
}

void TellNotWritten()
{
    // Writes that fail together (a drop of several programs, an exchange) are
    // told once, after the writes of this turn have settled.
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        // Cleared before the box opens, so a write that fails from then on gets a message of its
        // own.
        pending = false;
        Dialogs::MsgBox(QStringLiteral("The MIDI OUT PORT is not connected: no program was written. Check connection."));
    });
}

void Send_Edit_Program(const MH_Program& program, bool display)
{
    Declaration_Module::MIDIOutXBuffer = Format_MH_Program_Edit(program);
    if (!Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    // Copies into the existing object instead of replacing it, so holders of the EVL_EDIT pointer
    // see the new contents.
    Declaration_Module::EVL_EDIT->CopyFrom(program);
    if (display)
        Declaration_Module::EVL_EDIT->Display();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void PUSHpr(const MH_Program& program, long long bank, long long number)
{
    // An address outside the array is dropped silently; the caller gets no sign of it.
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || number < 0
        || number >= Declaration_Module::PROGRAMS_PER_BANK)
        return;
    auto slot = std::make_shared<MH_Program>();
    slot->CopyFrom(program);
    // The slot gets a new object, so a holder of the earlier pointer keeps the earlier program
    // unchanged.
    Declaration_Module::ZUV_PROG[bank][number] = slot;
}

void InstallInMidi()
{
    // The handler captures nothing and looks up EVL_EDIT when a dump arrives, making the object if
    // there is none yet.
    Receivers::Hooks().EditBuffer = [](const QByteArray& block) {
        if (!Declaration_Module::EVL_EDIT)
            Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        MH_Program& edit = *Declaration_Module::EVL_EDIT;
        edit.SetData(block);
        edit.Display();
    };
}

} // namespace ZZZZZ
