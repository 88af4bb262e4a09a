#include "core/library/Library_Class.h"

#include "core/app/FileH.h"
#include "core/app/MH_FileTypes.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/editor/ModPop.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryOperations.h"
#include "core/library/SnapshotAccess.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

#include <QScopeGuard>
#include <QStringDecoder>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QByteArray kStart = QByteArrayLiteral("Zuvov  Libr >");
const QByteArray kEnd = QByteArrayLiteral("< Zuvov  Libr");

// A smaller autosave cannot hold a library and is not read.
constexpr int kSmallestAutosave = 100;
constexpr int kTagSize = 10; // "CATEGORY" and two digits

// The headers are found by their text, so a name must never hold it: where
// a name holds "CATEGORY", the writer puts the byte FF after its C. No UTF-8
// text holds that byte, so the reader knows it for the writer's and takes it
// out again; files written before it came hold names as typed and read as
// they always did.
const QByteArray kTagWord = QByteArrayLiteral("CATEGORY");
const QByteArray kKeptTagWord = QByteArrayLiteral("C\xFF" "ATEGORY");

bool validUtf8(const QByteArray& bytes, QString* text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder(bytes);
    return !decoder.hasError();
}

QByteArray nameToBytes(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    return bytes.contains(kTagWord) ? bytes.replace(kTagWord, kKeptTagWord) : bytes;
}

// Category names are written as UTF-8; a name that is not valid UTF-8 (from
// a file made elsewhere) is taken byte for byte.
QString nameFromBytes(const QByteArray& bytes)
{
    QString text;
    if (bytes.contains(kKeptTagWord) && validUtf8(QByteArray(bytes).replace(kKeptTagWord, kTagWord), &text))
        return text;
    return validUtf8(bytes, &text) ? text : QString::fromLatin1(bytes);
}

QByteArray headerTag(long long category)
{
    return QByteArrayLiteral("CATEGORY") + QByteArray::number(category).rightJustified(2, '0');
}

// Where the end marker of the record region begins, or -1. A record can hold
// any bytes, its first ones those of the marker and of the first category
// header too; the writer puts the marker after the last whole record and
// follows it with the headers, so the last such place is the marker. A file
// without headers falls back to the first marker after whole records, and a
// file made otherwise to the marker's first occurrence.
qsizetype recordRegionEnd(const QByteArray& data, qsizetype regionStart)
{
    const QByteArray firstHeader = headerTag(0);
    qsizetype firstAtBoundary = -1;
    qsizetype followedByHeaders = -1;
    for (qsizetype at = regionStart; at + kEnd.size() <= data.size(); at += Library_Class::ItemSize) {
        const QByteArrayView here = QByteArrayView(data).sliced(at);
        if (!here.startsWith(kEnd))
            continue;
        if (firstAtBoundary < 0)
            firstAtBoundary = at;
        if (here.sliced(kEnd.size()).startsWith(firstHeader))
            followedByHeaders = at;
    }
    if (followedByHeaders >= 0)
        return followedByHeaders;
    if (firstAtBoundary >= 0)
        return firstAtBoundary;
    return data.indexOf(kEnd, std::max<qsizetype>(regionStart, 4));
}

// The names of the categories in a header region, found by walking the
// headers in order: each header is looked for after the one before, and its
// name runs to the next header found or to the end. A missing header or an
// empty name gives the default name.
struct HeaderNames {
    std::array<QString, Categories::COUNT> names;
    bool found = false;
};

HeaderNames readHeaders(const QByteArray& headers)
{
    std::array<qsizetype, Categories::COUNT> at;
    at.fill(-1);
    qsizetype cursor = 0;
    for (int n = 0; n < Categories::COUNT; ++n) {
        const qsizetype p = headers.indexOf(headerTag(n), cursor);
        if (p >= 0) {
            at[n] = p;
            cursor = p + kTagSize;
        }
    }
    HeaderNames out;
    qsizetype next = headers.size();
    for (int n = Categories::COUNT - 1; n >= 0; --n) {
        out.names[n] = Categories::DefaultName(n);
        if (at[n] < 0)
            continue;
        out.found = true;
        const qsizetype from = at[n] + kTagSize;
        if (next > from)
            out.names[n] = nameFromBytes(headers.mid(from, next - from));
        next = at[n];
    }
    return out;
}

QString autosavePath()
{
    return NewRejModule::PREFER_FOLDER() + Library_Class::AutosaveName();
}

} // namespace

Library_Class::Library_Class()
    : Library_Class(AutosaveLater{})
{
    ReadAutosave();
}

Library_Class::Library_Class(AutosaveLater)
    : autosaveWaits_(true)
{
    // A program's category is named as the library in use names it.
    Categories::InstallNames([](long long category) -> QString {
        return new_sup_module::PLIB ? new_sup_module::PLIB->Cat_Label[category] : Categories::DefaultName(category);
    });
    // The load dispatcher hands library files to the library's readers.
    ZOR_FileL_Module::InstallLibraryReader(&LibraryFiling::Load_Library);
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        DATAS[n] = QByteArray();
        Cat_Label[n] = Default_Category(n);
    }
}

void Library_Class::ReadAutosave()
{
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
    record[MH_Program::CATEGORY_OFFSET] = char(category);
    DATAS[category].append(record);
}

void Library_Class::DeleteItem(long long item, long long category)
{
    if (item >= 0 && item < getCatSize(category))
        DATAS[category].remove(item * ItemSize, ItemSize);
}

namespace {

// Which records of a category of count records the items name.
std::vector<bool> namedRecords(const QList<long long>& items, long long count)
{
    std::vector<bool> named(size_t(std::max(count, 0LL)), false);
    for (long long item : items)
        if (item >= 0 && item < count)
            named[size_t(item)] = true;
    return named;
}

} // namespace

QByteArray Library_Class::takeItems(const QList<long long>& items, long long category)
{
    const long long count = getCatSize(category);
    const std::vector<bool> named = namedRecords(items, count);
    const QByteArray& source = DATAS[category];
    QByteArray kept;
    QByteArray taken;
    for (long long r = 0; r < count; ++r)
        (named[size_t(r)] ? taken : kept).append(QByteArrayView(source).sliced(r * ItemSize, ItemSize));
    if (!taken.isEmpty())
        DATAS[category] = kept;
    return taken;
}

void Library_Class::DeleteItemS(const QList<long long>& items, long long category)
{
    takeItems(items, category);
}

long long Library_Class::MoveItems(const QList<long long>& items, long long category, long long target)
{
    if (!validCategory(category) || !validCategory(target) || target == category)
        return 0;
    QByteArray moving = takeItems(items, category);
    const long long moved = moving.size() / ItemSize;
    for (long long r = 0; r < moved; ++r)
        moving[r * ItemSize + MH_Program::CATEGORY_OFFSET] = char(target);
    DATAS[target].append(moving);
    return moved;
}

void Library_Class::ReplaceItem(long long category, long long item, const QByteArray& record)
{
    if (record.size() != ItemSize || item < 0 || item >= getCatSize(category))
        return;
    DATAS[category].replace(item * ItemSize, ItemSize, record);
}

void Library_Class::set_Name(long long category, long long item, const QString& name)
{
    if (item < 0 || item >= getCatSize(category))
        return;
    const QByteArray bytes = name.toLatin1().leftJustified(MH_Program::NAME_LENGTH, ' ', true);
    DATAS[category].replace(item * ItemSize + MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH, bytes);
}

void Library_Class::SEND_Item(long long item, long long category)
{
    const QByteArray record = getItem(item, category);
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
    return DATAS[category].mid(item * ItemSize, ItemSize);
}

QByteArray Library_Class::get_Name(long long category, long long item)
{
    if (item < 0 || item >= getCatSize(category))
        return QByteArray();
    QByteArray& block = DATAS[category];
    const qsizetype first = item * ItemSize + MH_Program::NAME_OFFSET;
    for (qsizetype at = first; at < first + MH_Program::NAME_LENGTH; ++at)
        if (quint8(block.at(at)) < 20)
            block[at] = ' ';
    return block.mid(first, MH_Program::NAME_LENGTH);
}

long long Library_Class::getCatSize(long long category) const
{
    if (!validCategory(category))
        return 0;
    return DATAS[category].size() / ItemSize;
}

void Library_Class::ClearCat(long long category)
{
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
    if (item < 0 || item >= getCatSize(category))
        return 0;
    return quint8(DATAS[category].at(item * ItemSize + MH_Program::CATEGORY_OFFSET));
}

// ---- Copy buffer -------------------------------------------------------------

void Library_Class::copy_Add_Programs(const QList<ProgramRef>& programs, bool clear)
{
    if (clear)
        COPY.Clear();
    for (const ProgramRef& program : programs)
        if (program)
            copy_Add_OneProgram(*program, false);
}

void Library_Class::copy_Add_ProgramsFromLib(const QList<long long>& items, long long category, bool clear)
{
    if (clear)
        COPY.Clear();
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

QString Library_Class::Copy_RangeString(bool all) const
{
    const QList<ProgramRef> held = COPY.Held();
    const qsizetype count = held.size();
    if (count < 1)
        return QString();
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
    const long long last = std::min(program + count - 1, Declaration_Module::PROGRAMS_PER_BANK - 1LL);
    const LibraryOperations::WriteQuestion question = LibraryOperations::WriteQuestionFor(bank, program, last);
    NewLibrary_Module1::EXE_PasteToProgramBank(bank, program, last, question.upper, question.lower);
    Bank_Module::Display_Banks();
}

void Library_Class::WriteRecordsToBank(long long bank, long long program, long long category,
                                       const QList<long long>& items)
{
    if (program < 0 || program >= Declaration_Module::PROGRAMS_PER_BANK || items.isEmpty())
        return;
    const long long last =
        std::min<long long>(program + items.size() - 1, Declaration_Module::PROGRAMS_PER_BANK - 1);
    const LibraryOperations::WriteQuestion question = LibraryOperations::WriteQuestionFor(bank, program, last);
    NewLibrary_Module1::EXE_WriteProgramsFromLib(bank, program, last, category, question.upper, question.lower, items);
}

void Library_Class::copy_PasteToEdit()
{
    if (COPY_COUNT < 1 || COPY.isEmpty() || !COPY.first())
        return;
    ZZZZZ::Send_Edit_Program(*COPY.first(), true);
}

// ---- Library file ------------------------------------------------------------

QByteArray Library_Class::cat_FormatHeader(long long category) const
{
    const QString name = category >= 0 && category < qsizetype(Cat_Label.size()) ? Cat_Label[category] : QString();
    return headerTag(category) + nameToBytes(name);
}

QByteArray Library_Class::cat_getCategories() const
{
    QByteArray out;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        out += cat_FormatHeader(n);
    return out;
}

QByteArray Library_Class::file_Collect() const
{
    QByteArray out = kStart;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        out += DATAS[n];
    out += kEnd;
    out += cat_getCategories();
    return out;
}

QByteArray Library_Class::GET_DATA_FROM_BLOCK(const QByteArray& startMarker, const QByteArray& endMarker,
                                              const QByteArray& data) const
{
    const qsizetype s = data.indexOf(startMarker);
    const qsizetype e = data.indexOf(endMarker, 4);
    if (s < 0 || e <= s)
        return QByteArray();
    const qsizetype from = s + startMarker.size();
    return e > from ? data.mid(from, e - from) : QByteArray();
}

QString Library_Class::get_CategoryName(long long category) const
{
    if (!validCategory(category))
        return Default_Category(category);
    return readHeaders(CAT_DATA).names[category];
}

bool Library_Class::file_Load(const QByteArray& content)
{
    DATA_FILE = content;
    // The records and names are copied out of the file while it loads; kept
    // beside them afterwards, the file (or a .syx tried first as a library)
    // would double what the library costs.
    const auto release = qScopeGuard([this] { DATA_FILE = QByteArray(); });
    if (file_Load_Data()) {
        // The headers of a file cut short are lost with its end: the names
        // stay as they are.
        if (cut_ == Cut::None)
            file_Load_LibCaps();
        else
            CAT_DATA.clear();
        return true;
    }
    // A library written without records still carries its names; anything
    // else between the markers is not a library this writer made.
    const qsizetype start = DATA_FILE.indexOf(kStart);
    if (start < 0)
        return false;
    const qsizetype from = start + kStart.size();
    return recordRegionEnd(DATA_FILE, from) == from && file_Load_LibCaps();
}

bool Library_Class::file_Load_Data()
{
    cut_ = Cut::None;
    const qsizetype start = DATA_FILE.indexOf(kStart);
    if (start < 0)
        return false;
    const qsizetype from = start + kStart.size();
    qsizetype end = recordRegionEnd(DATA_FILE, from);
    if (end < 0) {
        // No end marker: a file cut short. The whole records before the cut
        // are read; what follows them tells where the cut fell.
        const qsizetype whole = (DATA_FILE.size() - from) / ItemSize;
        if (whole < 1)
            return false;
        end = from + whole * ItemSize;
        const QByteArrayView rest = QByteArrayView(DATA_FILE).sliced(end);
        cut_ = rest.isEmpty() ? Cut::Boundary : kEnd.startsWith(rest) ? Cut::Marker : Cut::Record;
        cutRecords_ = whole;
    }
    if (end < from || end - from < ItemSize)
        return false;
    const qsizetype count = (end - from) / ItemSize;
    // A record filed outside the library's categories is kept, as not assigned.
    const auto categoryAt = [&](qsizetype r) {
        const long long category = quint8(DATA_FILE.at(from + r * ItemSize + MH_Program::CATEGORY_OFFSET));
        return validCategory(category) ? category : 0;
    };
    // Each category grows to its final size at once: grown record by record it
    // would keep up to as much again in spare room for the whole run.
    std::array<qsizetype, CATEGORY_COUNT> added{};
    for (qsizetype r = 0; r < count; ++r)
        ++added[size_t(categoryAt(r))];
    for (int c = 0; c < CATEGORY_COUNT; ++c)
        if (added[size_t(c)] > 0)
            DATAS[size_t(c)].reserve(DATAS[size_t(c)].size() + added[size_t(c)] * ItemSize);
    for (qsizetype r = 0; r < count; ++r) {
        QByteArray record = DATA_FILE.mid(from + r * ItemSize, ItemSize);
        AddItem(record, categoryAt(r));
    }
    return true;
}

QString Library_Class::CutShortText() const
{
    if (cut_ == Cut::None)
        return QString();
    QString text = QStringLiteral("The program library file is cut short: ");
    text += cutRecords_ == 1 ? QStringLiteral("the one whole program before the cut was loaded; ")
                             : QStringLiteral("the %1 whole programs before the cut were loaded; ").arg(cutRecords_);
    switch (cut_) {
    case Cut::Record:
        return text + QStringLiteral("the program the cut runs through, any after it and the category names are lost.");
    case Cut::Boundary:
        return text + QStringLiteral("any programs after ") + (cutRecords_ == 1 ? QStringLiteral("it") : QStringLiteral("them"))
               + QStringLiteral(" and the category names are lost.");
    default:
        return text + QStringLiteral("only the category names are lost.");
    }
}

bool Library_Class::file_Load_LibCaps()
{
    // The names follow the records; a program name that happens to read like a
    // header is not taken for one.
    const qsizetype start = DATA_FILE.indexOf(kStart);
    const qsizetype end = recordRegionEnd(DATA_FILE, start + kStart.size());
    CAT_DATA = end < 0 ? QByteArray() : DATA_FILE.mid(end + kEnd.size());
    const HeaderNames headers = readHeaders(CAT_DATA);
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        Cat_Label[n] = headers.names[n];
    return headers.found;
}

bool Library_Class::file_Save_Library_As(const QString& suggestedName)
{
    if (!hasData()) {
        Dialogs::MsgBox(QStringLiteral("Nothing to save."));
        return false;
    }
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
    SetCurrentCategory(0);
    ClearAll();
    return true;
}

QByteArray Library_Class::File_Load_As(const QString& title, const QString& filter, const QString& suggestedName)
{
    const std::optional<QFileInfo> item = FileH::Dialog_Load(title, filter, suggestedName);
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
    if (content.size() < ItemSize)
        return false;
    return file_Load(content);
}

// ---- Autosave ----------------------------------------------------------------

void Library_Class::PreLoad_Lib()
{
    WholeFile::Status status = WholeFile::Status::Missing;
    const QByteArray content = NewRejModule::Load_PREFER(AutosaveName(), &status);
    // A file that is there but holds no library, or only the part before a
    // cut, is kept for the user to recover, not lost under this run's library.
    const qsizetype start = content.indexOf(kStart);
    const bool holdsLibrary = start >= 0 && recordRegionEnd(content, start + kStart.size()) >= 0;
    if (status != WholeFile::Status::Unreadable && !holdsLibrary && !content.isEmpty() && file_Load(content)) {
        keepAutosave_ = true;
        NewRejModule::TellUnreadable(CutShortText(), QStringLiteral("the library is next saved"), autosavePath());
        return;
    }
    if (status == WholeFile::Status::Unreadable || (!content.isEmpty() && !holdsLibrary)) {
        keepAutosave_ = true;
        NewRejModule::TellUnreadable(QStringLiteral("The program library file could not be read, so the library starts empty."),
                                     QStringLiteral("the library is next saved"), autosavePath());
        return;
    }
    if (content.size() >= kSmallestAutosave)
        file_Load(content);
}

void Library_Class::PreSave_Lib()
{
    ReadAutosave();
    const QString what = QStringLiteral("program library");
    if (!NewRejModule::ReadyToReplace(keepAutosave_, what, autosavePath()))
        return;
    if (!NewRejModule::Save_PREFER(AutosaveName(), file_Collect()))
        Migration_Module::FileNotWritten(what, autosavePath());
}
