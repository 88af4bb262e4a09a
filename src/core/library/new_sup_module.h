#pragma once

#include <QString>
#include <memory>

class Library_Class;

namespace new_sup_module {

// The program library, one for the whole run.
extern std::unique_ptr<Library_Class> PLIB;
// Set while the bank manager window is open.
extern bool BANK_WIN;

// The bank letter: "A" for bank 0.
QString FormatBank(long long bank);
// Opens the bank-receive window for one bank.
void Z08_RECEIVE_BANK(long long bank);

// A name fit to suggest in a save dialog: each of / \ | . , : ; becomes a
// blank, and blanks are trimmed at both ends.
QString checkFileName(const QString& name);

} // namespace new_sup_module
