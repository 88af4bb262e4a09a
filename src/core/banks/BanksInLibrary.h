#pragma once
// What the library reaches of the banks (its floor of the core comes before
// theirs): installed into it at start-up.

namespace Bank_Module {

// The library's pastes and writes into bank memory, the redraw of the bank
// lists after a paste and the bank reception become the banks' own.
void InstallInLibrary();

} // namespace Bank_Module
