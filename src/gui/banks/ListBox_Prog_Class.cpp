/*
 * Shows the programs of the current bank and turns picks, menu commands and double clicks into
 * actions on them. A selection change runs Action, which updates Program_Module::Cur_SPr and then
 * sends or selects the program. The commands work partly on the selected rows and partly on
 * Cur_SBn and Cur_SPr, so makeSelectedCurrent brings Cur_SPr in line with the list before the
 * menu, its questions and a rename. DISREG breaks the chain from selection to Action while code
 * moves the selection.
 */
#include "banks/ListBox_Prog_Class.h"

#include "core/banks/BankRows.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "library/LIBWIN.h"

namespace {

// Null for a slot out of range as well as for an empty one, so callers need one test for both. The
// program still belongs to ZUV_PROG; the pointer must not be deleted.
MH_Program* bankProgram(long long bank, long long program)
{
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return nullptr;
    return Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)].get();
}

QString trimmedName(long long bank, long long program)
{
    const MH_Program* entry = bankProgram(bank, program);
    return entry ? QString::fromLatin1(entry->trimName()) : QString();
}

} // namespace

ListBox_Prog_Class::ListBox_Prog_Class(QWidget* parent) : BankProgramList(ProgramRows::BANK_ROWS, parent)
{
    // The rows stand for the programs of whichever bank is current.
    SetRows(BankRows::OfBank([] { return Program_Module::Cur_SBn; }, DragSource::BankList));
    SetMultipleSelection(true);
    SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
    // The rows stand for the 128 slots of whichever bank is current; they are
    // there from the start, so the selection can be set before the list shows.
    for (int row = 0; row < Declaration_Module::PROGRAMS_PER_BANK; ++row)
        AddRow(QString());
    TakeDrags();
    connect(this, &ListBox::Change, this, [this] {
        if (!DISREG && ListIndex() >= 0)
            Action(ListIndex());
    });
    connect(this, &ListBox::ContextClick, this, [this](const QPoint& at) {
        // Without a selection the right click is an ordinary click.
        if (!PopUp(at.x(), at.y()))
            SetListIndex(RowAt(at.y()));
    });
    connect(this, &ListBox::DoubleClick, this, [this](long long) { EXE_RenameProgram(); });
}

void ListBox_Prog_Class::Event_Open()
{
    // The height is set after the signal, so it overrides a row height that a directly connected
    // handler gave the list.
    emit OpenMe();
    SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
}

void ListBox_Prog_Class::Action(long long row)
{
    if (row < 0 || RowCount() == 0 || DISREG)
        return;
    // Stored before anything is sent, and also when the slot turns out to be empty: the row
    // becomes current even if there is no program to send.
    Program_Module::Cur_SPr = row;
    if (isAUTO && isAUTO()) {
        if (MH_Program* program = bankProgram(Program_Module::Cur_SBn, row))
            program->sendEdit();
        return;
    }
    new_sup_module::SelectBankProgram(Program_Module::Cur_SBn, Program_Module::Cur_SPr, true);
}

void ListBox_Prog_Class::set_ListIndex(long long row)
{
    // Leaves early when the row already is the list index, so a wider selection around it is not
    // touched.
    if (row == ListIndex())
        return;
    DISREG = true;
    SetListIndex(row);
    DISREG = false;
}

void ListBox_Prog_Class::set_Selected(const std::vector<long long>& rows)
{
    // An empty list leaves the selection as it is; it does not clear it.
    if (rows.empty())
        return;
    DISREG = true;
    SetListIndex(rows.front());
    for (long long row : rows)
        SetSelected(row, true);
    DISREG = false;
}

void ListBox_Prog_Class::makeSelectedCurrent()
{
    // This goes through Action, so it can also send or select the program on the instrument. It
    // does nothing if the row is already current, if no row is picked (Action refuses -1) or while
    // DISREG is set.
    if (ListIndex() != Program_Module::Cur_SPr)
        Action(ListIndex());
}

QStringList ListBox_Prog_Class::menuTexts()
{
    // The list has four places whatever the selection, so a command code can index it directly; a
    // command that is not on offer keeps an empty text. Several rows leave Paste and Rename empty,
    // and Paste is also empty while nothing has been copied.
    QStringList texts(4);
    const long long bank = Program_Module::Cur_SBn;
    const std::vector<long long> rows = SelectedRows();
    if (rows.size() > 1) {
        // Only the first and last row go into the text: rows 3, 5 and 9 read as the range from 3
        // to 9, although the commands act on just those three.
        const QString range = new_sup_module::String_ProgramRange(bank, rows.front(), bank, rows.back());
        texts[Copy] = QStringLiteral("Copy: ") + range;
        texts[Initialize] = QStringLiteral("Initialize: ") + range;
        return texts;
    }
    const long long program = Program_Module::Cur_SPr;
    const QString label = Module_GenSupport::FormatPrg(bank, program) + QStringLiteral("  ") + trimmedName(bank, program);
    texts[Copy] = QStringLiteral("Copy: ") + label;
    const Library_Class* library = new_sup_module::PLIB.get();
    if (library && library->COPY_COUNT >= 1)
        texts[Paste] = QStringLiteral("Paste: ") + library->Copy_RangeString(true);
    texts[Rename] = QStringLiteral("Rename: ") + label;
    texts[Initialize] = QStringLiteral("Initialize: ") + label;
    return texts;
}

bool ListBox_Prog_Class::PopUp(int x, int y)
{
    if (ListIndex() < 0)
        return false;
    // Has to come before menuTexts, which labels a single row from Cur_SPr and not from the list
    // index.
    makeSelectedCurrent();
    const QPoint at = mapToGlobal(QPoint(x, y));
    ExecuteMe(NewLibrary_Module1::PopMenu(menuTexts(), at.x(), at.y()));
    return true;
}

QString ListBox_Prog_Class::getFunctionString(long long code)
{
    if (ListIndex() < 0)
        return QString();
    // Runs before the code is checked, so even an unknown code can change the current program. A
    // valid command with an empty text, such as Paste with nothing copied, gives just "?".
    makeSelectedCurrent();
    if (code < Copy || code > Initialize)
        return QString();
    return menuTexts()[int(code)] + QLatin1Char('?');
}

void ListBox_Prog_Class::ExecuteMe(long long code)
{
    switch (code) {
    case Copy:
        EXE_CopyFromBank();
        break;
    case Paste:
        EXE_PasteToBank();
        break;
    case Rename:
        EXE_RenameProgram();
        break;
    case Initialize:
        EXE_InitializeInBank();
        break;
    default:
        break;
    }
}

void ListBox_Prog_Class::EXE_CopyFromBank()
{
    Library_Class* library = new_sup_module::PLIB.get();
    if (!library)
        return;
    // Each copy replaces the last one. Empty slots are skipped, so COPY can end up with fewer
    // programs than there are selected rows.
    library->COPY.Clear();
    for (long long row : SelectedRows())
        if (const MH_Program* program = bankProgram(Program_Module::Cur_SBn, row))
            library->copy_Add_OneProgram(*program, false);
}

void ListBox_Prog_Class::EXE_PasteToBank()
{
    // Pasting is aimed at the list index alone; other selected rows play no part.
    if (ListIndex() >= 0 && new_sup_module::PLIB)
        new_sup_module::PLIB->copy_PasteToBank(Program_Module::Cur_SBn, ListIndex());
}

void ListBox_Prog_Class::EXE_RenameProgram()
{
    if (RowCount() == 0 || ListIndex() < 0)
        return;
    // The rename is given Cur_SPr, so that must first match the picked row.
    makeSelectedCurrent();
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::RenameBankProgram), Program_Module::Cur_SBn,
                            Program_Module::Cur_SPr);
}

void ListBox_Prog_Class::EXE_InitializeInBank()
{
    // The question is built in two parts: one row is named by number and program name, several by
    // the first and last number only. The call at the end gets the full list of rows, so gaps in
    // the selection are kept.
    const std::vector<long long> rows = SelectedRows();
    if (rows.empty())
        return;
    const long long bank = Program_Module::Cur_SBn;
    QString upper;
    QString lower;
    if (rows.size() == 1) {
        const MH_Program* program = bankProgram(bank, rows.front());
        upper = QStringLiteral("Write/Replace Program: ");
        lower = Module_GenSupport::FormatPrg(bank, rows.front()) + QLatin1Char(' ')
            + (program ? QString::fromLatin1(program->Name()).trimmed() : QString()) + QStringLiteral(" in the Bank?");
    } else {
        upper = QStringLiteral("Write/Replace Programs: ");
        lower = Module_GenSupport::FormatPrg(bank, rows.front()) + QStringLiteral("  . . . ")
            + Module_GenSupport::FormatPrg(bank, rows.back()) + QStringLiteral(" in the Bank?");
    }
    NewLibrary_Module1::EXE_Initialize_Programs_In_Bank(bank, upper, lower, QList<long long>(rows.begin(), rows.end()));
}
