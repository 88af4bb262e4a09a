/*
 * Keeps the program library as one byte array per category, with whole records back to back, so
 * record n starts at n * ItemSize and the array's length gives the count. Loading runs from
 * LibraryFile::Read through loadReading into DATAS and Cat_Label, and saving gathers both again in
 * fileContent. The autosave is read at most once, and before a save replaces it. The copy buffer
 * holds separate program objects, so it does not follow later changes to the records. Telling the
 * views about a change is left to the callers.
 */
#include "core/library/Library_Class.h"

#include "core/app/FileH.h"
#include "core/app/MH_FileTypes.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/editor/ModPop.h"
#include "core/library/BankAccess.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryOperations.h"
#include "core/library/SnapshotAccess.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/Dialogs.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A smaller autosave cannot hold a library and is not read.
constexpr int kSmallestAutosave = 100;

QString autosavePath()
{
    return NewRejModule::PREFER_FOLDER() + Library_Class::AutosaveName();
}

} // namespace

// Runs the other constructor first, so the categories have their default names before the autosave
// is read over them.
Library_Class::Library_Class()
    : Library_Class(AutosaveLater{})
{
    ReadAutosave();
}

// Leaves the autosave unread until ReadAutosave is called, which PreSave_Lib does at the latest.
Library_Class::Library_Class(AutosaveLater)
    : autosaveWaits_(true)
{
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        DATAS[n] = QByteArray();
        Cat_Label[n] = Default_Category(n);
    }
}

void Library_Class::ReadAutosave()
{
    // The flag is cleared before the load begins. A second call, even one made while the first is
    // still loading, then does nothing; loading twice would append the same records again.
    if (!std::exchange(autosaveWaits_, false))
        return;
    PreLoad_Lib();
}

QString Library_Class::Default_Category(long long category)
{
    return Categories::DefaultName(category);
}

// ---- Records ---------------------------------------------------------------

void Library_Class::AddItem(QByteArray& record, long long category)
{
    // Anything but a whole record would shift every record after it.
    if (!validCategory(category) || record.size() != ItemSize)
        return;
    // Written into the caller's array, which therefore carries the new category afterwards.
    // Callers that must keep their bytes pass a copy.
    record[MH_Program::CATEGORY_OFFSET] = char(category);
    DATAS[category].append(record);
}

void Library_Class::DeleteItem(long long item, long long category)
{
    // With 256-byte records, item 2 takes out bytes 512 to 767, and the records behind it move
    // down by one index.
    if (item >= 0 && item < getCatSize(category))
        DATAS[category].remove(item * ItemSize, ItemSize);
}

namespace {

// Which records of a category of count records the items name.
std::vector<bool> namedRecords(const QList<long long>& items, long long count)
{
    std::vector<bool> named(size_t(std::max(count, 0LL)), false);
    // An item named twice sets the same flag again and one out of range sets none, so a record is
    // taken at most once.
    for (long long item : items)
        if (item >= 0 && item < count)
            named[size_t(item)] = true;
    return named;
}

} // namespace

// Splits the category into taken and kept records in a single pass. Both keep the stored order,
// whatever the order of the items: items 2, 0, 2 of four records take 0 and 2 and keep 1 and 3.
QByteArray Library_Class::takeItems(const QList<long long>& items, long long category)
{
    const long long count = getCatSize(category);
    const std::vector<bool> named = namedRecords(items, count);
    const QByteArray& source = DATAS[category];
    QByteArray kept;
    QByteArray taken;
    for (long long r = 0; r < count; ++r)
        (named[size_t(r)] ? taken : kept).append(QByteArrayView(source).sliced(r * ItemSize, ItemSize));
    // When no item named a record, the category's array is left as it is.
    if (!taken.isEmpty())
        DATAS[category] = kept;
    return taken;
}

void Library_Class::DeleteItemS(const QList<long long>& items, long long category)
{
    // The taken bytes are dropped. All items are matched against the positions before the
    // deletion; removing records 1 and 3 one after the other would go wrong, because record 3
    // becomes record 2 once record 1 is gone.
    takeItems(items, category);
}

long long Library_Class::MoveItems(const QList<long long>& items, long long category, long long target)
{
    // Checked before anything is taken, because records taken for an invalid target would have
    // nowhere to go. Moving within one category is refused and counts as 0.
    if (!validCategory(category) || !validCategory(target) || target == category)
        return 0;
    QByteArray moving = takeItems(items, category);
    const long long moved = moving.size() / ItemSize;
    // The category byte must name the category a record lies in. For r = 1 it sits at 256 + 117 =
    // 373 of the moving bytes.
    for (long long r = 0; r < moved; ++r)
        moving[r * ItemSize + MH_Program::CATEGORY_OFFSET] = char(target);
    DATAS[target].append(moving);
    return moved;
}

void Library_Class::ReplaceItem(long long category, long long item, const QByteArray& record)
{
    if (record.size() != ItemSize || item < 0 || item >= getCatSize(category))
        return;
    // Old and new record have the same length, so the records behind stay where they are. The
    // bytes go in as given, category byte included.
    DATAS[category].replace(item * ItemSize, ItemSize, record);
}

void Library_Class::set_Name(long long category, long long item, const QString& name)
{
    if (item < 0 || item >= getCatSize(category))
        return;
    // The true also cuts long names, so the result is exactly NAME_LENGTH bytes: a name of 3
    // characters gains 13 blanks and one of 20 loses 4. Any other length would shift every byte
    // behind it.
    const QByteArray bytes = name.toLatin1().leftJustified(MH_Program::NAME_LENGTH, ' ', true);
    DATAS[category].replace(item * ItemSize + MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH, bytes);
}

void Library_Class::SEND_Item(long long item, long long category)
{
    const QByteArray record = getItem(item, category);
    // getItem gives no bytes for a missing record, and nothing is sent then.
    if (record.size() != ItemSize)
        return;
    MH_Program program;
    program.SetData(record);
    ZZZZZ::Send_Edit_Program(program, true);
}

bool Library_Class::getPar_Arp(long long category, long long item) const
{
    if (item < 0 || item >= getCatSize(category))
        return false;
    // Compared as unsigned, so that a byte above 127 also counts as on where char is signed.
    return quint8(DATAS[category].at(item * ItemSize + MH_Program::ArpOffset())) > 0;
}

bool Library_Class::getPar_Uni(long long, long long) const
{
    return false;
}

long long Library_Class::pop_Category() const
{
    return ModPop::SetCategory();
}

QByteArray Library_Class::getItem(long long item, long long category) const
{
    if (item < 0 || item >= getCatSize(category))
        return QByteArray();
    // A copy, so changing the result does not reach the library.
    return DATAS[category].mid(item * ItemSize, ItemSize);
}

QByteArray Library_Class::get_Name(long long category, long long item)
{
    if (item < 0 || item >= getCatSize(category))
        return QByteArray();
    // A reference, so the blanks below are written into the stored record and not only into the
    // returned name.
    QByteArray& block = DATAS[category];
    const qsizetype first = item * ItemSize + MH_Program::NAME_OFFSET;
    // Bytes 0 to 19 become blanks, while 20 and above stay. A write happens only where one is
    // found, so a name without such bytes leaves the array untouched.
    for (qsizetype at = first; at < first + MH_Program::NAME_LENGTH; ++at)
        if (quint8(block.at(at)) < 20)
            block[at] = ' ';
    return block.mid(first, MH_Program::NAME_LENGTH);
}

// The other methods rely on this for their range tests: a category outside the library has 0
// records, so no item passes "item < getCatSize(category)" and DATAS is not indexed with it.
long long Library_Class::getCatSize(long long category) const
{
    if (!validCategory(category))
        return 0;
    return DATAS[category].size() / ItemSize;
}

void Library_Class::ClearCat(long long category)
{
    // Only the records go; the category's label stays.
    if (validCategory(category))
        DATAS[category] = QByteArray();
}

void Library_Class::ClearAll()
{
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        ClearCat(n);
}

bool Library_Class::hasData() const
{
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        if (getCatSize(n) > 0)
            return true;
    return false;
}

long long Library_Class::get_Cat(long long category, long long item) const
{
    // A missing record answers 0, which is also the number of the first category, so callers that
    // must tell them apart check the item first.
    if (item < 0 || item >= getCatSize(category))
        return 0;
    return quint8(DATAS[category].at(item * ItemSize + MH_Program::CATEGORY_OFFSET));
}

// ---- Copy buffer -------------------------------------------------------------

void Library_Class::copy_Add_Programs(const QList<ProgramRef>& programs, bool clear)
{
    if (clear)
        COPY.Clear();
    // The buffer is cleared once above, and each program is then added with false; with true, each
    // one would push out the one before it.
    for (const ProgramRef& program : programs)
        if (program)
            copy_Add_OneProgram(*program, false);
}

void Library_Class::copy_Add_ProgramsFromLib(const QList<long long>& items, long long category, bool clear)
{
    if (clear)
        COPY.Clear();
    // Entries follow the order of the items, and an item named twice gives two entries, unlike in
    // takeItems.
    for (long long item : items) {
        const QByteArray record = getItem(item, category);
        if (record.size() != ItemSize)
            continue;
        auto entry = std::make_shared<MH_Program>();
        entry->SetData(record);
        COPY.Append(std::move(entry));
    }
}

void Library_Class::copy_Add_OneProgram(const MH_Program& program, bool clear)
{
    if (clear)
        COPY.Clear();
    // A copy: renaming or editing the source later leaves the entry as copied.
    auto entry = std::make_shared<MH_Program>();
    entry->CopyFrom(program);
    COPY.Append(std::move(entry));
}

void Library_Class::copy_Add_ProgramsFromSnap(const QList<long long>& selectedRows)
{
    COPY.Clear();
    // Works on a copy because the caller's list is const. Sorting must come before unique, which
    // removes only equal neighbours: 5, 2, 5 becomes 2, 5, 5 and then 2, 5.
    QList<long long> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (long long row : rows)
        if (const ProgramRef snapshot = SnapshotAccess::At(row))
            copy_Add_OneProgram(*snapshot, false);
}

void Library_Class::copy_PasteToSnaps()
{
    for (const ProgramRef& entry : COPY.Held())
        if (entry)
            SnapshotAccess::Add(*entry);
}

// Gives the first name alone for one entry or when all is false, "A and B" for two, and "A ... D"
// for more, where the names between are left out. An empty buffer gives an empty string.
QString Library_Class::Copy_RangeString(bool all) const
{
    const QList<ProgramRef> held = COPY.Held();
    const qsizetype count = held.size();
    if (count < 1)
        return QString();
    // A null entry gives an empty name, so the joining words can stand without one.
    const auto name = [&held](qsizetype k) {
        return held[k] ? QString::fromLatin1(held[k]->trimName()) : QString();
    };
    if (!all || count == 1)
        return name(0);
    if (count == 2)
        return name(0) + QStringLiteral(" and ") + name(1);
    return name(0) + QStringLiteral(" ... ") + name(count - 1);
}

void Library_Class::copy_Add_EditProgram()
{
    Transmit_Support::req_DUMP_toCOPY();
}

void Library_Class::copy_PasteToBank(long long bank, long long program)
{
    const long long count = COPY.Held().size();
    if (program < 0 || count < 1 || program >= Declaration_Module::PROGRAMS_PER_BANK || bank < 0
        || bank >= Declaration_Module::BANK_SLOTS)
        return;
    // Cuts the range at the bank's end: 6 entries from slot 125 would reach 130, so last becomes
    // 127 and three slots are named.
    const long long last = std::min(program + count - 1, Declaration_Module::PROGRAMS_PER_BANK - 1LL);
    const LibraryOperations::WriteQuestion question = LibraryOperations::WriteQuestionFor(bank, program, last);
    BankAccess::EXE_PasteToProgramBank(bank, program, last, question.upper, question.lower);
    // Runs whatever became of the question, as the paste gives nothing back here.
    BankAccess::Display_Banks();
}

void Library_Class::WriteRecordsToBank(long long bank, long long program, long long category,
                                       const QList<long long>& items)
{
    if (program < 0 || program >= Declaration_Module::PROGRAMS_PER_BANK || items.isEmpty())
        return;
    // The end is reckoned from the number of items, including those without a record. The type is
    // spelled out because std::min needs both arguments to be of one type.
    const long long last =
        std::min<long long>(program + items.size() - 1, Declaration_Module::PROGRAMS_PER_BANK - 1);
    const LibraryOperations::WriteQuestion question = LibraryOperations::WriteQuestionFor(bank, program, last);
    BankAccess::EXE_WriteProgramsFromLib(bank, program, last, category, question.upper, question.lower, items);
}

void Library_Class::copy_PasteToEdit()
{
    // The last test is for the entry itself, since the buffer can hold a null one that would
    // otherwise be dereferenced below.
    if (COPY_COUNT < 1 || COPY.isEmpty() || !COPY.first())
        return;
    ZZZZZ::Send_Edit_Program(*COPY.first(), true);
}

// ---- Library file ------------------------------------------------------------

LibraryFile::Content Library_Class::fileContent() const
{
    // Copying the arrays here is cheap: Qt shares the bytes until one side changes, so the content
    // stays as collected even if the library is edited afterwards.
    LibraryFile::Content content;
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        content.records[n] = DATAS[n];
        content.names[n] = Cat_Label[n];
    }
    return content;
}

QByteArray Library_Class::cat_FormatHeader(long long category) const
{
    // A category without a label gets a header with an empty name.
    const QString name = category >= 0 && category < qsizetype(Cat_Label.size()) ? Cat_Label[category] : QString();
    return LibraryFile::Header(category, name);
}

QByteArray Library_Class::cat_getCategories() const
{
    LibraryFile::Names names;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        names[n] = Cat_Label[n];
    return LibraryFile::Headers(names);
}

QByteArray Library_Class::file_Collect() const
{
    return LibraryFile::Write(fileContent());
}

QByteArray Library_Class::GET_DATA_FROM_BLOCK(const QByteArray& startMarker, const QByteArray& endMarker,
                                              const QByteArray& data) const
{
    return LibraryFile::Between(startMarker, endMarker, data);
}

QString Library_Class::get_CategoryName(long long category) const
{
    if (!validCategory(category))
        return Default_Category(category);
    // Read from the header text kept by the last load, not from Cat_Label, and parsed again on
    // every call.
    return LibraryFile::NamesFromHeaders(CAT_DATA)[category];
}

bool Library_Class::file_Load(const QByteArray& content)
{
    DATA_FILE = content;
    // The records and names are copied out of the file while it loads; kept
    // beside them afterwards, the file (or a .syx tried first as a library)
    // would double what the library costs.
    const auto release = qScopeGuard([this] { DATA_FILE = QByteArray(); });
    // The reading is a temporary that lasts until loadReading returns; the guard empties DATA_FILE
    // only after that.
    return loadReading(LibraryFile::Read(DATA_FILE));
}

bool Library_Class::loadReading(const LibraryFile::Reading& read)
{
    // Stored before the outcome is known, because CutShortText builds its message from these two
    // after the load.
    cut_ = read.cut;
    cutRecords_ = read.records;
    if (file_Load_Data(read)) {
        // The headers of a file cut short are lost with its end: the names
        // stay as they are. A file damaged at its start still ends in them.
        if (read.cut == LibraryFile::Cut::None || read.cut == LibraryFile::Cut::Start)
            file_Load_LibCaps(read);
        else
            CAT_DATA.clear();
        return true;
    }
    // A library written without records still carries its names; anything
    // else between the markers is not a library this writer made.
    return read.recordless && file_Load_LibCaps(read);
}

// Adds to what is there and replaces nothing: a category of 3 records that meets 2 in the file
// ends with 5. Callers that want only the file's records must empty the library first. False means
// that the file had no record and nothing changed.
bool Library_Class::file_Load_Data(const LibraryFile::Reading& read)
{
    if (read.records < 1)
        return false;
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
        const QByteArray& records = read.content.records[c];
        if (records.isEmpty())
            continue;
        // Each category grows to its final size at once, and an empty one
        // takes the records as they were read.
        if (DATAS[c].isEmpty()) {
            DATAS[c] = records;
        } else {
            DATAS[c].reserve(DATAS[c].size() + records.size());
            DATAS[c].append(records);
        }
    }
    return true;
}

QString Library_Class::CutShortText() const
{
    return LibraryFile::CutShortText(cut_, cutRecords_);
}

bool Library_Class::file_Load_LibCaps(const LibraryFile::Reading& read)
{
    // The header text is kept beside the labels because get_CategoryName reads it. The labels are
    // set even when the answer is false.
    CAT_DATA = read.headerText;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        Cat_Label[n] = read.content.names[n];
    return read.headers;
}

bool Library_Class::file_Save_Library_As(const QString& suggestedName)
{
    if (!hasData()) {
        Dialogs::MsgBox(QStringLiteral("Nothing to save."));
        return false;
    }
    // The answer is that of File_Save_As, and file_New_Library relies on it before it throws the
    // records away.
    return FileH::File_Save_As(file_Collect(), QStringLiteral("Save ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Program Library"),
                               MH_FileTypes::ApplicationDsM_l(), suggestedName, QStringLiteral("program library"));
}

bool Library_Class::file_New_Library()
{
    if (hasData()) {
        const int answer = Dialogs::MsgBox(QStringLiteral("Would you like to save changes to the library?"),
                                           Dialogs::YesNoCancel | Dialogs::IconQuestion);
        if (answer != Dialogs::Yes && answer != Dialogs::No)
            return false;
        // A library the user wanted kept is not thrown away unsaved.
        if (answer == Dialogs::Yes && !file_Save_Library_As(QString()))
            return false;
    }
    // Reached with nothing to lose, after No, or after a completed save. ClearAll empties only the
    // records, so the category labels stay.
    SetCurrentCategory(0);
    ClearAll();
    return true;
}

QByteArray Library_Class::File_Load_As(const QString& title, const QString& filter, const QString& suggestedName)
{
    const std::optional<QFileInfo> item = FileH::Dialog_Load(title, filter, suggestedName);
    // A cancelled dialog gives no bytes and no message.
    if (!item)
        return QByteArray();
    const QString path = Migration_Module::GetFolderPath(*item);
    WholeFile::Status status = WholeFile::Status::Missing;
    const QByteArray content = FileH::Load_Binary_File(path, &status);
    // The callers take no bytes for a cancelled dialog, so a chosen file that
    // gives none is told here.
    if (status != WholeFile::Status::Ok)
        Dialogs::MsgBox(QStringLiteral("\"") + QFileInfo(path).fileName() + QStringLiteral("\" could not be read."),
                        Dialogs::IconExclamation);
    else if (content.isEmpty())
        Dialogs::MsgBox(QStringLiteral("The file is empty. Nothing was added to the library."));
    return content;
}

bool Library_Class::file_Load_Library_As()
{
    const QByteArray content =
        File_Load_As(QStringLiteral("Load ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Program Library"),
                     MH_FileTypes::ApplicationDsM_l().filter(), QString());
    // Too short for a single record, which also covers the cancelled dialog; both answer false and
    // leave the library alone.
    if (content.size() < ItemSize)
        return false;
    return file_Load(content);
}

// ---- Autosave ----------------------------------------------------------------

void Library_Class::PreLoad_Lib()
{
    WholeFile::Status status = WholeFile::Status::Missing;
    const QByteArray content = NewRejModule::Load_PREFER(AutosaveName(), &status);
    // Parsed once, and the tests below share this reading. Nothing enters the library until
    // loadReading is called.
    const LibraryFile::Reading read = LibraryFile::Read(content);
    // A file that is there but holds no library, or only the part before a
    // cut or after a damaged start, is kept for the user to recover, not lost
    // under this run's library.
    const bool holdsLibrary = read.marked;
    // loadReading stands last because it fills the library, so it runs only for a readable file
    // without the library's marks. This branch has to come before the next, which would tell the
    // user that the library starts empty although records were rescued.
    if (status != WholeFile::Status::Unreadable && !holdsLibrary && !content.isEmpty() && loadReading(read)) {
        // Remembered until PreSave_Lib, which hands it to ReadyToReplace before the file is
        // written over.
        keepAutosave_ = true;
        NewRejModule::TellUnreadable(CutShortText(), QStringLiteral("the library is next saved"), autosavePath());
        return;
    }
    // Also reached by an unmarked file from which loadReading took nothing.
    if (status == WholeFile::Status::Unreadable || (!content.isEmpty() && !holdsLibrary)) {
        keepAutosave_ = true;
        NewRejModule::TellUnreadable(QStringLiteral("The program library file could not be read, so the library starts empty."),
                                     QStringLiteral("the library is next saved"), autosavePath());
        return;
    }
    // What is left here is marked or empty. An empty autosave, such as a marked one of 60 bytes,
    // falls below the limit and leaves the default names and no records.
    if (content.size() >= kSmallestAutosave)
        loadReading(read);
}

void Library_Class::PreSave_Lib()
{
    // An autosave still waiting has to be read now. Otherwise the save below would replace the
    // stored library with one that had not taken its records in, and keepAutosave_ would not yet
    // be known.
    ReadAutosave();
    const QString what = QStringLiteral("program library");
    // When the old file is to be kept and is not ready to be replaced, nothing is written and it
    // stays as it is.
    if (!NewRejModule::ReadyToReplace(keepAutosave_, what, autosavePath()))
        return;
    if (!NewRejModule::Save_PREFER(AutosaveName(), file_Collect()))
        Migration_Module::FileNotWritten(what, autosavePath());
}
