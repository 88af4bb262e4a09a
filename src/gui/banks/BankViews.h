#pragma once
// Connects the bank lists' windows to the core at start-up.

namespace BankViews {
// The program write queue's window and the view mode of the program lists.
void Install();
} // namespace BankViews
