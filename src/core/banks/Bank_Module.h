#pragma once

namespace Bank_Module {

// Redraws every bank list of the bank manager from bank memory.
void Display_Banks();

} // namespace Bank_Module
