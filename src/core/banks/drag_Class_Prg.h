#pragma once
// Coordinates dragging programs between the bank, library and phantom lists.

class drag_Class_Prg {
public:
    virtual ~drag_Class_Prg() = default;
};
