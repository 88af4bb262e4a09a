#include "library/ListBox_ProgLib_Class.h"

#include "core/app/App.h"
#include "core/app/MH_FileTypes.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenus.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryRows.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "dialogs/renwin.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

// Files a copy of the block under the category; a category outside the
// library's 32 files it under the first, and byte 117 says so.
void fileCopy(Library_Class& lib, const QByteArray& block, long long category)
{
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT)
        category = 0;
    QByteArray copy = block;
    lib.AddItem(copy, category);
}

// A copy of the block of a bank-memory program; empty when there is none.
QByteArray bankBlock(long long bank, long long program)
{
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return QByteArray();
    const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
    return entry ? entry->GetData() : QByteArray();
}

QList<long long> toList(const std::vector<long long>& rows)
{
    return QList<long long>(rows.begin(), rows.end());
}

QString loadTitle()
{
    return QStringLiteral("Load ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Programs");
}

// The slots of the contextual menu; the item's tag is its slot.
enum MenuSlot { MenuCopy = 0, MenuPaste = 1, MenuCut = 2, MenuDelete = 3, MenuRename = 4, MenuSelectAll = 6 };

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : ProgramList(ProgramRows::LIBRARY_ROWS, parent)
{
    SetRows(std::make_unique<LibraryCategoryRows>());
    SetMultipleSelection(true);
    connect(this, &ListBox::Change, this, [this] {
        if (!DISREG && ListIndex() >= 0 && RowCount() > 0)
            Change_LibSelection(ListIndex());
    });
    connect(this, &ListBox::ContextClick, this, [this](const QPoint& at) { PopUp(at.x(), at.y()); });
}

void ListBox_ProgLib_Class::Event_Open()
{
    SetDefaultRowHeight(OPENING_ROW_HEIGHT);
    emit OpenMe();
    // Program drags of every list end here, and the list's own start from a
    // press on a selected row (the press handling below).
    TakeDrags(false);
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
    AddRows(size, QString());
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
    // A row that outlived its record sends nothing.
    if (Library_Class* lib = library())
        lib->SEND_Item(row, lib->Current_Cat);
}

// ---------------------------------------------------------------------------
// Drawing and the send arrow

QPointF ListBox_ProgLib_Class::ArrowAt(long long rowHeight, int listWidth)
{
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
    const bool onSelected = left && row >= 0 && Selected(row);
    ListBox::mousePressEvent(event);
    dragRow_ = onSelected ? row : -1;
    dragFrom_ = at;
    // The send arrow keeps its clicks; elsewhere on a row the second press
    // opens the rename dialog on the selected record.
    const long long rowHeight = DefaultRowHeight();
    if (doubleClick && row >= 0 && rowHeight > 0
        && !InArrowZone(rowHeight, width(), double(at.x()), double(at.y() % rowHeight))) {
        dragRow_ = -1;
        RenameItem();
    }
}

void ListBox_ProgLib_Class::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window system's double click is an ordinary second press here.
    mousePressEvent(event);
}

void ListBox_ProgLib_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (dragRow_ < 0 || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - dragFrom_).manhattanLength() < QApplication::startDragDistance()) {
        ListBox::mouseMoveEvent(event);
        return;
    }
    const long long row = dragRow_;
    dragRow_ = -1;
    emit DragRow(row);
}

// ---------------------------------------------------------------------------
// Record operations

void ListBox_ProgLib_Class::fun_Add_ProgramsFromBankToLIB(const QList<long long>& programs, long long bank,
                                                         long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    for (const long long program : programs) {
        const QByteArray block = bankBlock(bank, program);
        if (block.size() != Library_Class::ItemSize)
            continue;
        fileCopy(*lib, block, category >= 0 ? category : (unsigned char)block[MH_Program::CATEGORY_OFFSET]);
    }
    if (programs.size() == 1 && category >= 0 && category < Library_Class::CATEGORY_COUNT)
        lib->Current_Cat = category;
    emit ChangeCategory();
}

bool ListBox_ProgLib_Class::fun_Add_BankToLib()
{
    Library_Class* lib = library();
    if (!lib)
        return false;
    const int answer = Dialogs::MsgBox(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                       Dialogs::YesNoCancel | Dialogs::IconQuestion);
    if (answer != Dialogs::Yes && answer != Dialogs::No)
        return false;
    for (long long program = 0; program < Declaration_Module::PROGRAMS_PER_BANK; ++program) {
        const QByteArray block = bankBlock(Program_Module::Cur_SBn, program);
        if (block.size() == Library_Class::ItemSize)
            fileCopy(*lib, block, answer == Dialogs::Yes ? (unsigned char)block[MH_Program::CATEGORY_OFFSET] : 0);
    }
    emit ChangeCategory();
    return true;
}

void ListBox_ProgLib_Class::fun_Add_FromCopyToLib(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    const long long count = std::min<long long>(lib->COPY_COUNT, lib->COPY.size());
    for (long long n = 0; n < count; ++n)
        if (const ProgramRef& entry = lib->COPY[n])
            fileCopy(*lib, entry->GetData(), category);
    emit ChangeCategory();
}

void ListBox_ProgLib_Class::fun_Add_ProgramsToCat(const QList<ProgramRef>& programs, long long category)
{
    Library_Class* lib = library();
    if (!lib || programs.isEmpty())
        return;
    for (const ProgramRef& program : programs)
        if (program)
            fileCopy(*lib, program->GetData(), category);
    emit ChangeCategory();
}

void ListBox_ProgLib_Class::fun_CopyProgramsFromLib()
{
    Library_Class* lib = library();
    if (!lib || !Assert())
        return;
    lib->copy_Add_ProgramsFromLib(toList(selection()), lib->Current_Cat, true);
}

void ListBox_ProgLib_Class::fun_DeleteSelected()
{
    Library_Class* lib = library();
    const std::vector<long long> rows = selection();
    if (!lib || rows.empty())
        return;
    lib->DeleteItemS(toList(rows), lib->Current_Cat);
    emit ChangeCategory();
}

void ListBox_ProgLib_Class::fun_DeleteCurrentCat()
{
    Library_Class* lib = library();
    if (!lib)
        return;
    DeleteAllRows();
    lib->ClearCat(lib->Current_Cat);
    emit ChangeCategory();
}

void ListBox_ProgLib_Class::fun_MoveFromCurCatToOtherCat(long long target)
{
    Library_Class* lib = library();
    if (!lib || target == lib->Current_Cat)
        return;
    const std::vector<long long> rows = selection();
    const long long moved = lib->MoveItems(toList(rows), lib->Current_Cat, target);
    if (moved == 1)
        lib->Current_Cat = target;
    emit ChangeCategory();
}

void ListBox_ProgLib_Class::fun_New_Library()
{
    Library_Class* lib = library();
    if (lib && lib->file_New_Library())
        emit ChangeCategory();
}

// ---------------------------------------------------------------------------
// Readers

bool ListBox_ProgLib_Class::Import_Data(const QByteArray& content)
{
    if (!LibraryFiling::Import_Data(content))
        return false;
    emit ChangeCategory();
    return true;
}

bool ListBox_ProgLib_Class::Load_LibraryPrg_As()
{
    Library_Class* lib = library();
    if (!lib)
        return false;
    const QByteArray content = lib->File_Load_As(loadTitle(), MH_FileTypes::ApplicationDsM_l().filter(), QString());
    if (content.isEmpty())
        return true; // cancelled, or a file that gives no bytes (told by File_Load_As)
    if (!LibraryFiling::Load_Library(content))
        return false;
    emit ChangeCategory();
    return true;
}

bool ListBox_ProgLib_Class::Load_LibraryPrg_Import_As()
{
    Library_Class* lib = library();
    if (!lib)
        return false;
    const QStringList filters{MH_FileTypes::ApplicationZorM_b().filter(), MH_FileTypes::ApplicationZorM_p().filter(),
                              MH_FileTypes::ApplicationDsM_l().filter(), MH_FileTypes::ApplicationZorSyx().filter()};
    const QByteArray content = lib->File_Load_As(loadTitle(), filters.join(QStringLiteral(";;")), QString());
    if (content.isEmpty())
        return true; // cancelled, or a file that gives no bytes (told by File_Load_As)
    return Import_Data(content);
}

void ListBox_ProgLib_Class::Drop_File_toLib(const QString& path)
{
    if (path.isEmpty())
        return;
    const QByteArray content = ZZZZZ::Open_File(path);
    if (content.size() >= Library_Class::ItemSize)
        Import_Data(content);
}

// ---------------------------------------------------------------------------
// Writing into the bank

void ListBox_ProgLib_Class::fun_WriteProgramsFromLib()
{
    Library_Class* lib = library();
    const long long first = getCurProgram ? getCurProgram() : -1;
    const std::vector<long long> rows = selection();
    if (!lib || first < 0 || first >= Declaration_Module::PROGRAMS_PER_BANK || rows.empty())
        return;
    const long long bank = Program_Module::Cur_SBn;
    const long long last =
        std::min<long long>(first + (long long)rows.size() - 1, Declaration_Module::PROGRAMS_PER_BANK - 1);
    QString upper;
    QString lower;
    if (last == first) {
        QByteArray name;
        if (bank >= 0 && bank < Declaration_Module::BANK_SLOTS)
            if (const ProgramRef& now = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(first)])
                name = now->Name().trimmed();
        upper = QStringLiteral("Write/Replace Program: ");
        lower = Module_GenSupport::FormatPrg(bank, first) + QLatin1Char(' ') + QString::fromLatin1(name)
            + QStringLiteral(" in the Bank?");
    } else {
        upper = QStringLiteral("Write/Replace Programs: ");
        lower = Module_GenSupport::FormatPrg(bank, first) + QStringLiteral("  . . . ")
            + Module_GenSupport::FormatPrg(bank, last) + QStringLiteral(" in the Bank?");
    }
    NewLibrary_Module1::EXE_WriteProgramsFromLib(bank, first, last, lib->Current_Cat, upper, lower, toList(rows));
}

// ---------------------------------------------------------------------------
// The contextual menu

QString ListBox_ProgLib_Class::RowLabel(long long row) const
{
    Library_Class* lib = library();
    const QByteArray name = lib ? lib->get_Name(lib->Current_Cat, row) : QByteArray();
    return QString::number(row + 1) + QStringLiteral("  ") + QString::fromLatin1(name);
}

void ListBox_ProgLib_Class::PopUp(int x, int y)
{
    Library_Class* lib = library();
    const std::vector<long long> rows = selection();
    if (!lib || !isEnabled() || rows.empty())
        return;
    QString range = RowLabel(rows.front());
    if (rows.size() > 1)
        range += QStringLiteral(" ... ") + RowLabel(rows.back());
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Copy: ") + range, MenuCopy);
    if (lib->COPY_COUNT >= 1)
        menu.addItem(QStringLiteral("Paste: ") + lib->Copy_RangeString(true), MenuPaste);
    menu.addItem(QStringLiteral("Cut: ") + range, MenuCut);
    menu.addItem(QStringLiteral("Delete: ") + range, MenuDelete);
    menu.addItem(QStringLiteral("Rename: ") + range, MenuRename);
    menu.addItem(QStringLiteral("-"), -1);
    menu.addItem(QStringLiteral("Select All"), MenuSelectAll);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, mapToGlobal(QPoint(x, y)));
    if (!chosen)
        return;
    static const char* const words[] = {"copy", "paste", "cut", "delete", "rename", "", "selectall"};
    if (chosen->tag >= 0 && chosen->tag < 7)
        Execute_Com(QString::fromLatin1(words[chosen->tag]));
}

void ListBox_ProgLib_Class::Execute_Com(const QString& word)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    if (word == QLatin1String("copy"))
        fun_CopyProgramsFromLib();
    else if (word == QLatin1String("paste"))
        fun_Add_FromCopyToLib(lib->Current_Cat);
    else if (word == QLatin1String("cut")) {
        fun_CopyProgramsFromLib();
        fun_DeleteSelected();
    } else if (word == QLatin1String("delete"))
        fun_DeleteSelected();
    else if (word == QLatin1String("rename"))
        RenameItem();
    else if (word == QLatin1String("selectall"))
        SelectAll();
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
    Library_Class* lib = library();
    const std::vector<long long> rows = selection();
    if (!lib || rows.empty())
        return;
    renwin::instance().Set_RenameLib(lib->Current_Cat, rows.front(), QStringLiteral("LL"));
}
