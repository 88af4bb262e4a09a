#pragma once
// Where the input filter and the message routines hand what they received
// to the subsystems built after MIDI: each owner installs its receiver at
// start-up. Until one is installed, what would go to it is dropped there
// (the filter and the routing before it still run).
//
// The program dump goes to the banks (bank memory and the bank reception);
// the received edit buffer to the program model, then to whichever of the
// library, the phantom banks or the copy buffer asked for it; a global dump
// to the global settings; NRPNs and program selections to the setup's
// parameter dispatch. The members are set in Startup::ConnectSubsystems.

#include "core/midi/MIDI_Module.h"

#include <QByteArray>

#include <functional>

namespace Receivers {

struct Installed {
    // The setup's parameter dispatch: arms its timer; applies what of the
    // other kind is pending before a message of this kind is recorded; looks
    // at the queue after a pair was added.
    std::function<void()> ArmDispatch;
    std::function<void(MIDI_Module::Pending kind)> Arriving;
    std::function<void()> PairQueued;

    // The global settings: a whole global dump.
    std::function<void(const QByteArray& message)> GlobalDump;

    // The banks: a program dump for (bank, program), checked and unpacked;
    // stored in bank memory and, while a bank is received, counted by the
    // reception.
    std::function<void(long long bank, long long program, const QByteArray& block)> ProgramDump;

    // The program model: the unpacked edit-buffer dump becomes the edit
    // buffer, shown in the editor.
    std::function<void(const QByteArray& block)> EditBuffer;
    // The edit buffer just received goes where a command asked for it.
    std::function<void()> EditToLibrary;
    std::function<void()> EditToPhantom;
    std::function<void()> EditToCopyBuffer;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("ArmDispatch", ArmDispatch);
        f("Arriving", Arriving);
        f("PairQueued", PairQueued);
        f("GlobalDump", GlobalDump);
        f("ProgramDump", ProgramDump);
        f("EditBuffer", EditBuffer);
        f("EditToLibrary", EditToLibrary);
        f("EditToPhantom", EditToPhantom);
        f("EditToCopyBuffer", EditToCopyBuffer);
    }
};

// What the owners installed; each owner sets only its own members.
Installed& Hooks();

} // namespace Receivers
