#pragma once
// What the bank routines ask of the bank manager's program lists beyond
// selecting and redrawing (BankManagerView): a new view mode.

#include "core/base/InstalledView.h"

class BankListsView : public InstalledView<BankListsView> {
public:
    virtual ~BankListsView() = default;
    // Every program list of the bank manager takes the row height of the
    // view mode (0 expanded, 1 name only, any other names and category) and
    // is redrawn; the library view shows its category again.
    virtual void ChangeView(long long mode) = 0;
};
