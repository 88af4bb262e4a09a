#pragma once
// The library view of the bank manager.

#include <QWidget>

class ListBox_ProgLib_Class;
class ListBox_Prog_Class;

class LIBWIN : public QWidget {
    Q_OBJECT
public:
    explicit LIBWIN(QWidget* parent = nullptr);

    // The programs of the current library category.
    ListBox_ProgLib_Class* LibGrid = nullptr;
    // The programs of the current bank.
    ListBox_Prog_Class* PrgGrid = nullptr;
};
