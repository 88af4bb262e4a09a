#pragma once
// What the floor tests of the core and of the GUI share: the include lines of
// a layer's sources, and the check that a folder includes a later folder only
// where a listed forward call allows it. A listed one that no longer reaches
// a later folder fails too, so that the list only shrinks.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

namespace FolderOrder {

// (including file, included header), both relative to the layer's root.
using ForwardIncludes = std::vector<std::pair<const char*, const char*>>;

struct Include {
    QString file;   // folder/File.cpp
    QString header; // folder/Header.h
};

// The order a build variable names, its folders joined by commas.
inline QStringList Floors(const char* joined)
{
    return QString::fromUtf8(joined).split(QLatin1Char(','));
}

inline QString FolderOf(const QString& path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

// Every include of the .h and .cpp files under root whose quoted path the
// line's first capture gives relative to root; with mustExist, only those that
// name a file standing there.
inline std::vector<Include> Includes(const QString& rootPath, const QRegularExpression& line, bool mustExist)
{
    const QDir root(rootPath);
    std::vector<Include> found;
    QDirIterator it(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString relative = root.relativeFilePath(path);
        while (!file.atEnd()) {
            const QRegularExpressionMatch m = line.match(QString::fromUtf8(file.readLine()));
            if (m.hasMatch() && (!mustExist || QFileInfo::exists(root.filePath(m.captured(1)))))
                found.push_back({relative, m.captured(1)});
        }
    }
    return found;
}

// Every folder under root has its place in the order.
inline void ExpectEveryFolderInTheOrder(const QString& rootPath, const QStringList& order, const char* layer)
{
    const QStringList folders = QDir(rootPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(order.contains(folder)) << folder.toStdString() << " is not in the " << layer << "'s order";
}

// Fails on each include into a later folder that is not listed, naming the
// one who should install a hook instead, and on each listed include that is
// gone.
inline void ExpectOnlyTheListedForwardIncludes(const QStringList& order, const std::vector<Include>& includes,
                                               const ForwardIncludes& listedIncludes, const char* later)
{
    ASSERT_FALSE(includes.empty());
    QSet<QString> listed;
    for (const auto& [file, header] : listedIncludes)
        listed.insert(QString::fromLatin1(file) + QLatin1Char('>') + QString::fromLatin1(header));
    QSet<QString> seen;
    for (const Include& include : includes) {
        const qsizetype from = order.indexOf(FolderOf(include.file));
        const qsizetype to = order.indexOf(FolderOf(include.header));
        if (from < 0 || to <= from)
            continue;
        const QString key = include.file + QLatin1Char('>') + include.header;
        seen.insert(key);
        EXPECT_TRUE(listed.contains(key))
            << "unexpected forward include: " << include.file.toStdString() << " includes "
            << include.header.toStdString() << " of the later folder " << FolderOf(include.header).toStdString()
            << ": install a hook from the later " << later << " instead";
    }
    for (const QString& key : listed)
        EXPECT_TRUE(seen.contains(key)) << key.toStdString()
                                        << " no longer reaches a later folder: strike it from the list";
}

} // namespace FolderOrder
