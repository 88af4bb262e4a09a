/*
 * Holds a selected row index and schedules a repaint when it changes or on Refresh.
 */
#include "library/ListBox_Prog_Class.h"

ListBox_Prog_Class::ListBox_Prog_Class(QWidget* parent) : QWidget(parent)
{
}

void ListBox_Prog_Class::set_ListIndex(long long row)
{
    if (row == listIndex_)
        return;
    listIndex_ = row;
    update();
}

void ListBox_Prog_Class::Refresh()
{
    update();
}
