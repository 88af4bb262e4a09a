#pragma once
// The program writes redraw every bank list from bank memory once a write is
// settled; the bank lists belong to the banks (their floor of the core comes
// after the program model): their member, set in Startup::ConnectSubsystems.
// Until then nothing is redrawn.

#include <functional>

namespace BankListsRedraw {

struct Installed {
    std::function<void()> Display_Banks;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("Display_Banks", Display_Banks);
    }
};

Installed& Hooks();

} // namespace BankListsRedraw
