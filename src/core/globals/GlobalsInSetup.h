#pragma once
// What the setup reaches of the global settings (its floor of the core comes
// before theirs): installed into it at start-up.

namespace PGlobals_Module {

// Received global NRPNs and the channel selector's choice go to the global
// settings.
void InstallInSetup();

} // namespace PGlobals_Module
