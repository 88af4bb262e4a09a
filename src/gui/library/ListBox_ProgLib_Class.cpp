#include "library/ListBox_ProgLib_Class.h"

#include "core/app/BundleItems.h"
#include "core/library/LibraryFiling.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "library/LibraryRows.h"

#include <algorithm>

namespace {

Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : ListBox(parent)
{
    SetMultipleSelection(true);
    SetDragTag(DragText());
    connect(this, &ListBox::Change, this, [this] {
        if (!DISREG && ListIndex() >= 0 && RowCount() > 0)
            Change_LibSelection(ListIndex());
    });
}

void ListBox_ProgLib_Class::Event_Open()
{
    SetDefaultRowHeight(OPENING_ROW_HEIGHT);
    emit OpenMe();
    // Program drags of every list end here; the host tells them apart.
    SetDropTags({DragText(), QStringLiteral("drag bank prg"), QStringLiteral("drag phan prg"),
                 QStringLiteral("drag snap prg")});
}

// ---------------------------------------------------------------------------
// Filling

void ListBox_ProgLib_Class::fun_DisplayCat(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    lib->Current_Cat = category;
    DeleteAllRows();
    const long long size = lib->getCatSize(category);
    for (long long r = 0; r < size; ++r)
        AddRow(QString());
    setVisible(size > 0);
    setHeight();
    SetScrollBarVertical(true);
}

QString ListBox_ProgLib_Class::fun_getCatSizeString(long long category) const
{
    const long long size = library() ? library()->getCatSize(category) : 0;
    return size == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(size);
}

void ListBox_ProgLib_Class::setHeight()
{
    const long long available = (getParentHeight ? getParentHeight() : 0) - y() - 20;
    const long long needed = RowCount() * DefaultRowHeight() + 4;
    const bool scroll = needed >= available;
    resize(width(), int(std::max<long long>(0, scroll ? available : needed)));
    SetScrollBarVertical(scroll);
}

void ListBox_ProgLib_Class::fun_Add_Program(const MH_Program::Block& block, long long category)
{
    if (LibraryFiling::Add_Program(block, category))
        emit ChangeCategory();
}

void ListBox_ProgLib_Class::Select_CurCat(long long category)
{
    if (library())
        library()->Current_Cat = category;
    emit ChangeCategory();
    SetScrollPosition(0);
}

void ListBox_ProgLib_Class::RefreshMe()
{
    const std::vector<long long> rows = SelectedRows();
    DISREG = true;
    SetListIndex(-1);
    for (const long long row : rows)
        SetSelected(row, true);
    DISREG = false;
}

// ---------------------------------------------------------------------------
// Auditioning

bool ListBox_ProgLib_Class::Assert() const
{
    return RowCount() > 0 && ListIndex() >= 0;
}

bool ListBox_ProgLib_Class::notAsserted(long long row) const
{
    return row < 0 || RowCount() == 0 || row >= RowCount();
}

void ListBox_ProgLib_Class::Change_LibSelection(long long row)
{
    if (autoAudition() && row >= 0 && RowCount() > 0)
        audition(row);
}

void ListBox_ProgLib_Class::send_LibSelection(long long row)
{
    if (!autoAudition() && row >= 0 && RowCount() > 0)
        audition(row);
}

void ListBox_ProgLib_Class::SEND(long long row)
{
    if (row >= 0)
        audition(row);
}

void ListBox_ProgLib_Class::Action()
{
    if (!DISREG && Assert() && autoAudition())
        SEND(ListIndex());
}

void ListBox_ProgLib_Class::audition(long long row)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    const QByteArray record = lib->getItem(row, lib->Current_Cat);
    if (record.size() != Library_Class::ItemSize)
        return; // the row outlived its record
    MH_Program program;
    program.SetData(record);
    program.sendEdit();
}

// ---------------------------------------------------------------------------
// Drawing and the send arrow

QPointF ListBox_ProgLib_Class::ArrowAt(long long rowHeight, int listWidth)
{
    if (rowHeight == LibraryRows::EXPANDED)
        return QPointF(240, 8);
    return QPointF(listWidth - 80, (double(rowHeight) - 15) / 2);
}

bool ListBox_ProgLib_Class::InArrowZone(long long rowHeight, int listWidth, double x, double y)
{
    if (rowHeight == LibraryRows::EXPANDED)
        return x > 240 && x < 283 && y > 7 && y < 23;
    const double top = (double(rowHeight) - 15) / 2;
    return x > listWidth - 80 && x < listWidth - 37 && y > top && y < top + 15;
}

void ListBox_ProgLib_Class::drawRow(Cell& g, long long row, bool selected)
{
    if (Library_Class* lib = library())
        LibraryRows::ROW_BOX(*lib, DefaultRowHeight(), selected, lib->Current_Cat, row, g.g, g.Width, g.Height);
    if (!autoAudition()) {
        const QImage arrow = SendPh_up();
        if (!arrow.isNull())
            g.g.drawImage(ArrowAt(DefaultRowHeight(), width()), arrow);
    }
}

bool ListBox_ProgLib_Class::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    if (row >= RowCount())
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
    else
        drawRow(g, row, Selected(row));
    return true;
}

bool ListBox_ProgLib_Class::Event_CellTextPaint(Cell&, long long, long long, long long, long long)
{
    // The background already drew the row in its selected state.
    return true;
}

bool ListBox_ProgLib_Class::Event_CellClick(long long row, long long, long long x, long long y)
{
    if (row < 0 || RowCount() == 0 || !InArrowZone(DefaultRowHeight(), width(), double(x), double(y)))
        return false;
    if (ListIndex() != row || SelCount() != 1)
        SetListIndex(row);
    send_LibSelection(ListIndex());
    return true;
}
