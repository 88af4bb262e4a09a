#include "banks/List_Box_Class.h"

#include "core/banks/NewLibrary_Module1.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"

List_Box_Class::List_Box_Class(QWidget* parent) : BankProgramList(parent)
{
    SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
    connect(this, &ListBox::Change, this, [this] {
        const long long row = ListIndex();
        if (blocked || row < 0 || RowCount() == 0)
            return;
        emit ACTION(bankOf(row), programOf(row));
    });
    // The menu acts on the row right-clicked; the selection stays.
    connect(this, &ListBox::ContextClick, this, [this](const QPoint& at) {
        const long long row = RowAt(at.y());
        if (row >= 0)
            emit Pop_Menu(bankOf(row), programOf(row), at.x(), at.y() % DefaultRowHeight());
    });
}

void List_Box_Class::Event_Open()
{
    SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
    emit OpenMe();
}

bool List_Box_Class::SlotOf(long long row, long long& bank, long long& program) const
{
    if (row < 0 || row >= RowCount())
        return false;
    bank = bankOf(row);
    program = programOf(row);
    return true;
}

bool List_Box_Class::Event_CellClick(long long row, long long, long long x, long long y)
{
    if (row >= 0 && InCategoryCorner(width(), x, y))
        emit Pop_Cat(bankOf(row), programOf(row), x, y);
    return false;
}

void List_Box_Class::setListindex(long long row)
{
    blocked = true;
    SetListIndex(row);
    blocked = false;
    RefreshMe();
}

void List_Box_Class::Change_View(long long mode)
{
    SetDefaultRowHeight(NewLibrary_Module1::RowHeightOfMode(mode));
    RefreshMe();
}

void List_Box_Class::Add_Row(long long bank, long long program)
{
    AddRow(QString());
    const size_t n = size_t(RowCount());
    BANK.resize(n);
    PROG.resize(n);
    BANK[n - 1] = bank;
    PROG[n - 1] = program;
}

void List_Box_Class::Populate_Bank(long long bank)
{
    DeleteAllRows();
    for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
        Add_Row(bank, p);
}

void List_Box_Class::Populate_Cat(long long category)
{
    DeleteAllRows();
    for (long long b = 0; b <= Program_Module::BankCount() && b < Declaration_Module::BANK_SLOTS; ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)];
            if (!entry)
                continue;
            long long cat = entry->Cat();
            if (cat < 0 || cat >= Categories::COUNT)
                cat = 0;
            if (cat == category)
                Add_Row(b, p);
        }
}

void List_Box_Class::TakeDrags(long long bank)
{
    dragBank_ = bank;
    ConnectDrags(drag_Class_Prg::BankViewText);
}
