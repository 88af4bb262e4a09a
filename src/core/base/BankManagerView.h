#pragma once
// What the core shows in the bank manager (its bank view and its library
// view) and the program-write dialog. Bank memory and the library are the
// core's; these only show them.

#include "core/base/InstalledView.h"

class BankManagerView : public InstalledView<BankManagerView> {
public:
    virtual ~BankManagerView() = default;
    // The bank lists select the program's row in the bank's list and none in
    // the others; the library view's bank list selects the program's row.
    virtual void SelectProgram(long long bank, long long program) = 0;
    // Every bank list and the library view's bank list show bank memory: a
    // list whose rows changed is repainted, the others are left alone.
    virtual void RefreshBanks() = 0;
    // The library list is redrawn: the library's current category.
    virtual void RefreshLibrary() = 0;
    // The program-write dialog is shown and raised.
    virtual void ShowWriteDialog() = 0;
};
