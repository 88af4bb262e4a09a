#pragma once
// A bank send, or a phantom bank send, that the user agreed to opens the bank
// transmission, which the banks and the phantom banks own (their floors of
// the core come after MIDI): their members, set in
// Startup::ConnectSubsystems. Until then nothing is sent.

#include <functional>

namespace BankSends {

struct Installed {
    // The banks: opens the bank transmission for a bank (or all banks).
    std::function<void(long long bank)> SendBank;
    // The phantom banks: opens it for the phantom bank on show, sent to the
    // bank.
    std::function<void(long long bank)> SendPhantomBank;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("SendBank", SendBank);
        f("SendPhantomBank", SendPhantomBank);
    }
};

Installed& Hooks();

} // namespace BankSends
