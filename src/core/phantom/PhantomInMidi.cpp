#include "core/phantom/PhantomInMidi.h"

#include "core/banks/BankTransmission.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/midi/BankSends.h"
#include "core/midi/Receivers.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/MH_Program.h"

#include <vector>

namespace FileH {

void InstallPhantomInMidi()
{
    Receivers::Installed& hooks = Receivers::Hooks();
    hooks.EditToPhantom = [] {
        const ProgramRef& edit = Declaration_Module::EVL_EDIT;
        if (PhC && edit)
            PhC->Store_Received(edit->GetData(), QString::fromLatin1(edit->trimName()), edit->Cat());
    };
    BankSends::Hooks().SendPhantomBank = [](long long bank) {
        // The programs on show are sent as they were when the user agreed; each
        // goes into bank memory only as its dump goes out to the instrument.
        std::vector<MH_Program> programs;
        if (FileH::PhC) {
            programs.resize(size_t(Declaration_Module::PROGRAMS_PER_BANK));
            for (int number = 0; number < Declaration_Module::PROGRAMS_PER_BANK; ++number) {
                // Its own block: later edits of the phantom bank stay apart. A
                // phantom slot without a program sends what the bank slot holds.
                if (const ProgramRef& phantom = FileH::PhC->PHAN_P[number])
                    programs[size_t(number)].CopyFrom(*phantom);
                else if (const ProgramRef& slot = Declaration_Module::ZUV_PROG[bank][number])
                    programs[size_t(number)].CopyFrom(*slot);
            }
        }
        if (programs.empty())
            BankTransmission::instance().ShowMe(bank);
        else
            BankTransmission::instance().ShowMe(bank, std::move(programs));
    };
}

} // namespace FileH
