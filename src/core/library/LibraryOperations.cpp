/*
 * Carries the user's record commands to the library held by PLIB. An adding operation copies
 * blocks from bank memory, the copy buffer or given programs through fileCopy, and raises the
 * notice once after its loop, not once for each record. Questions are asked before the first
 * change, so a cancel leaves the library as it was. File contents go on to LibraryFiling and bank
 * writes to Library_Class, which does the range checks and builds the question.
 */
#include "core/library/LibraryOperations.h"

#include "core/app/MH_FileTypes.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryNotice.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

#include <QStringList>

namespace LibraryOperations {

namespace {

// A plain pointer that owns nothing, fetched again by each operation; it is null while PLIB is
// empty, so callers test it before use.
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
    // AddItem writes the category into the array it is given. This copy takes that write, and
    // since QByteArray shares its bytes until one side changes, the caller's block keeps its own
    // category byte.
    QByteArray copy = block;
    lib.AddItem(copy, category);
}

// A copy of the block of a bank-memory program; empty when there is none.
QByteArray bankBlock(long long bank, long long program)
{
    // The ranges are tested before the casts to size_t below, which would turn -1 into a huge
    // index.
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return QByteArray();
    const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
    // An empty slot gives an empty array, which the callers' test against ItemSize then skips.
    return entry ? entry->GetData() : QByteArray();
}

// Read as unsigned, so a byte of 200 gives 200 and not -56; fileCopy then files such a block under
// the first category. The block must reach past byte 117, which is why callers check its size
// first.
long long ownCategory(const QByteArray& block)
{
    return (unsigned char)block[MH_Program::CATEGORY_OFFSET];
}

QString loadTitle()
{
    return QStringLiteral("Load ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Programs");
}

} // namespace

// Only builds the text; asking is left to the code that gets it. Slots 5 to 7 take the range form,
// which names no program, while 5 to 5 looks up what the slot holds now.
WriteQuestion WriteQuestionFor(long long bank, long long first, long long last)
{
    if (last != first)
        return {QStringLiteral("Write/Replace Programs: "),
                Module_GenSupport::FormatPrg(bank, first) + QStringLiteral("  . . . ")
                    + Module_GenSupport::FormatPrg(bank, last) + QStringLiteral(" in the Bank?")};
    // Stays empty for a place outside bank memory and for an empty slot; the question then names
    // the slot alone.
    QString name;
    if (bank >= 0 && bank < Declaration_Module::BANK_SLOTS && first >= 0
        && first < Declaration_Module::PROGRAMS_PER_BANK)
        if (const ProgramRef& there = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(first)])
            name = QString::fromLatin1(there->trimName());
    return {QStringLiteral("Write/Replace Program: "),
            Module_GenSupport::FormatPrg(bank, first) + QLatin1Char(' ') + name + QStringLiteral(" in the Bank?")};
}

// ---- What the list shows ---------------------------------------------------------

QString CategorySizeText(long long category)
{
    // A missing library and an empty category both count as 0 and so both show "-".
    const long long size = library() ? library()->getCatSize(category) : 0;
    return size == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(size);
}

QString RecordLabel(long long category, long long item)
{
    // get_Name can write to the stored record, because it blanks low bytes in the name, so making
    // a label is not a pure read. A missing record gives no name, and the label is then only its
    // number.
    const QByteArray name = library() ? library()->get_Name(category, item) : QByteArray();
    return QString::number(item + 1) + QStringLiteral("  ") + QString::fromLatin1(name);
}

// Follows the order of the list and does not sort it: items 7, 1, 4 give the labels numbered 8 and
// 5.
QString RangeLabel(long long category, const QList<long long>& items)
{
    if (items.isEmpty())
        return QString();
    QString range = RecordLabel(category, items.front());
    if (items.size() > 1)
        range += QStringLiteral(" ... ") + RecordLabel(category, items.back());
    return range;
}

// ---- Adding ------------------------------------------------------------------

void fun_Add_Program(const MH_Program::Block& block, long long category)
{
    LibraryFiling::Add_Program(block, category); // noticed there
}

void fun_Add_ProgramsFromBankToLIB(const QList<long long>& programs, long long bank, long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    for (const long long program : programs) {
        const QByteArray block = bankBlock(bank, program);
        if (block.size() != Library_Class::ItemSize)
            continue;
        // A negative category means sorting: -1 files each block by its own byte, while 40 is
        // passed on and fileCopy turns it into 0.
        fileCopy(*lib, block, category >= 0 ? category : ownCategory(block));
    }
    // Counts the programs asked for, not those filed, so one empty slot still makes the category
    // current. A negative category has no single target to show.
    if (programs.size() == 1 && category >= 0 && category < Library_Class::CATEGORY_COUNT)
        lib->SetCurrentCategory(category);
    LibraryNotice::Raise();
}

void Add_FromBankToLib(const QList<long long>& programs)
{
    if (programs.isEmpty())
        return;
    // One program needs no question: it goes by its own category straight through LibraryFiling,
    // in a newly made array and not the slot's own.
    if (programs.size() == 1) {
        const long long bank = Program_Module::Cur_SBn;
        if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS
            || programs[0] >= Declaration_Module::PROGRAMS_PER_BANK)
            return;
        const ProgramRef& program = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(programs[0])];
        if (program)
            fun_Add_Program(std::make_shared<QByteArray>(program->GetData()), program->Cat());
        return;
    }
    const int answer = Dialogs::MsgBox(QStringLiteral("Sort programs into corresponding library categories?"),
                                       Dialogs::YesNoCancel | Dialogs::IconQuestion);
    // Any answer other than Yes or No counts as a cancel.
    if (answer != Dialogs::Yes && answer != Dialogs::No)
        return;
    // -1 makes the callee sort by each program's own category; 0 puts them all under the first.
    fun_Add_ProgramsFromBankToLIB(programs, Program_Module::Cur_SBn, answer == Dialogs::Yes ? -1 : 0);
}

bool fun_Add_BankToLib()
{
    // Tested before the question, so that the user is not asked about filing into a library that
    // is not there.
    Library_Class* lib = library();
    if (!lib)
        return false;
    const int answer = Dialogs::MsgBox(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                       Dialogs::YesNoCancel | Dialogs::IconQuestion);
    if (answer != Dialogs::Yes && answer != Dialogs::No)
        return false;
    for (long long program = 0; program < Declaration_Module::PROGRAMS_PER_BANK; ++program) {
        const QByteArray block = bankBlock(Program_Module::Cur_SBn, program);
        // Empty slots give no bytes and are passed over, so a bank with 100 programs adds 100
        // records.
        if (block.size() == Library_Class::ItemSize)
            fileCopy(*lib, block, answer == Dialogs::Yes ? ownCategory(block) : 0);
    }
    LibraryNotice::Raise();
    return true;
}

void fun_Add_FromCopyToLib(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    // Entries can be null and are skipped; the rest go in by buffer order.
    for (const ProgramRef& entry : lib->COPY.Held())
        if (entry)
            fileCopy(*lib, entry->GetData(), category);
    LibraryNotice::Raise();
}

void PasteToCategory(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    // Copies go in; the buffer's programs keep their own categories.
    if (lib->COPY_COUNT == 1)
        lib->SetCurrentCategory(category);
    // The category is made current before this call, so the one notice raised in it covers both
    // the new records and the new category.
    fun_Add_FromCopyToLib(category);
}

void fun_Add_ProgramsToCat(const QList<ProgramRef>& programs, long long category)
{
    Library_Class* lib = library();
    if (!lib || programs.isEmpty())
        return;
    // Null programs are skipped, but a list holding nothing else still ends in a notice, because
    // only an empty list returns early.
    for (const ProgramRef& program : programs)
        if (program)
            fileCopy(*lib, program->GetData(), category);
    LibraryNotice::Raise();
}

// ---- Taking records ------------------------------------------------------------

void fun_CopyProgramsFromLib(long long category, const QList<long long>& rows)
{
    if (Library_Class* lib = library())
        lib->copy_Add_ProgramsFromLib(rows, category, true);
}

void fun_DeleteSelected(long long category, const QList<long long>& rows)
{
    Library_Class* lib = library();
    if (!lib || rows.isEmpty())
        return;
    lib->DeleteItemS(rows, category);
    LibraryNotice::Raise();
}

void ClearCategory(long long category)
{
    Library_Class* lib = library();
    if (!lib)
        return;
    lib->ClearCat(category);
    LibraryNotice::Raise();
}

void fun_MoveFromCurCatToOtherCat(long long category, const QList<long long>& rows, long long target)
{
    Library_Class* lib = library();
    if (!lib || target == category)
        return;
    // MoveItems returns how many records really moved. Two rows of which one has no record count
    // as one, and the target becomes current.
    if (lib->MoveItems(rows, category, target) == 1)
        lib->SetCurrentCategory(target);
    LibraryNotice::Raise();
}

void SelectCategory(long long category)
{
    Library_Class* lib = library();
    if (lib)
        lib->SetCurrentCategory(category);
    LibraryNotice::Raise();
}

void fun_New_Library()
{
    Library_Class* lib = library();
    // file_New_Library answers false after a cancel or a save that did not happen. The library is
    // untouched then, so no notice is due.
    if (lib && lib->file_New_Library())
        LibraryNotice::Raise();
}

// ---- Readers -------------------------------------------------------------------

bool Import_Data(const QByteArray& content)
{
    if (!LibraryFiling::Import_Data(content))
        return false;
    LibraryNotice::Raise();
    return true;
}

bool Load_LibraryPrg_As()
{
    Library_Class* lib = library();
    if (!lib)
        return false;
    const QByteArray content = lib->File_Load_As(loadTitle(), MH_FileTypes::ApplicationDsM_l().filter(), QString());
    if (content.isEmpty())
        return true; // cancelled, or a file that gives no bytes (told by File_Load_As)
    // Goes to the library reader alone, unlike Import_Data, which also takes banks, single
    // programs and collections.
    if (!LibraryFiling::Load_Library(content))
        return false;
    LibraryNotice::Raise();
    return true;
}

bool Load_LibraryPrg_Import_As()
{
    Library_Class* lib = library();
    if (!lib)
        return false;
    // Qt file dialogs separate their filters with ";;". The filter picked only narrows what the
    // dialog shows: the content alone is passed on, so it decides which reader takes the file.
    const QStringList filters{MH_FileTypes::ApplicationZorM_b().filter(), MH_FileTypes::ApplicationZorM_p().filter(),
                              MH_FileTypes::ApplicationDsM_l().filter(), MH_FileTypes::ApplicationZorSyx().filter()};
    const QByteArray content = lib->File_Load_As(loadTitle(), filters.join(QStringLiteral(";;")), QString());
    if (content.isEmpty())
        return true; // cancelled, or a file that gives no bytes (told by File_Load_As)
    return Import_Data(content);
}

void Drop_File_toLib(const QString& path)
{
    if (path.isEmpty())
        return;
    const QByteArray content = ZZZZZ::Open_File(path);
    // Anything shorter than one record is dropped without a message. The answer of Import_Data is
    // not used here, as its notice already tells the views.
    if (content.size() >= Library_Class::ItemSize)
        Import_Data(content);
}

// ---- Writing into the bank -------------------------------------------------------

void fun_WriteProgramsFromLib(long long bank, long long first, long long category, const QList<long long>& rows)
{
    // No notice follows, since the records are only read; the slot check, the cut at the bank's
    // end and the question are in WriteRecordsToBank.
    if (Library_Class* lib = library())
        lib->WriteRecordsToBank(bank, first, category, rows);
}

} // namespace LibraryOperations
