/*
 * Routes a load or save by file kind through one dialog path that keeps its state in globals.
 * F_LOAD and ReadChosen call SetFileDial in mode 1, which leaves the file's bytes in FILEMANData;
 * F_LOAD then hands them to the library, bank or program code or to an installed hook. F_SAVE
 * works the other way round: it gathers the bytes first, puts them in FILEMANData and calls
 * SetFileDial in mode 2 to write them. g_busy spans each of these three calls, so one made while
 * another is running returns at once with nothing done.
 */
#include "core/app/Files_Module.h"

#include "core/app/Migration_Module.h"
#include "core/app/new_sup_module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "platform/Dialogs.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QHash>

namespace Files_Module {

QByteArray FILEMANData;
QString DefExt;

namespace {

// What SetFileDial needs to know about a kind. type points at an object that an MH_FileTypes
// function returns by reference, so a Kind does not own it.
struct Kind {
    const MH_FileTypes::FileType* type = nullptr;
    QString extension;
};

std::optional<Kind> kindOf(FileKind kind)
{
    using namespace MH_FileTypes;
    switch (kind) {
    case FileKind::MainSettings: return Kind{&ApplicationDsM_m(), QStringLiteral(".m_m")};
    case FileKind::AllBanks: return Kind{&ApplicationZuvovData(), QStringLiteral(".zuv")};
    case FileKind::SpareProgramBank:
    case FileKind::ProgramBank: return Kind{&ApplicationZorM_b(), QStringLiteral(".m_b")};
    case FileKind::ProgramLibrary: return Kind{&ApplicationDsM_l(), QStringLiteral(".m_l")};
    case FileKind::LibraryPrograms: return Kind{&ZuvovProgramsM_L(), QStringLiteral(".m_l")};
    case FileKind::SingleProgram: return Kind{&ApplicationZorM_p(), QStringLiteral(".m_p")};
    case FileKind::SequenceTemplates: return Kind{&ApplicationZorM_s(), QStringLiteral(".m_s")};
    case FileKind::SnapshotPrograms: return Kind{&ZuvovProgramsM_L(), QStringLiteral(".m_l")};
    case FileKind::SnapshotLibrary: return Kind{&ApplicationDsM_l(), QStringLiteral(".m_l")};
    case FileKind::RawSysex: return Kind{&ApplicationZorSyx(), QStringLiteral(".syx")};
    }
    // The switch has no default, which lets a compiler warn about an enumerator left out; a number
    // cast to FileKind that matches none ends here, and SetFileDial then returns false.
    return std::nullopt;
}

// One dispatcher call at a time: its dialogs run nested event loops in which a
// timer or MIDI input could ask for another load or save over the same globals.
bool g_busy = false;

// Clears g_busy on every way out of a dispatcher call, early returns included. The destructor does
// not restore an earlier value, so test g_busy before creating a guard: a nested one would reopen
// the dispatcher while the outer call still runs.
class BusyGuard {
public:
    BusyGuard() { g_busy = true; }
    ~BusyGuard() { g_busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

// The installed reader and writer of a kind, or none.
const std::function<void(const QByteArray&)>* reader(FileKind kind)
{
    switch (kind) {
    case FileKind::SequenceTemplates:
        return &Hooks().ReadSequenceTemplates;
    case FileKind::SnapshotPrograms:
        return &Hooks().ReadSnapshotPrograms;
    default:
        return nullptr;
    }
}

const std::function<QByteArray()>* writer(FileKind kind)
{
    switch (kind) {
    case FileKind::SequenceTemplates:
        return &Hooks().WriteSequenceTemplates;
    case FileKind::SnapshotLibrary:
        return &Hooks().WriteSnapshotLibrary;
    default:
        return nullptr;
    }
}

void read(FileKind kind, const QByteArray& data)
{
    // Both tests are needed: the pointer is null for a kind that has no hook, and the function it
    // points to is empty until one is installed.
    if (const auto* installed = reader(kind); installed && *installed)
        (*installed)(data);
}

// Empty bytes stand for "no writer" as well as for a writer with nothing to give; F_SAVE treats
// both as nothing to save.
QByteArray written(FileKind kind)
{
    const auto* installed = writer(kind);
    return installed && *installed ? (*installed)() : QByteArray();
}

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

bool CheckExtensions(const QString& ext)
{
    // Each entry is compared with the whole of ext, dot included, so "m_b" without its dot does
    // not match.
    static const char* const known[] = {".m_p", ".m_m", ".syx", ".m_l", ".m_s", ".zuv", ".m_b"};
    for (const char* k : known)
        if (ext.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QByteArray> Load_File(const QString& path)
{
    WholeFile::ReadResult r = WholeFile::read(path);
    if (r.status == WholeFile::Status::Unreadable)
        return std::nullopt;
    return r.data;
}

bool ShowMeOpen(long long mode, const MH_FileTypes::FileType* fileType, const QString& name)
{
    using ZOR_FileL_Module::FILEMANDialogTitle;
    using ZOR_FileL_Module::FILEMANFileName;
    if (!fileType)
        return false;
    if (mode == 1) {
        const QString chosen = Dialogs::backend().openFile(FILEMANDialogTitle, fileType->filter(), name);
        if (chosen.isEmpty())
            return false;
        FILEMANFileName = Migration_Module::GetFolderPath(QFileInfo(chosen));
        return true;
    }
    if (mode != 2)
        return false;
    const QString chosen = Dialogs::backend().saveFile(FILEMANDialogTitle, fileType->filter(),
                                                       new_sup_module::checkFileName(name));
    if (chosen.isEmpty())
        return false;
    FILEMANFileName = Migration_Module::GetFolderPath(QFileInfo(chosen));
    // The tail is as long as DefExt, and any of the seven known extensions is accepted, not just
    // the kind's own. With DefExt ".m_b", "Bank U1" has the tail "k U1" and becomes "Bank U1.m_b",
    // while "x.m_p" keeps its name. DefExt must therefore be set before this call.
    if (!CheckExtensions(FILEMANFileName.right(DefExt.size()))) {
        FILEMANFileName += DefExt;
        // The dialog confirmed another name: a file under the extended one
        // was never offered for replacing, so ask now.
        if (QFileInfo::exists(FILEMANFileName)) {
            const int answer = Dialogs::MsgBox(QStringLiteral("\"") + shownName(FILEMANFileName)
                                                   + QStringLiteral("\" already exists. Do you want to replace it?"),
                                               Dialogs::YesNo | Dialogs::IconExclamation);
            if (answer != Dialogs::Yes)
                return false;
        }
    }
    return true;
}

bool SetFileDial(FileKind kind, long long mode, const QString& name)
{
    using ZOR_FileL_Module::FILEMANDialogTitle;
    using ZOR_FileL_Module::FILEMANFileName;
    if (mode != 1 && mode != 2)
        return false;
    const std::optional<Kind> k = kindOf(kind);
    if (!k)
        return false;
    DefExt = k->extension;
    FILEMANFileName = name;
    if (mode == 1) {
        FILEMANDialogTitle = QStringLiteral("Load ") + k->type->Name;
        // Emptied before the dialog opens, so a cancel or a failed read cannot leave an earlier
        // file's bytes to be taken for this one's.
        FILEMANData = QByteArray();
        if (!ShowMeOpen(1, k->type, QString()))
            return false;
        const std::optional<QByteArray> data = Load_File(FILEMANFileName);
        if (!data) {
            Dialogs::MsgBox(QStringLiteral("\"") + shownName(FILEMANFileName)
                                + QStringLiteral("\" could not be read."),
                            Dialogs::IconExclamation);
            return false;
        }
        FILEMANData = *data;
        return true;
    }
    FILEMANDialogTitle = QStringLiteral("Save ") + k->type->Name + QStringLiteral(" As");
    if (!ShowMeOpen(2, k->type, name))
        return false;
    // Writes whatever FILEMANData holds, so a caller using mode 2 must fill it beforehand, as
    // F_SAVE does.
    if (!Migration_Module::Save_File(FILEMANFileName, FILEMANData)) {
        Dialogs::MsgBox(QStringLiteral("\"") + shownName(FILEMANFileName)
                            + QStringLiteral("\" could not be written."),
                        Dialogs::IconExclamation);
        return false;
    }
    return true;
}

void F_LOAD(FileKind kind, const QString& name, long long bank, long long)
{
    if (g_busy)
        return;
    BusyGuard guard;
    if (!SetFileDial(kind, 1, name))
        return;
    // A copy by value: the reader's bytes stay the same even if FILEMANData is assigned while it
    // runs.
    const QByteArray data = FILEMANData;
    // The library's and the snapshots' readers tell the user about a file
    // they cannot take, a short or empty one too.
    if (kind == FileKind::LibraryPrograms) {
        ZOR_FileL_Module::Load_ProgramLibrary(data);
        return;
    }
    // So does the bank loader: bank memory is touched only by a whole bank.
    if (kind == FileKind::ProgramBank) {
        ZOR_FileL_Module::Load_Program_Bank(data, bank);
        return;
    }
    if (kind == FileKind::SnapshotPrograms) {
        read(kind, data);
        return;
    }
    // Load All and Load Single Program tell a file they cannot take; the
    // memory and the edit buffer stay as they were.
    if (kind == FileKind::AllBanks || kind == FileKind::SingleProgram) {
        // The size test comes first, so fewer than 10 bytes never reach a loader. A 9-byte file
        // gets the message about the wrong kind of file, a 0-byte one the message about an empty
        // file.
        const bool loaded = data.size() >= 10
                            && (kind == FileKind::AllBanks ? ZOR_FileL_Module::Load_Zuvov_All(data)
                                                           : ZOR_FileL_Module::Filter_Program_Single(data));
        if (!loaded)
            Dialogs::MsgBox(data.isEmpty() ? QStringLiteral("The file is empty, so nothing was loaded from it.")
                            : kind == FileKind::AllBanks
                                ? QStringLiteral("This is not a whole all banks file, so nothing was loaded from it.")
                                : QStringLiteral("This is not a single program file, so nothing was loaded from it."),
                            Dialogs::IconExclamation);
        return;
    }
    // Of the kinds that get this far only SequenceTemplates has a reader here. For the others the
    // load ends with the bytes left in FILEMANData, where a RawSysex caller picks them up.
    if (data.size() < 10)
        return;
    switch (kind) {
    case FileKind::SequenceTemplates:
        read(kind, data);
        break;
    default:
        break;
    }
}

std::optional<QByteArray> ReadChosen(FileKind kind)
{
    if (g_busy)
        return std::nullopt;
    BusyGuard guard;
    if (!SetFileDial(kind, 1, QString()))
        return std::nullopt;
    return FILEMANData;
}

bool F_SAVE(FileKind kind, const QString& name, long long bank, const QByteArray& text)
{
    if (g_busy)
        return false;
    BusyGuard guard;
    ZOR_FileL_Module::FILEMANFileName.clear();
    QString suggested = name;
    QByteArray bytes;
    switch (kind) {
    case FileKind::AllBanks:
        bytes = ZOR_FileL_Module::Save_Zuvov_All_Banks();
        break;
    case FileKind::ProgramBank:
        // Banks count from 0 but are shown from 1, so bank 2 suggests "Bank U3". Outside 0 to 3
        // the caller's name stays as the suggestion.
        if (bank >= 0 && bank <= 3)
            suggested = QStringLiteral("Bank U") + QString::number(bank + 1);
        bytes = ZOR_FileL_Module::Save_Program_Bank(bank);
        break;
    case FileKind::ProgramLibrary:
        bytes = text.isEmpty() ? ZOR_FileL_Module::Save_Library() : text;
        break;
    case FileKind::SingleProgram:
        bytes = text;
        break;
    case FileKind::SequenceTemplates:
        bytes = written(kind);
        break;
    case FileKind::SnapshotLibrary:
        bytes = text.isEmpty() ? written(kind) : text;
        break;
    default:
        break;
    }
    // Stops before any dialog opens and leaves FILEMANData as it was.
    if (bytes.isEmpty())
        return false;
    FILEMANData = bytes;
    return SetFileDial(kind, 2, suggested);
}

Installed& Hooks()
{
    // Created at the first call and shared by reference from then on, so hooks can be installed
    // from any start-up code regardless of the order in which globals are initialised.
    static Installed installed;
    return installed;
}

void ResetForTest()
{
    g_busy = false;
}

} // namespace Files_Module
