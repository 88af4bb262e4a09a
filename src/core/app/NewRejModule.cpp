#include "core/app/NewRejModule.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace NewRejModule {

namespace {

QString withSeparator(QString folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString homeOverride()
{
    const QByteArray home = qgetenv("ZUVOV_VARNEL_HOME");
    return home.isEmpty() ? QString() : withSeparator(QString::fromLocal8Bit(home));
}

QString userConfigFolder()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace

QString FILE_SEP()
{
    return QStringLiteral("/");
}

QString app_App_Path()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return home;
    const QString exeFolder = withSeparator(QCoreApplication::applicationDirPath());
    if (QFileInfo(exeFolder).isWritable())
        return exeFolder;
    // An installed copy: the settings live with the user instead.
    const QString fallback = userConfigFolder() + QStringLiteral("Zuvov Varnel/");
    QDir().mkpath(fallback);
    return fallback;
}

QString app_Pref_Path()
{
    const QString home = homeOverride();
    return home.isEmpty() ? userConfigFolder() : home;
}

QString PREFER_FOLDER()
{
    return app_Pref_Path() + App::PREF_FOLDER() + FILE_SEP();
}

bool Save_PREFER(const QString& name, const QByteArray& block)
{
    const QString folder = PREFER_FOLDER();
    if (!QDir().mkpath(folder))
        return false;
    return WholeFile::write(folder + name, block);
}

QByteArray Load_PREFER(const QString& name, WholeFile::Status* status)
{
    WholeFile::ReadResult r = WholeFile::read(PREFER_FOLDER() + name);
    if (status)
        *status = r.status;
    return r.data;
}

QString UnreadableKeepPath(const QString& path)
{
    const QString first = path + QStringLiteral(".unreadable");
    QString candidate = first;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = first + QLatin1Char('-') + QString::number(n);
    return candidate;
}

namespace {

// Folders are never moved: what stands in a file's place stays there.
bool folderInPlace(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

bool FolderInPlace(const QString& path)
{
    return folderInPlace(QFileInfo(path));
}

bool KeepUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (folderInPlace(info))
        return false;
    return QFile::rename(path, UnreadableKeepPath(path));
}

QString UnreadableNotice(const QString& instead, const QString& whenSaved, const QString& path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (folderInPlace(QFileInfo(path)))
        return instead + QStringLiteral("\n\nA folder stands in the file's place. It is left as it is, and nothing "
                                        "is saved there until it is moved away.\n\n")
               + shownPath;
    return instead + QStringLiteral("\n\nThe file is not lost: when ") + whenSaved
           + QStringLiteral(", it is first kept in its folder as \"")
           + QFileInfo(UnreadableKeepPath(path)).fileName() + QStringLiteral("\".\n\n") + shownPath;
}

void TellUnreadable(const QString& instead, const QString& whenSaved, const QString& path)
{
    Dialogs::MsgBox(UnreadableNotice(instead, whenSaved, path), Dialogs::IconExclamation);
}

bool ReadyToReplace(bool& keepAside, const QString& what, const QString& path)
{
    if (!keepAside)
        return true;
    if (!KeepUnreadable(path)) {
        Migration_Module::FileNotWritten(what, path);
        return false;
    }
    keepAside = false;
    return true;
}

} // namespace NewRejModule
