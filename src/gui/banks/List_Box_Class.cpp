/*
 * Shows rows whose bank and program the owner supplies through two callbacks, and reports clicks
 * on them as signals that carry the slot. The same bankOf and programOf answers feed the row
 * source and the signals, so what is drawn and what is reported agree. Add_Row and the Populate
 * methods record slots in BANK and PROG, but the list reads these only if the owner's callbacks
 * do.
 */
#include "banks/List_Box_Class.h"

#include "core/banks/BankRows.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/Programs.h"

List_Box_Class::List_Box_Class(QWidget* parent) : ProgramList(ProgramRows::BANK_ROWS, parent)
{
    // The owner names each row's slot.
    auto rows = std::make_unique<BankRows>(
        [this](long long row) -> std::optional<ProgramSlot> {
            if (row < 0 || row >= RowCount())
                return std::nullopt;
            return ProgramSlot{bankOf(row), programOf(row)};
        },
        [this] { return RowCount(); });
    // SetRows takes ownership, so a plain pointer is kept for TakeDrags; it is good only as long
    // as the list keeps these rows.
    bankRows_ = rows.get();
    SetRows(std::move(rows));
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
        // The remainder gives the height inside a row: with rows of 48, y 100 becomes 4.
        if (row >= 0)
            emit Pop_Menu(bankOf(row), programOf(row), at.x(), at.y() % DefaultRowHeight());
    });
}

void List_Box_Class::Event_Open()
{
    // Set before the signal, so an OpenMe handler can still choose another height.
    SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
    emit OpenMe();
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
    // Sizing to the row count also drops slots left from before DeleteAllRows: after a bank of
    // 128, the first new row cuts both vectors to 1.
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
    for (const ProgramSlot& slot : BankRows::CategorySlots(category))
        Add_Row(slot.list, slot.index);
}

void List_Box_Class::TakeDrags(long long bank)
{
    // The bank is captured by value, so these drags keep the bank given here.
    bankRows_->StartDrags(DragSource::BankView, [bank] { return bank; });
    ProgramList::TakeDrags();
}
