// The GUI's folders stand in floors over the controls: a folder includes only
// the folders before it (and the core and the platform). The includes that
// still reach a later folder are listed here, each a call from an earlier
// window into a later one; when the later one installs a hook instead, its
// line is struck. The list only shrinks: a new include into a later folder
// fails, and so does a listed one that is gone.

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

namespace {

// (including file, included header), both under src/gui.
const std::vector<std::pair<const char*, const char*>> kForwardIncludes = {
    // The librarian view holds a list of the bank's programs beside its own.
    {"library/LIBWIN.cpp", "banks/ListBox_Prog_Class.h"},
};

struct Include {
    QString file;   // folder/File.cpp
    QString header; // folder/Header.h
};

QStringList floors()
{
    return QString::fromUtf8(ZV_GUI_FLOORS).split(QLatin1Char(','));
}

// Every include of a GUI header: a quoted path that names a file under
// src/gui (the core's and the platform's headers are included as "core/..."
// and "platform/..." and never stand there).
std::vector<Include> guiIncludes()
{
    static const QRegularExpression line(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    const QDir root(QStringLiteral(ZV_GUI_SOURCE_DIR));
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
            if (m.hasMatch() && QFileInfo::exists(root.filePath(m.captured(1))))
                found.push_back({relative, m.captured(1)});
        }
    }
    return found;
}

QString folderOf(const QString& path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

} // namespace

TEST(GuiFloors, EveryFolderHasItsPlaceInTheOrder)
{
    const QStringList order = floors();
    ASSERT_EQ(order.first(), QStringLiteral("controls"));
    ASSERT_EQ(order.last(), QStringLiteral("app"));
    const QDir root(QStringLiteral(ZV_GUI_SOURCE_DIR));
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(order.contains(folder)) << folder.toStdString() << " is not in the GUI's order";
    EXPECT_EQ(order.size(), folders.size()) << "the GUI's order names a folder that is not there";
}

TEST(GuiFloors, NoFolderIncludesALaterOneBeyondTheListedForwardCalls)
{
    const QStringList order = floors();
    QSet<QString> listed;
    for (const auto& [file, header] : kForwardIncludes)
        listed.insert(QString::fromLatin1(file) + QLatin1Char('>') + QString::fromLatin1(header));

    const std::vector<Include> includes = guiIncludes();
    ASSERT_FALSE(includes.empty());
    QSet<QString> seen;
    for (const Include& include : includes) {
        const qsizetype from = order.indexOf(folderOf(include.file));
        const qsizetype to = order.indexOf(folderOf(include.header));
        if (from < 0 || to <= from)
            continue;
        const QString key = include.file + QLatin1Char('>') + include.header;
        seen.insert(key);
        EXPECT_TRUE(listed.contains(key))
            << "unexpected forward include: " << include.file.toStdString() << " includes "
            << include.header.toStdString() << " of the later folder " << folderOf(include.header).toStdString()
            << ": install a hook from the later window instead";
    }
    for (const QString& key : listed)
        EXPECT_TRUE(seen.contains(key)) << key.toStdString()
                                        << " no longer reaches a later folder: strike it from the list";
}
