/*
 * Carries out bank and library commands by handing them on to the file, MIDI and window code, and
 * holds the library object. Selecting a program goes from the shared current slot to the bank
 * manager and then, if asked, to the instrument. Selecting, loading and saving end quietly for a
 * slot or bank not in use. The three show functions differ only in the view number they pass.
 */
#include "core/library/new_sup_module.h"

#include "core/app/Files_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/Flags.h"
#include "core/base/Prefex_Module.h"
#include "platform/Dialogs.h"
#include "core/base/ToolWindowsView.h"
#include "core/library/BankAccess.h"
#include "core/library/Library_Class.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Notes.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/program/Declaration_Module.h"

#include <algorithm>

namespace new_sup_module {

// Owns the library and is null until filled, which is why SysexClass tests the pointer before
// filing.
std::unique_ptr<Library_Class> PLIB;

void SelectBankProgram(long long bank, long long program, bool send)
{
    if (program == -1)
        return;
    if (!Program_Module::SlotInUse(bank, program))
        return;
    Program_Module::Cur_SBn = bank;
    Program_Module::Cur_SPr = program;
    // The current slot is already set, so it changes even when no bank manager is there to show
    // it.
    if (BANK_WIN)
        if (BankManagerView* manager = BankManagerView::Installed())
            manager->SelectProgram(bank, program);
    if (!send)
        return;
    const long long channel = Key_Piano_Module::MIDI_CH;
    // Controller 32 is the low part of MIDI bank select and takes effect with the next program
    // change, so it must go first. The channel counts from 0: 2 gives status bytes B2 and C2.
    MIDI_Module::Send_CC(0xB0 + channel, 32, bank);
    MIDI_Module::Send_PR(0xC0 + channel, program, program);
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, bank, program);
}

QString String_ProgramRange(long long bank1, long long program1, long long bank2, long long program2)
{
    const long long lastBank = Program_Module::BankCount();
    const auto clampBank = [lastBank](long long b) { return std::clamp(b, 0LL, lastBank); };
    const auto clampProgram = [](long long p) {
        return std::clamp(p, 0LL, static_cast<long long>(Declaration_Module::PROGRAMS_PER_BANK - 1));
    };
    // Clamping comes before label runs, because a negative number cast to size_t would become a
    // huge index.
    bank1 = clampBank(bank1);
    bank2 = clampBank(bank2);
    program1 = clampProgram(program1);
    program2 = clampProgram(program2);
    const auto label = [](long long b, long long p) {
        const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)];
        return Module_GenSupport::FormatPrg(b, p) + QStringLiteral("  ")
            + (entry ? QString::fromLatin1(entry->trimName()) : QString());
    };
    const QString first = label(bank1, program1);
    if (bank1 == bank2 && program1 == program2)
        return first;
    const QString second = label(bank2, program2).trimmed();
    // Programs 4 and 5 of one bank are joined by "and", 4 and 9 by "... to".
    if (program2 == program1 + 1)
        return first.trimmed() + QStringLiteral(" and ") + second;
    return first.trimmed() + QStringLiteral("... to ") + second;
}

void Z08_LOAD_BANK(long long bank)
{
    if (Program_Module::BankInUse(bank))
        Files_Module::F_LOAD(Files_Module::FileKind::ProgramBank, QString(), bank, 0);
}

void Z08_SAVE_BANK(long long bank)
{
    if (Program_Module::BankInUse(bank))
        Files_Module::F_SAVE(Files_Module::FileKind::ProgramBank, QString(), bank, QByteArray());
}

void Z08_RECEIVE_BANK(long long bank)
{
    // Bank 0 is stored as 1 and bank 3 as 4, so 0 stands for no bank.
    MIDI_Module::Receive_TYPE = bank + 1;
    BankAccess::ShowReception();
}

namespace {
void showBankManager(long long view)
{
    if (ToolWindowsView* windows = ToolWindowsView::Installed())
        windows->ShowBankManager(view);
}
} // namespace

void Z08_SHOW_BANKS()
{
    showBankManager(0);
}

void Z08_SHOW_LIB()
{
    showBankManager(1);
}

void Z08_SHOW_PHAN()
{
    showBankManager(2);
}

} // namespace new_sup_module
