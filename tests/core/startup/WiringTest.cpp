// The wiring between the subsystems is one checked sheet: every hook with
// which an earlier routine reaches a later subsystem is set in one of the two
// roots (Startup::ConnectSubsystems for the core, GuiViews::InstallAll for
// the windows) and nowhere else. These tests run on the program's own wiring,
// set by the test program's main through the core's root.

#include "core/startup/Startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// The two roots, the only files that may call a hook's installer.
const QStringList kRoots = {QStringLiteral("core/startup/Startup.cpp"), QStringLiteral("gui/app/GuiViews.cpp")};

// A call of an installer: an indented line (a definition starts in column 0)
// that names a function Install... (not a view's Installed) and is neither a
// declaration nor a comment. Calling the GUI's root is no install of its own.
bool callsAnInstaller(const QString& line)
{
    static const QRegularExpression call(QStringLiteral(R"(\bInstall(?!ed\b)\w*\s*\()"));
    static const QRegularExpression root(QStringLiteral(R"(\bGuiViews::InstallAll\(\))"));
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*(static\s+)?(inline\s+)?(void|bool)\s+[\w:]*Install\w*\s*\()"));
    // What the GUI's views and menu bars do: a view interface (an
    // InstalledView) is installed by its window's InstallView, which the
    // GUI's root calls; a menu bar is put on a window.
    static const QRegularExpression views(
        QStringLiteral(R"(\b\w*View::Install\(|\bInstall\w*Views?\(\)|\bInstallOn\()"));
    if (line.isEmpty() || !line.front().isSpace())
        return false;
    const QString code = line.trimmed();
    if (code.startsWith(QStringLiteral("//")) || code.startsWith(QLatin1Char('*')))
        return false;
    return call.match(code).hasMatch() && !declaration.match(line).hasMatch() && !views.match(code).hasMatch()
           && !root.match(code).hasMatch();
}

// The lines that set a hook outside the roots: a member of a Hooks() struct
// assigned (or the whole struct), or a Hooks() struct bound to a reference
// that may write it. Only a subsystem's own installer may do so, one the root
// calls (Bank_Module::InstallInMidi, ...), in the core or in the GUI's root
// folder; a window, a view's installer or a constructor sets none.
QList<qsizetype> setsAHookOutsideAnInstaller(const QString& file, const QStringList& lines)
{
    static const QRegularExpression assigned(QStringLiteral(R"(\bHooks\(\)(\.\w+)*\s*=(?!=))"));
    static const QRegularExpression bound(
        QStringLiteral(R"(^\s*(?!const\b)[\w:<>]+\s*&\s*\w+\s*=\s*[\w:]*\bHooks\(\))"));
    static const QRegularExpression installer(
        QStringLiteral(R"(^(static\s+)?(inline\s+)?void\s+([\w:]*::)?Install(?!View\b)\w*\s*\()"));
    const bool mayInstall = file.startsWith(QStringLiteral("core/")) || file.startsWith(QStringLiteral("gui/app/"));
    QList<qsizetype> found;
    bool inInstaller = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (installer.match(line).hasMatch())
            inInstaller = mayInstall;
        else if (line.startsWith(QLatin1Char('}')))
            inInstaller = false;
        const QString code = line.trimmed();
        if (code.startsWith(QStringLiteral("//")) || code.startsWith(QLatin1Char('*')))
            continue;
        if (!inInstaller && (assigned.match(line).hasMatch() || bound.match(line).hasMatch()))
            found.append(n);
    }
    return found;
}

} // namespace

TEST(Wiring, TheCoreRootSetsEveryHookBetweenTheCoresSubsystems)
{
    const QStringList unset = Startup::UnsetHooks();
    EXPECT_TRUE(unset.isEmpty()) << qPrintable(unset.join(QStringLiteral(", ")));
}

TEST(Wiring, NoHookIsInstalledOutsideTheTwoRoots)
{
    const QDir src(QStringLiteral(ZV_SOURCE_DIR));
    ASSERT_TRUE(src.exists(QStringLiteral("core/startup/Startup.cpp"))) << qPrintable(src.absolutePath());
    QStringList outside;
    QDirIterator files(src.absolutePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = src.relativeFilePath(path);
        if (kRoots.contains(name))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n)
            if (callsAnInstaller(lines[n]))
                outside.append(name + QLatin1Char(':') + QString::number(n + 1) + QStringLiteral(": ")
                               + lines[n].trimmed());
        for (qsizetype n : setsAHookOutsideAnInstaller(name, lines))
            outside.append(name + QLatin1Char(':') + QString::number(n + 1) + QStringLiteral(": ")
                           + lines[n].trimmed());
    }
    EXPECT_TRUE(outside.isEmpty()) << qPrintable(outside.join(QLatin1Char('\n')));
}

TEST(Wiring, TheInstallerTestSeesACallAndPassesDefinitionsViewsAndComments)
{
    struct Case {
        const char* line;
        bool call;
    };
    const Case cases[] = {
        {"    Migration_Module::InstallQuitWriter(QStringLiteral(\"X-Y pad file\"), [] {", true},
        {"    drag_Class_Prg::InstallPhantom(std::move(access));", true},
        {"        Bank_Module::InstallInMidi();", true},
        {"void InstallInMidi()", false},
        {"    static void InstallTopOffspring(std::function<QList<QByteArray>()> blocks);", false},
        {"    EditorView::Install(&view);", false},
        {"    if (EditorView* editor = EditorView::Installed())", false},
        {"    GuiViews::InstallAll();", false},
        {"    M_REC::InstallView();", false},
        {"    InstallTransferViews();", false},
        {"    bar.InstallOn(window);", false},
        {"    // Bank_Module::InstallInMidi() sets them.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(callsAnInstaller(QString::fromLatin1(c.line)), c.call) << c.line;
}

TEST(Wiring, TheHookTestSeesASetOutsideAnInstallerAndPassesOneInside)
{
    struct Case {
        const char* file;
        QStringList lines;
        QList<qsizetype> found;
    };
    const QStringList inAnInstaller = {
        "void InstallInMidi()",
        "{",
        "    Receivers::Installed& hooks = Receivers::Hooks();",
        "    hooks.ProgramDump = &Received;",
        "    BankSends::Hooks().SendBank = [](long long bank) { Send(bank); };",
        "}",
    };
    const QStringList inAWindow = {
        "void SNAP::ShowMe()",
        "{",
        "    SeqAE::Hooks().ShowZoom = [](long long track) { Show(track); };",
        "    Bank_Module::Installed& banks = Bank_Module::Hooks();",
        "    const Bank_Module::Installed& read = Bank_Module::Hooks();",
        "    if (Bank_Module::Hooks().Update_Captions == nullptr)",
        "        return;",
        "    // Migration_Module::Hooks().SavePadFile = ... is set at start-up.",
        "}",
    };
    const QStringList inAViewInstaller = {
        "void P_BANK::InstallView()",
        "{",
        "    Bank_Module::Hooks().Update_Captions = [] {};",
        "}",
    };
    const Case cases[] = {
        {"core/banks/BanksInMidi.cpp", inAnInstaller, {}},
        {"gui/app/WindowHooks.cpp", inAnInstaller, {}},
        // A window's file installs nothing, in an installer or out of one.
        {"gui/dialogs/SNAP.cpp", inAnInstaller, {2, 4}},
        {"gui/dialogs/SNAP.cpp", inAWindow, {2, 3}},
        {"core/app/App.cpp", inAWindow, {2, 3}},
        {"gui/banks/P_BANK.cpp", inAViewInstaller, {2}},
        {"core/base/Views.cpp", inAViewInstaller, {2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setsAHookOutsideAnInstaller(QString::fromLatin1(c.file), c.lines), c.found)
            << c.file << ": " << qPrintable(c.lines.join(QLatin1Char('\n')));
}
