#include "core/midi/ZZZZZ.h"

#include "core/banks/Bank_Module.h"
#include "core/base/DebugView.h"
#include "core/base/QuestionBoxView.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/program/Declaration_Module.h"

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
    m.append(ZOR_Zip::PackData(program.GetData()).left(ZOR_Zip::PACKED_SIZE));
    m.append(char(0xF7));
    return m;
}

QByteArray Format_MH_Program_Edit(const MH_Program& program)
{
    QByteArray m;
    m.reserve(298);
    m.append(Declarations::QHEAD);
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
    // A slot outside bank memory is refused whole: neither stored nor sent.
    if (!inBankMemory(bank, number))
        return;
    Declaration_Module::MIDIOutXBuffer = Format_MH_Program(program, bank, number);
    PUSHpr(program, bank, number);
    Bank_Module::Display_Banks();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void Send_Edit_Program(const MH_Program& program, bool display)
{
    Declaration_Module::MIDIOutXBuffer = Format_MH_Program_Edit(program);
    if (!Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    Declaration_Module::EVL_EDIT->CopyFrom(program);
    if (display)
        Declaration_Module::EVL_EDIT->Display();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void PUSHpr(const MH_Program& program, long long bank, long long number)
{
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || number < 0
        || number >= Declaration_Module::PROGRAMS_PER_BANK)
        return;
    auto slot = std::make_shared<MH_Program>();
    slot->CopyFrom(program);
    Declaration_Module::ZUV_PROG[bank][number] = slot;
}

void MOKBox(const QString& text)
{
    // An answer from an earlier question never stands for this one: until a
    // button is pressed the answer is Cancel.
    Declaration_Module::OKSelect = MOK_CANCEL;
    if (QuestionBoxView* box = QuestionBoxView::Installed())
        box->Ask(text);
}

} // namespace ZZZZZ
