#include "core/app/FileH.h"

#include "core/app/Migration_Module.h"
#include "core/library/new_sup_module.h"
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

bool File_Save_As(const QByteArray& data, const QString& title, const QString& filter, const QString& name)
{
    const std::optional<QFileInfo> item = Dialog_Save(title, filter, name);
    if (!item)
        return false;
    return Save_a_File(Migration_Module::GetFolderPath(*item), data);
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
