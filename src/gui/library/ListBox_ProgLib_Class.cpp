/*
 * Ties the library list to the library behind it. Presses become selections, auditions, drags or a
 * rename, while record operations are handed to LibraryOperations together with the selected rows
 * and the current category. Results come back through LibraryNotice, which is passed on as
 * ChangeCategory; that signal refills nothing by itself, and the rows are rebuilt in
 * fun_DisplayCat. DISREG is the shared switch that lets the code alter the selection without
 * sounding the instrument.
 */
#include "library/ListBox_ProgLib_Class.h"

#include "core/app/App.h"
#include "core/base/CurrentProgram.h"
#include "core/library/LibraryNotice.h"
#include "core/library/LibraryOperations.h"
#include "core/library/LibraryRows.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "platform/PopupMenus.h"
#include "dialogs/renwin.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The pointer is borrowed from PLIB and can be null, so it is fetched again at each use and not
// kept.
Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

// 0 is also the answer without a library, so a caller that must tell the two apart has to test
// library() itself.
long long currentCategory()
{
    return library() ? library()->Current_Cat : 0;
}

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : ProgramList(ProgramRows::LIBRARY_ROWS, parent)
{
    SetRows(std::make_unique<LibraryCategoryRows>());
    SetMultipleSelection(true);
    // Sender and receiver are the same object, so this runs directly inside the emit, while
    // RefreshMe or SelectAll still holds DISREG. A change that leaves no row selected has index -1
    // and stops here.
    connect(this, &ListBox::Change, this, [this] {
        if (!DISREG && ListIndex() >= 0 && RowCount() > 0)
            Change_LibSelection(ListIndex());
    });
    connect(this, &ListBox::ContextClick, this, [this](const QPoint& at) { PopUp(at.x(), at.y()); });
    // Whatever changed the library, the list's host redisplays it.
    connect(&LibraryNotice::instance(), &LibraryNotice::Changed, this, &ListBox_ProgLib_Class::ChangeCategory);
}

void ListBox_ProgLib_Class::Event_Open()
{
    // Set before OpenMe, so that a handler that fills the list already measures it with this row
    // height.
    SetDefaultRowHeight(OPENING_ROW_HEIGHT);
    emit OpenMe();
    // Program drags of every list end here, and the list's own start from a
    // press on a row that it selects or that was selected (the press handling
    // below).
    TakeDrags(false);
}

// ---------------------------------------------------------------------------
// Filling

void ListBox_ProgLib_Class::fun_DisplayCat(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    // The category is switched before any row is added, because the rows carry no text and
    // auditions look up Current_Cat. The old rows go before the new ones are added, and setHeight
    // follows both because it counts rows.
    lib->SetCurrentCategory(category);
    DeleteAllRows();
    const long long size = lib->getCatSize(category);
    AddRows(size, QString());
    setVisible(size > 0);
    setHeight();
    SetScrollBarVertical(true);
}

QString ListBox_ProgLib_Class::fun_getCatSizeString(long long category) const
{
    return LibraryOperations::CategorySizeText(category);
}

void ListBox_ProgLib_Class::setHeight()
{
    // With a parent height of 600 and y at 40, 540 is available. Ten rows of 48 need 484 and fit
    // without scrolling; twelve need 580, so the list stops at 540 and scrolls.
    const long long available = (getParentHeight ? getParentHeight() : 0) - y() - 20;
    const long long needed = RowCount() * DefaultRowHeight() + 4;
    const bool scroll = needed >= available;
    // Without a host answer the available height is negative for a list at y 0 or below; the clamp
    // turns that into a height of 0.
    resize(width(), int(std::max<long long>(0, scroll ? available : needed)));
    SetScrollBarVertical(scroll);
}

void ListBox_ProgLib_Class::fun_Add_Program(const MH_Program::Block& block, long long category)
{
    LibraryOperations::fun_Add_Program(block, category);
}

void ListBox_ProgLib_Class::Select_CurCat(long long category)
{
    LibraryOperations::SelectCategory(category);
    // Scrolled after the category change, so that a host that refills the list on ChangeCategory
    // still ends at the first row.
    SetScrollPosition(0);
}

void ListBox_ProgLib_Class::RefreshMe()
{
    // Copied before the index is reset, since these are the rows to select again.
    const std::vector<long long> rows = SelectedRows();
    DISREG = true;
    SetListIndex(-1);
    for (const long long row : rows)
        SetSelected(row, true);
    // Ends at false whatever it was on entry, as SelectAll does too; a caller that holds DISREG
    // itself has to set it again afterwards.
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
    // The opposite test to the one in send_LibSelection. A click on the arrow can reach both
    // functions, and exactly one of them passes the Auto Audition test, so the record is not sent
    // twice.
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

// SEND_Item takes the row first and the category second, the reverse of the order used by the
// LibraryOperations calls below.
void ListBox_ProgLib_Class::audition(long long row)
{
    // A row that outlived its record sends nothing.
    if (Library_Class* lib = library())
        lib->SEND_Item(row, lib->Current_Cat);
}

// ---------------------------------------------------------------------------
// Drawing and the send arrow

QPointF ListBox_ProgLib_Class::ArrowAt(long long rowHeight, int listWidth)
{
    // LIBRARY_ROWS must carry an arrow, as it is dereferenced here and in InArrowZone.
    return ProgramRows::ArrowAt(*ProgramRows::LIBRARY_ROWS.strip.arrow, rowHeight, listWidth);
}

bool ListBox_ProgLib_Class::InArrowZone(long long rowHeight, int listWidth, double x, double y)
{
    return ProgramRows::InArrowZone(*ProgramRows::LIBRARY_ROWS.strip.arrow, rowHeight, listWidth, x, y);
}

bool ListBox_ProgLib_Class::Event_CellClick(long long row, long long, long long x, long long y)
{
    if (row < 0 || RowCount() == 0 || !InArrowZone(DefaultRowHeight(), width(), double(x), double(y)))
        return false;
    // Reduces a multiple selection to the clicked row. When that row is already the only one
    // selected, the index is left alone and no selection change is provoked.
    if (ListIndex() != row || SelCount() != 1)
        SetListIndex(row);
    send_LibSelection(ListIndex());
    return true;
}

// ---------------------------------------------------------------------------
// Drags

void ListBox_ProgLib_Class::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const long long row = RowAt(at.y());
    const bool left = event->button() == Qt::LeftButton;
    // Every left press asks the program's own double-click test, so that a
    // double click here is timed as everywhere else.
    const bool doubleClick = left && App::is_DoubleClick(at.x(), at.y());
    ListBox::mousePressEvent(event);
    // The press picks its row first, so a row not selected before drags on
    // this same press, as a bank row does; a control-click that took the row
    // out of the selection drags nothing.
    dragRow_ = left && row >= 0 && Selected(row) ? row : -1;
    dragFrom_ = at;
    // The send arrow keeps its clicks; elsewhere on a row the second press
    // opens the rename dialog on the selected record.
    const long long rowHeight = DefaultRowHeight();
    // The height test must come before the remainder, which would otherwise divide by zero. The
    // remainder is the place within the row: at a height of 48, y 100 lies 4 below a row's top.
    if (doubleClick && row >= 0 && rowHeight > 0
        && !InArrowZone(rowHeight, width(), double(at.x()), double(at.y() % rowHeight))) {
        // Cleared before the dialog opens, so that a mouse move after this press cannot start a
        // drag.
        dragRow_ = -1;
        RenameItem();
    }
}

// Qt delivers the second press of a double click as this event in place of a press; without
// forwarding it, App::is_DoubleClick would never be asked about that press.
void ListBox_ProgLib_Class::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window system's double click is an ordinary second press here.
    mousePressEvent(event);
}

void ListBox_ProgLib_Class::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes, so a move of 3 across and 4 down counts as 7. Until it
    // reaches the drag distance, moves stay with the base list.
    if (dragRow_ < 0 || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - dragFrom_).manhattanLength() < QApplication::startDragDistance()) {
        ListBox::mouseMoveEvent(event);
        return;
    }
    const long long row = dragRow_;
    // Cleared before the signal, so that one press starts at most one drag, even if a handler lets
    // further mouse moves through.
    dragRow_ = -1;
    emit DragRow(row);
}

// ---------------------------------------------------------------------------
// Record operations: the selection and the current category, handed to the core

QList<long long> ListBox_ProgLib_Class::selection() const
{
    // Held in a named vector so that both iterators below belong to the same copy.
    const std::vector<long long> rows = SelectedRows();
    return QList<long long>(rows.begin(), rows.end());
}

// Like the other plain forwards below, this leaves the rows alone; they change when the library's
// notice leads the host to refill the list.
void ListBox_ProgLib_Class::fun_Add_ProgramsFromBankToLIB(const QList<long long>& programs, long long bank,
                                                         long long category)
{
    LibraryOperations::fun_Add_ProgramsFromBankToLIB(programs, bank, category);
}

bool ListBox_ProgLib_Class::fun_Add_BankToLib()
{
    return LibraryOperations::fun_Add_BankToLib();
}

void ListBox_ProgLib_Class::fun_Add_FromCopyToLib(long long category)
{
    LibraryOperations::fun_Add_FromCopyToLib(category);
}

void ListBox_ProgLib_Class::fun_Add_ProgramsToCat(const QList<ProgramRef>& programs, long long category)
{
    LibraryOperations::fun_Add_ProgramsToCat(programs, category);
}

void ListBox_ProgLib_Class::fun_CopyProgramsFromLib()
{
    if (Assert())
        LibraryOperations::fun_CopyProgramsFromLib(currentCategory(), selection());
}

void ListBox_ProgLib_Class::fun_DeleteSelected()
{
    LibraryOperations::fun_DeleteSelected(currentCategory(), selection());
}

void ListBox_ProgLib_Class::fun_DeleteCurrentCat()
{
    if (!library())
        return;
    // The rows go first, so that none is left to be drawn from a record that the next call
    // removes.
    DeleteAllRows();
    LibraryOperations::ClearCategory(currentCategory());
}

void ListBox_ProgLib_Class::fun_MoveFromCurCatToOtherCat(long long target)
{
    LibraryOperations::fun_MoveFromCurCatToOtherCat(currentCategory(), selection(), target);
}

void ListBox_ProgLib_Class::fun_New_Library()
{
    LibraryOperations::fun_New_Library();
}

bool ListBox_ProgLib_Class::Import_Data(const QByteArray& content)
{
    return LibraryOperations::Import_Data(content);
}

bool ListBox_ProgLib_Class::Load_LibraryPrg_As()
{
    return LibraryOperations::Load_LibraryPrg_As();
}

bool ListBox_ProgLib_Class::Load_LibraryPrg_Import_As()
{
    return LibraryOperations::Load_LibraryPrg_Import_As();
}

void ListBox_ProgLib_Class::Drop_File_toLib(const QString& path)
{
    LibraryOperations::Drop_File_toLib(path);
}

void ListBox_ProgLib_Class::fun_WriteProgramsFromLib()
{
    // Without a host answer the start is -1, and it is passed on as such.
    const long long first = getCurProgram ? getCurProgram() : -1;
    LibraryOperations::fun_WriteProgramsFromLib(Program_Module::Cur_SBn, first, currentCategory(), selection());
}

// ---------------------------------------------------------------------------
// The contextual menu

void ListBox_ProgLib_Class::PopUp(int x, int y)
{
    Library_Class* lib = library();
    // Read once, so that the emptiness test and the range label speak of the same rows. A chosen
    // command reads the selection afresh.
    const QList<long long> rows = selection();
    if (!lib || !isEnabled() || rows.empty())
        return;
    const QString range = LibraryOperations::RangeLabel(currentCategory(), rows);
    // The item's tag is its command.
    const auto tag = [](Command command) { return int(command); };
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Copy: ") + range, tag(Command::Copy));
    if (lib->COPY_COUNT >= 1)
        menu.addItem(QStringLiteral("Paste: ") + lib->Copy_RangeString(true), tag(Command::Paste));
    menu.addItem(QStringLiteral("Cut: ") + range, tag(Command::Cut));
    menu.addItem(QStringLiteral("Delete: ") + range, tag(Command::Delete));
    menu.addItem(QStringLiteral("Rename: ") + range, tag(Command::Rename));
    menu.addItem(QStringLiteral("-"), -1);
    menu.addItem(QStringLiteral("Select All"), tag(Command::SelectAll));
    // Nothing chosen gives null. The tag test has to admit 0, which is Copy, and turns away the
    // separator's -1.
    if (const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, mapToGlobal(QPoint(x, y))))
        if (chosen->tag >= 0)
            Execute_Com(Command(chosen->tag));
}

void ListBox_ProgLib_Class::Execute_Com(Command command)
{
    switch (command) {
    case Command::Copy:
        fun_CopyProgramsFromLib();
        break;
    case Command::Paste:
        fun_Add_FromCopyToLib(currentCategory());
        break;
    case Command::Cut:
        // Copying has to come first, as it reads the records that the deletion takes away.
        fun_CopyProgramsFromLib();
        fun_DeleteSelected();
        break;
    case Command::Delete:
        fun_DeleteSelected();
        break;
    case Command::Rename:
        RenameItem();
        break;
    case Command::SelectAll:
        SelectAll();
        break;
    }
}

void ListBox_ProgLib_Class::SelectAll()
{
    DISREG = true; // selecting every row auditions none of them
    for (long long row = 0; row < RowCount(); ++row)
        SetSelected(row, true);
    DISREG = false;
}

void ListBox_ProgLib_Class::RenameItem()
{
    const QList<long long> rows = selection();
    // The front is the lowest selected row: with 3, 5 and 9 selected the dialog opens on 3, even
    // if 9 was the one clicked.
    if (library() && !rows.empty())
        renwin::instance().Set_RenameLib(currentCategory(), rows.front(), QStringLiteral("LL"));
}
