#pragma once

#include "core/base/BankWindowOpen.h"
#include "core/base/Formats.h"
#include "core/base/SingleInstances.h"

#include <QString>

namespace new_sup_module {

// Makes (bank, program) the current program, marks it in the bank manager's
// lists while the bank manager is open (the other banks' lists lose their
// selection, nothing is sent by the lists) and, with send, selects it on the
// instrument: bank select, one program change and the program's dump
// request. Program -1 (a list without a selection) and a bank outside 0 to
// BankCount do nothing.
void SelectBankProgram(long long bank, long long program, bool send);
// A program, a pair or a range of bank programs named for a menu or a
// question: "A: 004  Name", "A: 004  One and A: 005  Two", "A: 004  One... to
// A: 010  Last". Banks and programs are clamped to the banks in use and 0-127.
QString String_ProgramRange(long long bank1, long long program1, long long bank2, long long program2);

// Load a bank file into a bank in use, or save one as a file, through the
// file dialogs; another bank does nothing. A file that is not a whole bank of
// this model is refused with a message, and bank memory stays as it was.
void Z08_LOAD_BANK(long long bank);
void Z08_SAVE_BANK(long long bank);
// Opens the bank-receive window for one bank.
void Z08_RECEIVE_BANK(long long bank);
// Bring up the bank manager window in its program-bank view, its library
// view or its phantom-bank view.
void Z08_SHOW_BANKS();
void Z08_SHOW_LIB();
void Z08_SHOW_PHAN();

} // namespace new_sup_module
