#pragma once
// Where a test keeps a picture it takes: in the folder ZV_SHOTS names, for a
// person to look at, and otherwise in a temporary folder of the test
// program's own, removed as it ends, so that a run leaves no pictures behind.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace shots {

inline QString file(const QString& name)
{
    static QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    return QDir(folder).absoluteFilePath(name);
}

} // namespace shots
