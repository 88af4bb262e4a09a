// Editing the programs and banks of the collection, the program pop-up menu,
// and the commands of the phantom view's menus.

#include "core/phantom/PhantomClass.h"

#include "core/app/FileH.h"
#include "core/app/MH_FileTypes.h"
#include "core/app/Migration_Module.h"
#include "core/base/Programs.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/Dialogs.h"
#include "platform/Pause.h"
#include "platform/PopupMenus.h"

#include <QFileInfo>
#include <QPoint>

namespace {

// The pointer is borrowed: PLIB keeps ownership. It is null while PLIB is empty, so each caller
// tests it before touching the COPY list that copy and paste share.
Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

} // namespace

// Selects rows first to first + count - 1, as far as the list has rows, and records the result as
// the current selection. With 128 rows, first 126 and count 5 select rows 126 and 127 and stop
// there.
void PhantomClass::reselect(long long first, long long count)
{
    if (!LIST_PROG)
        return;
    LIST_PROG->SetListIndex(first);
    for (long long r = first + 1; r < first + count && r < LIST_PROG->RowCount(); ++r)
        LIST_PROG->SetSelected(r, true);
    assert_BP();
}

// Replaces the library's COPY with the selected working copies. ACTIVE is not tested, so programs
// of a factory bank on show can be copied too and then pasted into a phantom bank.
void PhantomClass::EXE_CopyFromPhantom()
{
    BindHome();
    Library_Class* lib = library();
    if (!lib || !assert_BP())
        return;
    // A program that did not come whole is never handed on.
    std::vector<long long> rows;
    for (long long row : LIST_PROG->SelectedRows())
        if (row >= 0 && row < 128 && PHAN_P[row]->OK())
            rows.push_back(row);
    if (rows.empty())
        return;
    // Cleared only once there is something to put in: a selection without a whole program leaves
    // the earlier copy as it was.
    lib->COPY.Clear();
    for (long long row : rows)
        lib->copy_Add_OneProgram(*PHAN_P[row], false);
}

// Writes the copied programs into consecutive slots from the recorded program on, however many
// rows are selected, and leaves the range written selected.
void PhantomClass::EXE_PasteToPhantom()
{
    BindHome();
    Library_Class* lib = library();
    if (!ACTIVE || !lib || !assert_BP() || lib->COPY_COUNT == 0)
        return;
    const long long first = phan_PROG;
    long long last = first;
    // Entries that would fall past slot 127 are dropped: with phan_PROG 125 and five copied
    // programs, k runs from 0 to 2 and fills slots 125, 126 and 127.
    for (long long k = 0; k < lib->COPY_COUNT && first + k <= 127; ++k) {
        const ProgramRef& entry = lib->COPY.value(k);
        // An empty entry still uses up its slot: the program there stays, and the later entries
        // keep their distance from the first.
        if (!entry)
            continue;
        PHAN_P[first + k]->CopyFrom(*entry);
        // CopyFrom changes the working copy alone; this carries it on to the list row and the open
        // bank.
        Update_Row(first + k);
        last = first + k;
    }
    reselect(first, last - first + 1);
}

void PhantomClass::EXE_InitializePhantom()
{
    BindHome();
    if (!ACTIVE || !assert_BP())
        return;
    const long long first = phan_PROG;
    // A copy of the selection, so that nothing Update_Row does to the list can change which rows
    // the loop resets.
    const std::vector<long long> rows = LIST_PROG->SelectedRows();
    for (long long row : rows) {
        if (row < 0 || row > 127)
            continue;
        PHAN_P[row]->INITIALIZE();
        Update_Row(row);
    }
    reselect(first, (long long)rows.size());
}

// Takes the name typed in column 1 of the list into the working copy. The row must exist both
// among the 128 working copies and in the list.
void PhantomClass::EXE_renamePhantomRow(long long row)
{
    // Names are typed in the panel's list; its text is read before the
    // panel's lists are bound again, which fills that list afresh.
    RowListView* typedIn = homePrograms_ ? homePrograms_ : LIST_PROG;
    if (!typedIn || row < 0 || row > 127 || row >= typedIn->RowCount())
        return;
    const QString text = typedIn->CellText(row, 1);
    BindHome();
    // Program names are kept as Latin-1, one byte per character; characters outside that set
    // cannot be kept.
    PHAN_P[row]->SetName(text.toLatin1());
    // With a factory bank on show, or no bank selected, the new name stays in the working copy and
    // reaches no bank of the collection.
    if (ACTIVE && LIST_BANK && LIST_BANK->ListIndex() >= 0)
        Update_Row(row);
}

void PhantomClass::EXE_renamePhantomBank(long long bank)
{
    BindHome();
    // uCount is an index, not a count, so bank == uCount is still the last valid bank; the size of
    // BANK_NAME is tested separately because that is the list written to.
    if (!ACTIVE || !LIST_BANK || LIST_BANK->ListIndex() < 0 || bank < 0 || bank > uCount || bank >= BANK_NAME.size())
        return;
    BANK_NAME[bank] = LIST_BANK->CellText(bank, 1);
}

void PhantomClass::EXE_ChangeName()
{
    BindHome();
    if (!ACTIVE || !assert_BP())
        return;
    // The dialog gets only the row and stores the name itself through Update_Row. While no hook is
    // installed the command does nothing.
    if (const auto& rename = Hooks().RenameDialog)
        rename(phan_PROG);
}

void PhantomClass::EXE_ChangeCategory()
{
    BindHome();
    if (!ACTIVE || !assert_BP())
        return;
    const long long category = ModPop::SetCategory();
    // A negative category means that none was chosen, and the program stays as it is.
    if (category < 0)
        return;
    const long long row = phan_PROG;
    PHAN_P[row]->SetCat(category);
    Update_Row(row);
    reselect(row, 1);
}

// The common end of storing the edit buffer and a received dump: settles the slot, asks before
// replacing a program where required, then writes block under the given name and category. False
// means that nothing was stored.
bool PhantomClass::storeProgram(const QByteArray& block, const QString& name, long long category, bool ask)
{
    if (!ACTIVE)
        return false;
    // Asked from the panel or the menus: the slot the panel shows now. The
    // write dialog (ask false) stores into the slot it recorded.
    if (ask) {
        // The result is not needed: the tests below tell a missing bank from a missing program,
        // each with its own message.
        assert_BP();
        if (!LIST_BANK || LIST_BANK->RowCount() == 0 || uCount < 0) {
            Dialogs::MsgBox(QStringLiteral("No banks avaiable!"));
            return false;
        }
        if (phan_BANK < 0 || phan_PROG < 0) {
            Dialogs::MsgBox(QStringLiteral("Select program destination."));
            return false;
        }
    } else if (phan_BANK < 0 || phan_PROG < 0) {
        return false;
    }
    // A recorded selection can outlive the bank it named, so both indices are checked again before
    // they reach the bank and PHAN_P.
    if (!haveBank(phan_BANK) || phan_PROG > 127)
        return false;
    const long long slot = phan_PROG;
    MH_Program& destination = *PHAN_P[slot];
    if (ask) {
        // The question is left out when the slot's trimmed name equals that of an initialised
        // program, case ignored. Otherwise only Yes goes on; No and Cancel both store nothing.
        MH_Program initial;
        initial.INITIALIZE();
        const QString slotName = QString::fromLatin1(destination.trimName());
        if (QString::fromLatin1(initial.Name()).compare(slotName, Qt::CaseInsensitive) != 0
            && Dialogs::MsgBox(QStringLiteral("Replace ") + slotName + QLatin1Char('?'), Dialogs::YesNoCancel)
                   != Dialogs::Yes)
            return false;
    }
    // Name and category are set on a separate program, so the destination changes in one step,
    // from finished data, and the caller's block is not altered.
    MH_Program stored;
    stored.SetData(block);
    stored.SetName(name.toLatin1());
    stored.SetCat(category);
    destination.SetData(stored.GetData());
    Update_Row(slot);
    reselect(slot, 1);
    return true;
}

bool PhantomClass::EXE_AddCurrentProg(const QString& name, long long category, bool ask)
{
    // With ask false the lists stay as they are bound, and the slot recorded by the write dialog
    // remains the target.
    if (ask)
        BindHome();
    const QByteArray edit = Declaration_Module::EVL_EDIT ? Declaration_Module::EVL_EDIT->GetData() : QByteArray();
    if (!storeProgram(edit, name, category, ask))
        return false;
    // The edit buffer goes on under the name it was stored with; its category
    // stays as it was.
    if (Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT->SetName(name.toLatin1());
    return true;
}

void PhantomClass::Store_Received(const QByteArray& block, const QString& name, long long category)
{
    PhantomClass* self = this;
    // The block, name and category are captured by value, because the caller's references may be
    // gone when the deferred call runs.
    Platform::After(0, [self, block, name, category] {
        // The collection may have been replaced or destroyed in the meantime. The pointer is only
        // compared here, and is used only if it is still the current collection.
        if (FileH::PhC.get() != self)
            return;
        self->BindHome();
        self->storeProgram(block, name, category, true);
    });
}

// Works for factory programs as well, since ACTIVE is not tested. A program that did not come
// whole is not sent, and the editor then stays where it is.
void PhantomClass::Send_and_edit()
{
    BindHome();
    if (!assert_BP() || phan_PROG > 127 || !PHAN_P[phan_PROG]->OK())
        return;
    ZZZZZ::Send_Edit_Program(*PHAN_P[phan_PROG], true);
    if (const auto& show = Hooks().ShowEditor)
        show();
}

QString PhantomClass::String_PhantomRange(long long first, long long last) const
{
    // Both ends are clamped so that they can index PHAN_P. Rows 3 and 3 then give "4  A", rows 3
    // and 4 give "4  A and 5  B", and rows 3 and 9 give "4  A... to 10  B".
    first = std::clamp<long long>(first, 0, 127);
    last = std::clamp<long long>(last, 0, 127);
    const auto part = [this](long long row) {
        return QString::number(row + 1) + QStringLiteral("  ") + QString::fromLatin1(PHAN_P[row]->trimName());
    };
    if (first == last)
        return part(first);
    if (last == first + 1)
        return part(first) + QStringLiteral(" and ") + part(last);
    return part(first) + QStringLiteral("... to ") + part(last);
}

// Builds the menu afresh from the selection and the library's copy. Each tag is a code for
// EXE_PROG_menu; the items that change a bank are added only while ACTIVE is true.
void PhantomClass::construct_PROG_Popmenu(long long x, long long y)
{
    BindHome();
    if (!assert_BP())
        return;
    const std::vector<long long> rows = get_Selected();
    if (rows.empty())
        return;
    const QString name = QString::fromLatin1(PHAN_P[std::min<long long>(phan_PROG, 127)]->Name());
    // Only the lowest and highest selected rows are named, even when rows between them are not
    // selected.
    const QString range = String_PhantomRange(rows.front(), rows.back());
    const bool one = rows.size() == 1;
    PopupMenus::Menu menu;
    if (ACTIVE)
        menu.addItem(QStringLiteral("Add Current Program "), 5);
    menu.addItem(one ? QStringLiteral("Copy ") + name : QStringLiteral("Copy: ") + range, 1);
    Library_Class* lib = library();
    if (ACTIVE && lib && lib->COPY_COUNT > 0) {
        const auto trimmed = [lib](long long k) {
            const ProgramRef& entry = lib->COPY.value(k);
            return entry ? QString::fromLatin1(entry->trimName()) : QString();
        };
        QString paste = QStringLiteral("Paste ") + trimmed(0);
        if (lib->COPY_COUNT > 1)
            paste += QStringLiteral("...") + trimmed(lib->COPY_COUNT - 1);
        menu.addItem(paste, 2);
    }
    if (ACTIVE) {
        menu.addItem(QStringLiteral("-"), 0);
        menu.addItem(one ? QStringLiteral("Initialize ") + name : QStringLiteral("Initialize: ") + range, 4);
    }
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QPoint(int(x), int(y)));
    // Nothing is run when the menu was dismissed (null) or for tag 0, which belongs to the
    // separator.
    if (chosen && chosen->tag != 0)
        EXE_PROG_menu(chosen->tag);
}

void PhantomClass::EXE_PROG_menu(long long code)
{
    // Records the selection again, since the menu was open in between; without a bank and a
    // program no code is carried out.
    if (!assert_BP())
        return;
    switch (code) {
    case 1: EXE_CopyFromPhantom(); break;
    case 2: EXE_PasteToPhantom(); break;
    case 3: EXE_ChangeName(); break;
    case 4: EXE_InitializePhantom(); break;
    case 5: Transmit_Support::req_DUMP_toPHAN(); break;
    default: break;
    }
}

// False covers a refusal, a dismissed dialog and a failed write alike; menu_EditNewCollection
// relies on this to keep a collection that was not saved.
bool PhantomClass::File_Save_Set()
{
    BindHome();
    if (!ACTIVE)
        return false;
    if (uCount < 0) {
        Dialogs::MsgBox(QStringLiteral("The collection holds no bank: there is nothing to save."));
        return false;
    }
    const MH_FileTypes::FileType& type = MH_FileTypes::BankCollection();
    const std::optional<QFileInfo> file = FileH::Dialog_Save(QStringLiteral("Save Program Banks Collection"),
                                                             type.filter(), QString());
    if (!file)
        return false;
    // Saved under a name that its Load command lists.
    const std::optional<QString> path = FileH::SavePath(*file, type);
    return path && PreSave_PHANTOM(*path);
}

void PhantomClass::menu_FileSaveBankCollectionFile()
{
    File_Save_Set();
}

void PhantomClass::menu_FileLoadBankCollectionFile()
{
    BindHome();
    if (!ACTIVE)
        return;
    const std::optional<QFileInfo> file = FileH::Dialog_Load(QStringLiteral("Load Program Banks Collection"),
                                                             MH_FileTypes::BankCollection().filter(), QString());
    if (!file)
        return;
    const QString path = Migration_Module::GetFolderPath(*file);
    // The size is asked of the file system, so a file over the limit is never read into memory.
    if (QFileInfo(path).size() > MAX_COLLECTION_FILE) {
        Dialogs::MsgBox(QStringLiteral("The file is too large to be a bank collection file: nothing was loaded."));
        return;
    }
    // This only parses into a separate object. The collection in use stays untouched until
    // takeCollection, so each return before that leaves it as it was.
    std::optional<Collection> read = readCollection(FileH::Load_Binary_File(path));
    if (!read) {
        Dialogs::MsgBox(QStringLiteral("Not a bank collection file."));
        return;
    }
    // What is left of a file cut short replaces the collection only when the
    // user agrees, told what is lost.
    if (read->cut != Cut::None
        && Dialogs::MsgBox(cutText(QStringLiteral("The bank collection file"), read->cut, read->data.size(), false)
                               + (read->data.size() == 1 ? QStringLiteral("\n\nLoad this bank in place of the collection?")
                                                          : QStringLiteral("\n\nLoad these banks in place of the collection?")),
                           Dialogs::YesNo | Dialogs::IconExclamation)
               != Dialogs::Yes)
        return;
    takeCollection(std::move(*read));
    populate(LIST_BANK, LIST_PROG);
}

void PhantomClass::menu_EditNewCollection()
{
    BindHome();
    if (!ACTIVE)
        return;
    const int answer = Dialogs::MsgBox(QStringLiteral("Save Current Collection?"), Dialogs::YesNoCancel);
    if (answer == Dialogs::Cancel)
        return;
    // Yes followed by a save that wrote no file ends the command here, before anything is cleared;
    // only No discards the banks unsaved.
    if (answer == Dialogs::Yes && !File_Save_Set())
        return;
    DATA.clear();
    BANK_NAME.clear();
    uCount = -1;
    RowListView* banks = LIST_BANK;
    RowListView* programs = LIST_PROG;
    // With no lists bound, the new bank is added without being shown or opened; populate binds
    // both lists again and fills them once everything is reset.
    LIST_BANK = LIST_PROG = nullptr;
    EXE_AddInitializedBank();
    phan_BANK = phan_PROG = -1;
    // The old bank's rows go with their selection: populate would record the
    // selected row again and open the new bank on it, where a paste or an
    // initialize would then land.
    if (programs)
        programs->DeleteAllRows();
    populate(banks, programs);
}

void PhantomClass::menu_EditAddCurrentProgram()
{
    Transmit_Support::req_DUMP_toPHAN();
}

void PhantomClass::menu_EditAddIntializedbank()
{
    BindHome();
    if (ACTIVE)
        EXE_AddInitializedBank();
}

void PhantomClass::menu_EditClearBank()
{
    BindHome();
    if (!ACTIVE || !LIST_BANK)
        return;
    const long long bank = LIST_BANK->ListIndex();
    if (bank < 0 || bank > uCount || bank >= DATA.size())
        return;
    DATA.removeAt(bank);
    BANK_NAME.removeAt(bank);
    uCount = DATA.size() - 1;
    // The index is kept, so the bank that moves up takes the selection: of banks 0 to 4, removing
    // 2 records 2, which was bank 3, and uCount becomes 3. If the last bank was removed, the index
    // is gone and populate takes the first bank.
    phan_BANK = bank;
    populate(LIST_BANK, LIST_PROG);
}

void PhantomClass::menu_EditCopyX()
{
    EXE_CopyFromPhantom();
}

void PhantomClass::menu_EditPaste()
{
    EXE_PasteToPhantom();
}

void PhantomClass::menu_EditInitialize()
{
    EXE_InitializePhantom();
}

void PhantomClass::menu_EditRename()
{
    EXE_ChangeName();
}
