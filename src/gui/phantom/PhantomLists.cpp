#include "phantom/PhantomLists.h"

#include "banks/ProgramDrag.h"
#include "core/app/BundleItems.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "core/midi/ZZZZZ.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/phantom/PhantomClass.h"

#include <QImage>

namespace {

PhantomClass* phantom()
{
    return FileH::PhC.get();
}

MH_Program* programAt(long long row)
{
    PhantomClass* phc = phantom();
    if (!phc || row < 0 || row > 127 || !phc->PHAN_P[size_t(row)])
        return nullptr;
    return phc->PHAN_P[size_t(row)].get();
}

} // namespace

// ---------------------------------------------------------------------------
// Program list

PhantomProgListClass::PhantomProgListClass(QWidget* parent) : BoundListBox(parent)
{
    SetColumnCount(4);
    SetColumnWidths(QStringLiteral("30,180,*,55"));
    SetDefaultRowHeight(22);
    TextFont = QStringLiteral("Helvetica");
    TextSize = 11;
    SetMultipleSelection(true);
    SetDragTag(drag_Class_Prg::PhantomText);
    SetDropTags({drag_Class_Prg::BankViewText, drag_Class_Prg::BankListText, drag_Class_Prg::LibListText,
                 drag_Class_Prg::TopKidsText, drag_Class_Prg::KidsText, drag_Class_Prg::PhantomText});
    connect(this, &ListBox::DoubleClick, this, [this](long long) { StartRename(); });
    connect(this, &ListBox::CellEdited, this, [this](long long, long long column) {
        if (column == 1 && phantom())
            phantom()->EXE_renamePhantomRow(Lastrow);
    });
    connect(this, &ListBox::ContextClick, this, &PhantomProgListClass::PopUpAt);
    connect(this, &ListBox::DragRow, this, [this](long long row) {
        drag_Class_Prg* drag = Additions_Module::DRAG_P.get();
        DragItem item;
        if (drag && drag->drag_row_PHAN(SelectedRows(), item, row))
            ProgramDrag::Start(this, item);
    });
    connect(this, &ListBox::DragOverRow, this, [](const QString&, long long row) {
        if (drag_Class_Prg* drag = Additions_Module::DRAG_P.get())
            drag->Source_B(0, row);
    });
    connect(this, &ListBox::Dropped, this, [](const QString& tag, long long) {
        if (drag_Class_Prg* drag = Additions_Module::DRAG_P.get())
            drag->drop_toPhantom(tag);
    });
}

bool PhantomProgListClass::Event_CellBackgroundPaint(Cell& g, long long row, long long column)
{
    QRgb colour = row % 2 == 0 ? EVEN : ODD;
    if (column < 2 && row < RowCount() && row == ListIndex() && Selected(row))
        colour = HIGHLIGHT;
    g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(colour));
    if (column == 3 && row < RowCount() && row <= 127) {
        // Read once by the program's resources and shared from there.
        if (const QImage arrow = SendPh_up(); !arrow.isNull())
            g.g.drawImage(QPoint(4, 4), arrow);
    }
    return true;
}

bool PhantomProgListClass::Event_CellTextPaint(Cell& g, long long row, long long column, long long, long long)
{
    if (column < 2 && (row == ListIndex() || Selected(row))) {
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(HIGHLIGHT));
        g.g.setPen(Qt::black);
        return false;
    }
    static constexpr QRgb colours[] = {0xEEC139, 0xFFFFFF, 0x6098D7};
    if (column >= 0 && column < 3)
        g.g.setPen(QColor::fromRgb(colours[column]));
    return false;
}

bool PhantomProgListClass::Event_CellClick(long long row, long long column, long long, long long)
{
    if (row < 0 || row >= RowCount())
        return false;
    if (CellText(row, 1).isEmpty())
        return true;
    PhantomClass* phc = phantom();
    if (!phc)
        return false;
    switch (column) {
    case 1: phc->phan_PROG = row; break;
    case 2:
        if (ListIndex() != row)
            SetListIndex(row);
        phc->EXE_ChangeCategory();
        break;
    case 3: SendRow(row); break;
    default: break;
    }
    return false;
}

void PhantomProgListClass::SendRow(long long row)
{
    MH_Program* program = programAt(row);
    if (!program)
        return;
    if (ListIndex() != row)
        SetListIndex(row);
    // A program that did not come whole is never sent.
    if (!program->OK())
        return;
    ZZZZZ::Send_Edit_Program(*program, true);
    emit updateStatus(QStringLiteral("Sent: ") + QString::fromLatin1(program->Name()));
    Key_Piano_Module::Set_Silence();
}

void PhantomProgListClass::StartRename()
{
    const long long row = ListIndex();
    MH_Program* program = programAt(row);
    if (!program || !program->OK())
        return;
    Lastrow = row;
    EditCell(row, 1);
}

void PhantomProgListClass::PopUpAt(const QPoint& position)
{
    PhantomClass* phc = phantom();
    if (!phc || ListIndex() < 0 || ListIndex() >= RowCount())
        return;
    const QPoint host = parentWidget() ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
    const long long left = GetParentleft ? GetParentleft() : host.x();
    const long long top = GetParenttop ? GetParenttop() : host.y();
    phc->construct_PROG_Popmenu(left + x() + position.x(), top + y() + position.y());
}

// ---------------------------------------------------------------------------
// Bank list

PhantomBankListClass::PhantomBankListClass(bool renamesBanks, QWidget* parent)
    : BoundListBox(parent), renamesBanks_(renamesBanks)
{
    SetColumnCount(2);
    SetColumnWidths(QStringLiteral("38"));
    SetDefaultRowHeight(22);
    TextFont = QStringLiteral("System");
    TextSize = 12;
    connect(this, &ListBox::DoubleClick, this, [this](long long) { StartRename(); });
    connect(this, &ListBox::CellEdited, this, [this](long long, long long column) {
        if (column == 1 && renamesBanks_ && phantom())
            phantom()->EXE_renamePhantomBank(Lastrow);
    });
}

void PhantomBankListClass::StartRename()
{
    if (ListIndex() < 0)
        return;
    Lastrow = ListIndex();
    EditCell(Lastrow, 1);
}

bool PhantomBankListClass::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    if (row >= RowCount()) {
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
        return true;
    }
    if (row == ListIndex()) {
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(CURRENT));
        return true;
    }
    if (const QImage strip = ZuLCD_2(); !strip.isNull())
        g.g.drawImage(QRect(0, 0, g.Width, g.Height), strip, QRect(0, 0, 240, g.Height));
    else
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
    return false;
}

bool PhantomBankListClass::Event_CellTextPaint(Cell& g, long long row, long long column, long long, long long)
{
    if (row == ListIndex())
        g.g.setPen(QColor::fromRgb(0xFFFFEE));
    else if (column == 0)
        g.g.setPen(QColor::fromRgb(0xD3A412));
    else if (column == 1)
        g.g.setPen(QColor::fromRgb(0xFFFFFF));
    return false;
}
