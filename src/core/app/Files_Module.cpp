#include "core/app/Files_Module.h"

#include "core/app/Migration_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/library/new_sup_module.h"
#include "platform/Dialogs.h"
#include "platform/WholeFile.h"
#include "core/sequencer/Seq_Module.h"

#include <QFileInfo>

namespace Files_Module {

QByteArray FILEMANData;
QString DefExt;

namespace {

struct Kind {
    const MH_FileTypes::FileType* type = nullptr;
    QString extension;
};

std::optional<Kind> kindOf(long long kind)
{
    using namespace MH_FileTypes;
    switch (kind) {
    case 5: return Kind{&ApplicationDsM_m(), QStringLiteral(".m_m")};
    case 6: return Kind{&ApplicationZuvovData(), QStringLiteral(".zuv")};
    case 7:
    case 8: return Kind{&ApplicationZorM_b(), QStringLiteral(".m_b")};
    case 9: return Kind{&ApplicationDsM_l(), QStringLiteral(".m_l")};
    case 10: return Kind{&ZuvovProgramsM_L(), QStringLiteral(".m_l")};
    case 11: return Kind{&ApplicationZorM_p(), QStringLiteral(".m_p")};
    case 12: return Kind{&ApplicationZorM_s(), QStringLiteral(".m_s")};
    case 13: return Kind{&ZuvovProgramsM_L(), QStringLiteral(".m_l")};
    case 14: return Kind{&ApplicationDsM_l(), QStringLiteral(".m_l")};
    case 15: return Kind{&ApplicationZorSyx(), QStringLiteral(".syx")};
    default: return std::nullopt;
    }
}

// One dispatcher call at a time: its dialogs run nested event loops in which a
// timer or MIDI input could ask for another load or save over the same globals.
bool g_busy = false;

class BusyGuard {
public:
    BusyGuard() { g_busy = true; }
    ~BusyGuard() { g_busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

bool CheckExtensions(const QString& ext)
{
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

bool SetFileDial(long long kind, long long mode, const QString& name)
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
    if (!Migration_Module::Save_File(FILEMANFileName, FILEMANData)) {
        Dialogs::MsgBox(QStringLiteral("\"") + shownName(FILEMANFileName)
                            + QStringLiteral("\" could not be written."),
                        Dialogs::IconExclamation);
        return false;
    }
    return true;
}

void F_LOAD(long long kind, const QString& name, long long bank, long long)
{
    if (g_busy)
        return;
    BusyGuard guard;
    if (!SetFileDial(kind, 1, name))
        return;
    const QByteArray data = FILEMANData;
    if (data.size() < 10)
        return;
    switch (kind) {
    case 6:
        ZOR_FileL_Module::Load_Zuvov_All(data);
        break;
    case 8:
        ZOR_FileL_Module::Load_Program_Bank(data, bank);
        break;
    case 10:
        ZOR_FileL_Module::Load_ProgramLibrary(data);
        break;
    case 11:
        ZOR_FileL_Module::Filter_Program_Single(data);
        break;
    case 12:
        Seq_Module::Load_Sequence_Templates(data);
        break;
    case 13:
        ZOR_FileL_Module::Load_ProgramSnaps(data);
        break;
    default:
        break;
    }
}

void F_SAVE(long long kind, const QString& name, long long bank, const QByteArray& text)
{
    if (g_busy)
        return;
    BusyGuard guard;
    ZOR_FileL_Module::FILEMANFileName.clear();
    QString suggested = name;
    QByteArray bytes;
    switch (kind) {
    case 6:
        bytes = ZOR_FileL_Module::Save_Zuvov_All_Banks();
        break;
    case 8:
        if (bank >= 0 && bank <= 3)
            suggested = QStringLiteral("Bank U") + QString::number(bank + 1);
        bytes = ZOR_FileL_Module::Save_Program_Bank(bank);
        break;
    case 9:
        bytes = text.isEmpty() ? ZOR_FileL_Module::Save_Library() : text;
        break;
    case 11:
        bytes = text;
        break;
    case 12:
        bytes = ZOR_FileL_Module::Save_Sequence_Templates();
        break;
    case 14:
        bytes = text.isEmpty() ? ZOR_FileL_Module::Save_SnapPrg() : text;
        break;
    default:
        break;
    }
    if (bytes.isEmpty())
        return;
    FILEMANData = bytes;
    SetFileDial(kind, 2, suggested);
}

} // namespace Files_Module
