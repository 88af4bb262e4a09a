#pragma once
// What the setup reaches of the computer-keyboard note player (its floor of
// the core comes before this one): installed into it at start-up.

namespace Key_Play_Module {

// The setup's note-off poll ends the typed notes whose keys are up.
void InstallInSetup();

} // namespace Key_Play_Module
