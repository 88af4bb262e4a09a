#pragma once
// The library view's list of the programs of the current library category.

#include "core/program/MH_Program.h"

#include <QWidget>

class ListBox_ProgLib_Class : public QWidget {
    Q_OBJECT
public:
    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);

    // Files a 256-byte program block into a library category, makes that
    // category current and redraws; a block of any other size is ignored.
    void fun_Add_Program(const MH_Program::Block& block, long long category);
};
