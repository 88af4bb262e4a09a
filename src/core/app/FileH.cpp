/*
 * Runs stand-alone open and save dialogs and moves whole files between disk and memory through
 * WholeFile. A save goes through File_Save_As: Dialog_Save yields the picked name, SavePath
 * settles the final path and Save_a_File writes the bytes. A cancel or a refused replacement ends
 * that chain with nothing written and no failure message.
 */
#include "core/app/FileH.h"

#include "core/app/Migration_Module.h"
#include "core/app/new_sup_module.h"
#include "platform/Dialogs.h"

namespace FileH {

std::optional<QFileInfo> Dialog_Load(const QString& title, const QString& filter, const QString& name)
{
    const QString path = Dialogs::backend().openFile(title, filter, name);
    if (path.isEmpty())
        return std::nullopt;
    return QFileInfo(path);
}

std::optional<QFileInfo> Dialog_Save(const QString& title, const QString& filter, const QString& name)
{
    const QString path = Dialogs::backend().saveFile(title, filter, new_sup_module::checkFileName(name));
    if (path.isEmpty())
        return std::nullopt;
    return QFileInfo(path);
}

std::optional<QString> SavePath(const QFileInfo& chosen, const MH_FileTypes::FileType& type)
{
    QString path = Migration_Module::GetFolderPath(chosen);
    const QStringList extensions = type.extensionList();
    // Only a name the type does not offer is completed; an empty path or a type without extensions
    // passes through unchanged.
    if (path.isEmpty() || extensions.isEmpty() || type.offers(QFileInfo(path).fileName()))
        return path;
    // The extension is added, not swapped: with .m_b as the first one, a refused "notes.txt"
    // becomes "notes.txt.m_b".
    path += extensions.first();
    const QFileInfo completed(path);
    // exists() follows a link and is false when its target is gone, so isSymLink() is needed to
    // notice a dangling link under that name.
    if (completed.exists() || completed.isSymLink()) {
        const int answer = Dialogs::MsgBox(QStringLiteral("\"") + completed.fileName()
                                               + QStringLiteral("\" already exists. Do you want to replace it?"),
                                           Dialogs::YesNo | Dialogs::IconExclamation);
        if (answer != Dialogs::Yes)
            return std::nullopt;
    }
    return path;
}

bool File_Save_As(const QByteArray& data, const QString& title, const MH_FileTypes::FileType& type,
                  const QString& name, const QString& what)
{
    const std::optional<QFileInfo> item = Dialog_Save(title, type.filter(), name);
    if (!item)
        return false;
    const std::optional<QString> path = SavePath(*item, type);
    if (!path)
        return false;
    if (!Save_a_File(*path, data)) {
        Migration_Module::FileNotWritten(what, *path);
        return false;
    }
    return true;
}

QByteArray Load_Binary_File(const QString& path, WholeFile::Status* status)
{
    WholeFile::ReadResult r = WholeFile::read(path);
    if (status)
        *status = r.status;
    return r.data;
}

bool Save_a_File(const QString& path, const QByteArray& data)
{
    return WholeFile::write(path, data);
}

} // namespace FileH
