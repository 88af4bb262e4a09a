#pragma once

#include "core/base/Formats.h"
#include "core/base/SingleInstances.h"

#include <QString>

namespace new_sup_module {

// Set while the bank manager window is open.
extern bool BANK_WIN;

// Opens the bank-receive window for one bank.
void Z08_RECEIVE_BANK(long long bank);
// A bank file chosen in the open dialog is loaded into the bank; the bank is
// offered as a bank file in a save dialog.
void Z08_LOAD_BANK(long long bank);
void Z08_SAVE_BANK(long long bank);
// Bring up the bank manager window in its program-bank view, its library
// view or its phantom-bank view.
void Z08_SHOW_BANKS();
void Z08_SHOW_LIB();
void Z08_SHOW_PHAN();

// A name fit to suggest in a save dialog: each of / \ | . , : ; becomes a
// blank, and blanks are trimmed at both ends.
QString checkFileName(const QString& name);

} // namespace new_sup_module
