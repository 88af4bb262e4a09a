#pragma once
// The composition root: the one floor of the core above every subsystem. It
// connects the subsystems before the open event, so that an earlier routine
// reaches a later subsystem only through what is set here. Each such hook is
// a member of a struct declared in the folder of the routine that calls it
// (Receivers::Installed, App::SubsystemSteps, BankAccess::Installed, ...),
// reached through its Hooks(); this file sets every one of them between
// subsystems of the core, GuiViews::InstallAll those the windows provide.

#include <QStringList>

namespace Startup {

// Sets every hook that joins the core's subsystems, then checks (in a debug
// build) that none is left unset. The program, the GUI tests, the window
// shots and the benchmarks call it from GuiViews::InstallAll, the core tests
// from their main, once per process, before the open event.
void ConnectSubsystems();

// The hooks between the core's subsystems that are not set, by name
// ("Receivers::ProgramDump"); none once ConnectSubsystems has run.
QStringList UnsetHooks();

} // namespace Startup
