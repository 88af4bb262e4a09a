#pragma once
// The librarian view's list of the current bank's programs as the view holds
// it. The list is the banks' own (their floor of the GUI comes after the
// library's): the GUI's root sets its maker, LIBWIN::Hooks().MakeBankList.

#include "controls/ProgramList.h"

#include <functional>
#include <vector>

class BankProgramList : public ProgramList {
    Q_OBJECT
public:
    using ProgramList::ProgramList;

    // The host's answer to "send the loaded copy?"; none: false.
    std::function<bool()> isAUTO;

    // Moves the selection to the row without selecting or sending anything.
    virtual void set_ListIndex(long long row) = 0;
    virtual std::vector<long long> get_Selected() const = 0;
    // The first row becomes the list index (as set_ListIndex), then exactly
    // the given rows are selected.
    virtual void set_Selected(const std::vector<long long>& rows) = 0;
    // True when a row is selected.
    virtual bool Assert() const = 0;
    // Redraws from bank memory (the current bank or its programs changed).
    virtual void Refresh() = 0;
};
