/*
 * Puts a Yes/No question in front of the bank transmit commands and passes the confirmed ones on
 * through the hooks in BankSends. One bank and all banks share the SendBank hook; phantom banks
 * have a hook of their own.
 */
#include "core/midi/ZOR_Format.h"

#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/BankSends.h"
#include "platform/Dialogs.h"

namespace ZOR_Format {

QList<QByteArray> Q_BANK_Q;

namespace {

// Handed to the SendBank hook in place of a bank number, so it must stay outside the real banks.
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

void sendBank(long long bank)
{
    if (BankSends::Hooks().SendBank)
        BankSends::Hooks().SendBank(bank);
}

} // namespace

void Z08_TRANSMIT_BANK(long long bank)
{
    if (askYes(bankQuestion(bank)))
        sendBank(bank);
}

void Z08_TRANSMIT_PHANTOM_BANK(long long bank)
{
    // Tested before the question, so a bank out of range ends without a box.
    if (!userBank(bank))
        return;
    if (!askYes(bankQuestion(bank)))
        return;
    if (BankSends::Hooks().SendPhantomBank)
        BankSends::Hooks().SendPhantomBank(bank);
}

void Z08_TRANSMIT_ALL_BANKS()
{
    if (askYes(QStringLiteral("Send All Banks to ") + Prefex_Module::SYNTH_NAME() + QLatin1Char('?')))
        sendBank(ALL_BANKS);
}

} // namespace ZOR_Format
