#pragma once
// The composition root: the one floor of the core above every subsystem. It
// connects the subsystems before the open event, so that an earlier routine
// reaches a later subsystem only through what is installed here: the steps
// that start-up and quit run in the later subsystems (App::SubsystemSteps),
// the readers and writers of the data files whose content a later subsystem
// holds (the sequence templates, the snapshots), and the hooks with which the
// later subsystems reach the earlier ones.

namespace Startup {

// Installs every hook that joins the core's subsystems. The program, the GUI
// tests, the window shots and the benchmarks call it from
// GuiViews::InstallAll, the core tests from their main, once per process,
// before the open event.
void ConnectSubsystems();

} // namespace Startup
