#include "core/banks/BanksInMidi.h"

#include "core/banks/BankReception.h"
#include "core/banks/BankTransmission.h"
#include "core/banks/Bank_Module.h"
#include "core/base/BankManagerView.h"
#include "core/base/BankWindowOpen.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/BankSends.h"
#include "core/midi/Receivers.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/program/BankListsRedraw.h"
#include "core/program/MH_Program.h"

#include <memory>

namespace Bank_Module {

namespace {

MH_Program& editBuffer()
{
    if (!Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    return *Declaration_Module::EVL_EDIT;
}

MH_Program& bankSlot(long long bank, long long program)
{
    ProgramRef& slot = Declaration_Module::ZUV_PROG[bank][program];
    if (!slot)
        slot = std::make_shared<MH_Program>();
    return *slot;
}

// The program dump of (bank, program), within bank memory, its block
// unpacked (Program_Module::Sound_Dump checked it).
void programDump(long long bank, long long program, const QByteArray& block)
{
    using namespace Program_Module;
    if (!Receive_ON) {
        const bool sameProgram = Cur_SBn == bank && Cur_SPr == program;
        Cur_SBn = bank;
        Cur_SPr = program;
        editBuffer().SetData(block);
        bankSlot(bank, program).SetData(block);
        editBuffer().Display();
        // The slot changed as by a write: the bank lists show it, and the bank
        // manager follows the current program when the dump made another one
        // current (the answer to a selection only confirms it).
        Display_Banks();
        if (!sameProgram && new_sup_module::BANK_WIN)
            if (BankManagerView* manager = BankManagerView::Installed())
                manager->SelectProgram(bank, program);
        return;
    }

    MH_Program& stored = bankSlot(bank, program);
    stored.SetData(block);
    BankReception& receiver = BankReception::instance();
    // A dump that does not answer the pending request (one nobody asked for:
    // another bank, or another slot of the bank being received) is kept in
    // its slot, but it neither counts nor steers the reception: only the
    // answer leads to the next request or to the end.
    if (receiver.ReceivingBank() >= 0 && !receiver.Answers(bank, program)) {
        receiver.StrayStored();
        return;
    }
    receiver.ProgramStored();
    receiver.ShowProgress(program + 1);
    receiver.ShowStatus(QStringLiteral("Receiving Programs ") + Module_GenSupport::FormatPrg(bank, program)
                        + QLatin1Char(' ') + QString::fromLatin1(stored.trimName()));

    const long long type = MIDI_Module::Receive_TYPE;
    const bool oneBank = type >= 1 && type <= BankCount() + 1;
    const bool allBanks = type == BankReception::ALL_BANKS;
    if (!oneBank && !allBanks)
        return;
    if (program < 127)
        receiver.Fire_Req(ZOR_MIDI_Module::REQ_PROGRAM, bank, program + 1);
    else if (allBanks && bank < BankCount())
        receiver.Fire_Req(ZOR_MIDI_Module::REQ_PROGRAM, bank + 1, 0);
    else {
        receiver.LastStored();
        receiver.ShowBanks();
        receiver.Close();
    }
}

} // namespace

void InstallInMidi()
{
    Receivers::Installed& hooks = Receivers::Hooks();
    hooks.ProgramDump = &programDump;
    BankListsRedraw::Hooks().Display_Banks = &Display_Banks;
    BankSends::Hooks().SendBank = [](long long bank) { BankTransmission::instance().ShowMe(bank); };
}

} // namespace Bank_Module
