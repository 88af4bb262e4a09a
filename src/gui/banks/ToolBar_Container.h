#pragma once
// The strip along the top of the bank manager: six momentary buttons that
// switch it to its bank view, librarian view, phantom-bank view or the
// category view of the banks, open the program search and go back to the
// sound editor, and the ON-LINE lamp.

#include <QWidget>

class Kel_But;
class OnLineClass;

class ToolBar_Container : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar_Container(QWidget* parent = nullptr);

    Kel_But* BUT_BANK = nullptr;
    Kel_But* BUT_LIB = nullptr;
    Kel_But* BUT_PHAN = nullptr;
    Kel_But* BUT_CAT = nullptr;
    Kel_But* BUT_SEARCH = nullptr;
    Kel_But* But_Edit = nullptr;
    OnLineClass* STAT_OnLine = nullptr;

    void BUT_BANK_Changed();
    void BUT_LIB_Changed();
    void BUT_PHAN_Changed();
    void BUT_CAT_Changed();
    void BUT_SEARCH_Changed();
    void But_Edit_Changed();
};
