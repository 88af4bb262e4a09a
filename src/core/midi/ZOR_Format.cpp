#include "core/midi/ZOR_Format.h"

#include "core/banks/BankTransmission.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/phantom/PhantomClass.h"
#include "platform/Dialogs.h"

#include <vector>

namespace ZOR_Format {

QList<QByteArray> Q_BANK_Q;

namespace {

constexpr long long ALL_BANKS = 100;

bool askYes(const QString& question)
{
    return Dialogs::MsgBox(question, Dialogs::YesNo | Dialogs::IconQuestion) == Dialogs::Yes;
}

QString bankQuestion(long long bank)
{
    return QStringLiteral("Send to ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Bank ")
         + new_sup_module::FormatBank(bank) + QLatin1Char('?');
}

bool userBank(long long bank)
{
    return bank >= 0 && bank <= Program_Module::BankCount();
}

} // namespace

void Format_Program_Set(const MH_Program& program, long long bank, long long number)
{
    Q_BANK_Q.append(ZZZZZ::Format_MH_Program(program, bank, number));
}

void Format_Program_Bank(long long bank, bool reset)
{
    if (reset)
        Q_BANK_Q = QList<QByteArray>();
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const MH_Program empty;
    for (int number = 0; number < Declaration_Module::PROGRAMS_PER_BANK; ++number) {
        const ProgramRef& program = Declaration_Module::ZUV_PROG[bank][number];
        Format_Program_Set(program ? *program : empty, bank, number);
    }
}

void Z08_TRANSMIT_BANK(long long bank)
{
    if (askYes(bankQuestion(bank)))
        BankTransmission::instance().ShowMe(bank);
}

void Z08_TRANSMIT_PHANTOM_BANK(long long bank)
{
    if (!userBank(bank))
        return;
    if (!askYes(bankQuestion(bank)))
        return;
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
}

void Z08_TRANSMIT_ALL_BANKS()
{
    if (askYes(QStringLiteral("Send All Banks to ") + Prefex_Module::SYNTH_NAME() + QLatin1Char('?')))
        BankTransmission::instance().ShowMe(ALL_BANKS);
}

} // namespace ZOR_Format
