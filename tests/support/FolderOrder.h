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
    QString file;    // folder/File.cpp, relative to the layer's root
    QString written; // the path as the include line writes it
    QString header;  // folder/Header.h relative to the layer's root; empty when it lies outside the layer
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

// Whether a written include path climbs out of a folder with "..".
inline bool ClimbsUp(const QString& written)
{
    static const QRegularExpression separator(QStringLiteral(R"([/\\])"));
    return written.split(separator).contains(QStringLiteral(".."));
}

// The file an include line names, found as the compiler finds it: a quoted
// path first beside the including file, then in each include root in turn;
// an angled path in the include roots only. Empty when it names none of them
// (a system or Qt header).
inline QString Resolve(const QString& including, const QString& written, bool quoted, const QStringList& includeRoots)
{
    QStringList folders;
    if (quoted)
        folders << QFileInfo(including).absolutePath();
    folders << includeRoots;
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(written));
        if (candidate.isFile())
            return candidate.canonicalFilePath();
    }
    return {};
}

// Every include line, quoted or angled, of the .h and .cpp files under
// rootPath, each with the file it names relative to rootPath when that file
// is one of the layer's. includeRoots are the folders the compiler searches
// for the layer, in its order.
inline std::vector<Include> Includes(const QString& rootPath, const QStringList& includeRoots)
{
    static const QRegularExpression line(QStringLiteral(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"));
    const QDir root(QFileInfo(rootPath).canonicalFilePath());
    const QString inside = root.path() + QLatin1Char('/');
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
            if (!m.hasMatch())
                continue;
            const bool quoted = m.capturedStart(1) >= 0;
            const QString written = quoted ? m.captured(1) : m.captured(2);
            const QString target = Resolve(path, written, quoted, includeRoots);
            found.push_back({relative, written, target.startsWith(inside) ? root.relativeFilePath(target) : QString()});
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

// Each include into a later folder that is not listed, naming the one who
// should install a hook instead; each include written with "../" (a header is
// named from its include root, so that its line shows the floor it reaches);
// and each listed include that is gone.
inline QStringList Faults(const QStringList& order, const std::vector<Include>& includes,
                          const ForwardIncludes& listedIncludes, const char* later)
{
    QStringList faults;
    QSet<QString> listed;
    for (const auto& [file, header] : listedIncludes)
        listed.insert(QString::fromLatin1(file) + QLatin1Char('>') + QString::fromLatin1(header));
    QSet<QString> seen;
    for (const Include& include : includes) {
        if (ClimbsUp(include.written))
            faults << include.file + QStringLiteral(" includes \"") + include.written
                          + QStringLiteral("\" through ../: name it from its include root");
        if (include.header.isEmpty())
            continue;
        const qsizetype from = order.indexOf(FolderOf(include.file));
        const qsizetype to = order.indexOf(FolderOf(include.header));
        if (from < 0 || to <= from)
            continue;
        const QString key = include.file + QLatin1Char('>') + include.header;
        seen.insert(key);
        if (!listed.contains(key))
            faults << QStringLiteral("unexpected forward include: ") + include.file + QStringLiteral(" includes ")
                          + include.header + QStringLiteral(" of the later folder ") + FolderOf(include.header)
                          + QStringLiteral(": install a hook from the later ") + QLatin1String(later)
                          + QStringLiteral(" instead");
    }
    for (const QString& key : listed)
        if (!seen.contains(key))
            faults << key + QStringLiteral(" no longer reaches a later folder: strike it from the list");
    return faults;
}

// Fails on each fault of the layer's includes.
inline void ExpectOnlyTheListedForwardIncludes(const QStringList& order, const std::vector<Include>& includes,
                                               const ForwardIncludes& listedIncludes, const char* later)
{
    ASSERT_FALSE(includes.empty());
    for (const QString& fault : Faults(order, includes, listedIncludes, later))
        ADD_FAILURE() << fault.toStdString();
}

// Writes a file of a test's own tree, making its folders.
inline bool WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace FolderOrder
