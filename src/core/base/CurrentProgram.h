#pragma once
// The current bank and program, and how many banks the selected model has.

namespace Program_Module {

extern long long Cur_SBn; // current bank
extern long long Cur_SPr; // current program 0-127

// The highest bank index: 2 (banks A-C), 3 on the x4.
long long BankCount();

} // namespace Program_Module
