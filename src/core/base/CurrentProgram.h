#pragma once
// The current bank and program, and how many banks the selected model has.

namespace Program_Module {

extern long long Cur_SBn; // current bank
extern long long Cur_SPr; // current program 0-127

// The highest bank index: 2 (banks A-C), 3 on the x4.
long long BankCount();

// Whether a bank is one of the user banks, 0 to BankCount.
bool BankInUse(long long bank);
// Whether a bank and program name a slot of the user banks.
bool SlotInUse(long long bank, long long program);

} // namespace Program_Module
