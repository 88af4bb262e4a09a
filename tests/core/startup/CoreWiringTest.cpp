// The wiring between the subsystems is one checked sheet: every hook with
// which an earlier routine reaches a later subsystem is set, and every view
// the core shows things through installed, in one of the two roots
// (Startup::ConnectSubsystems for the core, GuiViews::InstallAll for the
// windows) or by an installer a root calls, and nowhere else. These tests run
// on the program's own wiring, set by the test program's main through the
// core's root, and on the source.

#include "core/base/HookMembers.h"
#include "core/startup/Startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// The two roots, the only files that may call a hook's installer or install a
// view.
const QStringList kRoots = {QStringLiteral("core/startup/Startup.cpp"), QStringLiteral("gui/app/GuiViews.cpp")};

// A call of an installer: an indented line (a definition starts in column 0)
// that names a function Install... (not a view's Installed) and is neither a
// declaration nor a comment. Calling the GUI's root is no install of its own,
// nor is putting a menu bar on a window.
bool callsAnInstaller(const QString& line)
{
    static const QRegularExpression call(QStringLiteral(R"(\bInstall(?!ed)\w*\s*\()"));
    static const QRegularExpression root(QStringLiteral(R"(\bGuiViews::InstallAll\(\))"));
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*(static\s+)?(inline\s+)?[\w:&]+\s+[\w:]*Install\w*\s*\()"));
    static const QRegularExpression menuBar(QStringLiteral(R"(\bInstallOn\()"));
    if (line.isEmpty() || !line.front().isSpace())
        return false;
    const QString code = line.trimmed();
    if (code.startsWith(QStringLiteral("//")) || code.startsWith(QLatin1Char('*')))
        return false;
    return call.match(code).hasMatch() && !declaration.match(line).hasMatch() && !menuBar.match(code).hasMatch()
           && !root.match(code).hasMatch();
}

// The source cut into statements, each with the index of its first line: a
// statement ends at a line whose code ends in ';', '{' or '}', so that one
// written over several lines is read whole. Comments are left out.
struct Statement {
    qsizetype line;
    QString code;
};
QList<Statement> statements(const QStringList& lines)
{
    static const QRegularExpression trailingComment(QStringLiteral(R"(\s+//.*$)"));
    QList<Statement> out;
    Statement open{-1, {}};
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString code = lines[n].trimmed();
        if (code.startsWith(QStringLiteral("//")) || code.startsWith(QLatin1Char('*'))
            || code.startsWith(QStringLiteral("/*")) || code.startsWith(QLatin1Char('#')))
            continue;
        code.remove(trailingComment);
        if (code.isEmpty())
            continue;
        if (open.line < 0)
            open.line = n;
        open.code += (open.code.isEmpty() ? QString() : QStringLiteral(" ")) + code;
        if (code.endsWith(QLatin1Char(';')) || code.endsWith(QLatin1Char('{')) || code.endsWith(QLatin1Char('}'))) {
            out.append(open);
            open = {-1, {}};
        }
    }
    if (open.line >= 0)
        out.append(open);
    return out;
}

// A statement that writes a hooks struct (a Hooks() or a P_BANK::Neighbour())
// or lets later code write it: a member or the whole struct assigned, the
// struct bound to a reference or a structured binding that may write it, a
// member's address kept in a pointer that may write it, or either handed to
// std::swap or std::exchange.
bool writesAHook(const QString& code)
{
    static const QString hooks = QStringLiteral(R"([\w:]*\b(Hooks|Neighbour)\(\))");
    static const QRegularExpression assigned(hooks + QStringLiteral(R"((\.\w+)*\s*=(?!=))"));
    static const QRegularExpression bound(
        QStringLiteral(R"(^(?!const\b)[\w:<>]+\s*&{1,2}\s*(\w+|\[[^\]]*\])\s*=\s*)") + hooks);
    static const QRegularExpression swapped(
        QStringLiteral(R"(\b(swap|exchange)\s*\([^;]*)") + hooks);
    static const QRegularExpression pointed(
        QStringLiteral(R"(^(?!const\b)[^=;]*\*\s*\w+\s*=\s*&\s*)") + hooks);
    return assigned.match(code).hasMatch() || bound.match(code).hasMatch() || swapped.match(code).hasMatch()
           || pointed.match(code).hasMatch();
}

// An installer's definition: a function Install... defined in column 0.
const QRegularExpression& installerDefinition()
{
    static const QRegularExpression installer(
        QStringLiteral(R"(^(static\s+)?(inline\s+)?void\s+(([\w:]*)::)?(Install\w*)\s*\()"));
    return installer;
}

// The lines that set a hook outside the roots. Only a subsystem's own
// installer may do so (Bank_Module::InstallInMidi, ...), one the root calls,
// in the core or in the GUI's root folder; a window, a constructor or any
// other function sets none, and nothing outside the roots takes a whole hooks
// struct's address, in an installer or out of one (a reader may point at a
// member it only calls).
QList<qsizetype> setsAHookOutsideAnInstaller(const QString& file, const QStringList& lines)
{
    static const QString hooks = QStringLiteral(R"([\w:]*\b(Hooks|Neighbour)\(\))");
    static const QRegularExpression address(QStringLiteral(R"((^|[=(,{?:]|\breturn)\s*&\s*)") + hooks
                                            + QStringLiteral(R"((?!\s*\.))"));
    const bool mayInstall = file.startsWith(QStringLiteral("core/")) || file.startsWith(QStringLiteral("gui/app/"));
    // Where each installer's body runs: its definition line to the next '}'
    // in column 0.
    QList<bool> inInstaller(lines.size(), false);
    bool in = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (installerDefinition().match(lines[n]).hasMatch())
            in = mayInstall;
        else if (lines[n].startsWith(QLatin1Char('}')))
            in = false;
        inInstaller[n] = in;
    }
    QList<qsizetype> found;
    for (const Statement& s : statements(lines))
        if ((!inInstaller[s.line] && writesAHook(s.code)) || address.match(s.code).hasMatch())
            found.append(s.line);
    return found;
}

// The installers a file defines where it may install, by the name a root
// calls them with ("Bank_Module::InstallInMidi"): the namespace that encloses
// the definition, or the one that qualifies it.
QStringList installersDefinedIn(const QStringList& lines)
{
    static const QRegularExpression opens(QStringLiteral(R"(^namespace\s+(\w+)\s*\{)"));
    static const QRegularExpression closes(QStringLiteral(R"(^\}\s*//\s*namespace\s+\w)"));
    QStringList names;
    QStringList scope;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = opens.match(line); m.hasMatch())
            scope.append(m.captured(1));
        else if (closes.match(line).hasMatch() && !scope.isEmpty())
            scope.removeLast();
        else if (const QRegularExpressionMatch m = installerDefinition().match(line); m.hasMatch()) {
            QStringList name = scope;
            if (!m.captured(4).isEmpty())
                name.append(m.captured(4));
            name.append(m.captured(5));
            names.append(name.join(QStringLiteral("::")));
        }
    }
    return names;
}

// Whether a root's source calls the installer: by its qualified name, or by
// its own name inside the installer's namespace.
bool calledFrom(const QStringList& rootLines, const QString& installer)
{
    const qsizetype split = installer.lastIndexOf(QStringLiteral("::"));
    const QString space = split < 0 ? QString() : installer.left(split);
    const QString name = split < 0 ? installer : installer.mid(split + 2);
    const auto called = [](const QString& callee) {
        return QRegularExpression(QStringLiteral(R"((^|[^\w:]))") + QRegularExpression::escape(callee)
                                  + QStringLiteral(R"(\s*\(\s*\)\s*;)"));
    };
    const QRegularExpression qualified = called(installer);
    const QRegularExpression bare = called(name);
    const bool inItsNamespace =
        space.isEmpty() || rootLines.contains(QStringLiteral("namespace ") + space + QStringLiteral(" {"));
    for (const Statement& s : statements(rootLines))
        if (qualified.match(s.code).hasMatch() || (inItsNamespace && bare.match(s.code).hasMatch()))
            return true;
    return false;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

TEST(Wiring, TheCoreRootSetsEveryHookBetweenTheCoresSubsystems)
{
    const QStringList unset = Startup::UnsetHooks();
    EXPECT_TRUE(unset.isEmpty()) << qPrintable(unset.join(QStringLiteral(", ")));
}

namespace {

struct TwoHooks {
    std::function<void()> first;
    std::function<int(long long)> second;
    template <class F>
    void Members(F&& f) const
    {
        f("first", first);
        f("second", second);
    }
};
struct OneLeftOut {
    std::function<void()> listed;
    std::function<void()> added;
    template <class F>
    void Members(F&& f) const
    {
        f("listed", listed);
    }
};
struct Nested {
    TwoHooks inner;
    long long (*plain)(long long) = nullptr;
    template <class F>
    void Members(F&& f) const
    {
        f("inner", inner);
        f("plain", plain);
    }
};

} // namespace

TEST(Wiring, TheCheckNamesEachUnsetMemberAndOneLeftOutOfItsList)
{
    QStringList unset;
    TwoHooks two;
    two.first = [] {};
    HookMembers::UnsetMembers(unset, "Two", two);
    EXPECT_EQ(unset, QStringList{"Two::second"});

    unset.clear();
    OneLeftOut added;
    added.listed = [] {};
    added.added = [] {};
    HookMembers::UnsetMembers(unset, "Added", added);
    EXPECT_EQ(unset, QStringList{"Added::(a member missing from Members)"});

    unset.clear();
    Nested nested;
    nested.inner.second = [](long long) { return 0; };
    HookMembers::UnsetMembers(unset, "Nested", nested);
    EXPECT_EQ(unset, (QStringList{"Nested::inner.first", "Nested::plain"}));
}

TEST(Wiring, NoHookIsInstalledOutsideTheTwoRoots)
{
    const QDir src(QStringLiteral(ZV_SOURCE_DIR));
    ASSERT_TRUE(src.exists(QStringLiteral("core/startup/Startup.cpp"))) << qPrintable(src.absolutePath());
    QList<QStringList> roots;
    for (const QString& root : kRoots) {
        roots.append(readLines(src.filePath(root)));
        ASSERT_FALSE(roots.last().isEmpty()) << qPrintable(root);
    }
    QStringList outside;
    QStringList uncalled;
    QDirIterator files(src.absolutePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = src.relativeFilePath(path);
        if (kRoots.contains(name))
            continue;
        const QStringList lines = readLines(path);
        ASSERT_FALSE(lines.isEmpty()) << qPrintable(path);
        for (qsizetype n = 0; n < lines.size(); ++n)
            if (callsAnInstaller(lines[n]))
                outside.append(name + QLatin1Char(':') + QString::number(n + 1) + QStringLiteral(": ")
                               + lines[n].trimmed());
        for (qsizetype n : setsAHookOutsideAnInstaller(name, lines))
            outside.append(name + QLatin1Char(':') + QString::number(n + 1) + QStringLiteral(": ")
                           + lines[n].trimmed());
        // An installer the test lets set hooks counts only when a root runs it.
        if (name.endsWith(QStringLiteral(".cpp"))
            && (name.startsWith(QStringLiteral("core/")) || name.startsWith(QStringLiteral("gui/app/"))))
            for (const QString& installer : installersDefinedIn(lines))
                if (std::none_of(roots.begin(), roots.end(),
                                 [&](const QStringList& root) { return calledFrom(root, installer); }))
                    uncalled.append(name + QStringLiteral(": ") + installer);
    }
    EXPECT_TRUE(outside.isEmpty()) << qPrintable(outside.join(QLatin1Char('\n')));
    EXPECT_TRUE(uncalled.isEmpty()) << "no root calls " << qPrintable(uncalled.join(QLatin1Char('\n')));
}

// The GUI's root installs every view interface the core declares, and its
// check (GuiViews::UnsetHooks) goes through the same list: a new interface
// left out of that list would be shown through by nobody, unnoticed.
TEST(Wiring, TheGuiRootListsEveryViewInterface)
{
    const QDir src(QStringLiteral(ZV_SOURCE_DIR));
    const QStringList root = readLines(src.filePath(QStringLiteral("gui/app/GuiViews.cpp")));
    ASSERT_FALSE(root.isEmpty());
    const QList<Statement> code = statements(root);
    static const QRegularExpression view(
        QStringLiteral(R"(^class\s+(\w+)\s*(final\s*)?:\s*public\s+InstalledView<(\w+)>)"));
    QStringList views;
    QStringList unlisted;
    QDirIterator files(src.filePath(QStringLiteral("core")), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        for (const QString& line : readLines(files.next()))
            if (const QRegularExpressionMatch m = view.match(line); m.hasMatch() && m.captured(1) == m.captured(3)) {
                views.append(m.captured(1));
                const QString listed = QStringLiteral("f(\"") + m.captured(1) + QStringLiteral("\", &");
                if (std::none_of(code.begin(), code.end(), [&](const Statement& c) { return c.code.contains(listed); }))
                    unlisted.append(m.captured(1));
            }
    ASSERT_FALSE(views.isEmpty()) << "no view interface found under " << qPrintable(src.filePath("core"));
    EXPECT_TRUE(unlisted.isEmpty()) << "not installed by GuiViews::InstallAll: "
                                    << qPrintable(unlisted.join(QStringLiteral(", ")));
}

TEST(Wiring, TheInstallerTestSeesACallAndPassesDefinitionsAndComments)
{
    struct Case {
        const char* line;
        bool call;
    };
    const Case cases[] = {
        {"    Migration_Module::InstallQuitWriter(QStringLiteral(\"X-Y pad file\"), [] {", true},
        {"    drag_Class_Prg::InstallPhantom(std::move(access));", true},
        {"        Bank_Module::InstallInMidi();", true},
        // A view goes in at the GUI's root only.
        {"    EditorView::Install(&view);", true},
        {"    M_REC::InstallView();", true},
        {"void InstallInMidi()", false},
        {"    static void InstallTopOffspring(std::function<QList<QByteArray>()> blocks);", false},
        {"    static void Install(View* view) { installed_ = view; }", false},
        {"    if (EditorView* editor = EditorView::Installed())", false},
        {"    GuiViews::InstallAll();", false},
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
        "    P_BANK::Neighbour() = P_BANK::ProgramNeighbours();",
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
        "    auto* h = &SNAP::Hooks();",
        "    h->ShowEditor = [] {};",
        "    std::swap(SNAP::Hooks().ShowEditor, mine);",
        "    auto old = std::exchange(SeqAE::Hooks().ShowZoom, nullptr);",
        "    SeqAE::Installed& zoom =",
        "        SeqAE::Hooks();",
        "    auto& [panel, show] = SeqAE::Hooks();",
        "    const auto& [readPanel, readShow] = SeqAE::Hooks();",
        "    P_BANK::Neighbour().ShowSearch = [] {};",
        "    if (ready && Bank_Module::Hooks().Update_Captions)",
        "        Bank_Module::Hooks().Update_Captions();",
        "    std::function<void()>* set = &Bank_Module::Hooks().Update_Captions;",
        "    const std::function<void()>* read = &Bank_Module::Hooks().Update_Captions;",
        "    return &Hooks().ReadSequenceTemplates;",
        "}",
    };
    const QStringList addressInAnInstaller = {
        "void InstallInSetup()",
        "{",
        "    Receivers::Installed* hooks = &Receivers::Hooks();",
        "    hooks->Arriving = &Arriving;",
        "}",
    };
    const Case cases[] = {
        {"core/banks/BanksInMidi.cpp", inAnInstaller, {}},
        {"gui/app/WindowHooks.cpp", inAnInstaller, {}},
        // A window's file installs nothing, in an installer or out of one.
        {"gui/dialogs/SNAP.cpp", inAnInstaller, {2, 4, 5}},
        {"gui/dialogs/SNAP.cpp", inAWindow, {2, 3, 8, 10, 11, 12, 14, 16, 19}},
        {"core/app/App.cpp", inAWindow, {2, 3, 8, 10, 11, 12, 14, 16, 19}},
        // Nor does any file take a hooks struct's address.
        {"core/setup/NotesInSetup.cpp", addressInAnInstaller, {2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setsAHookOutsideAnInstaller(QString::fromLatin1(c.file), c.lines), c.found)
            << c.file << ": " << qPrintable(c.lines.join(QLatin1Char('\n')));
}

TEST(Wiring, AnInstallerCountsOnlyWhenARootCallsIt)
{
    const QStringList installer = {
        "namespace Bank_Module {",
        "namespace {",
        "void helper() {}",
        "} // namespace",
        "void InstallInMidi()",
        "{",
        "}",
        "} // namespace Bank_Module",
        "void MidiSetup::InstallDeviceWatch()",
        "{",
        "}",
        "void InstallDesktopPlatform()",
        "{",
        "}",
    };
    EXPECT_EQ(installersDefinedIn(installer),
              (QStringList{"Bank_Module::InstallInMidi", "MidiSetup::InstallDeviceWatch", "InstallDesktopPlatform"}));

    const QStringList root = {
        "namespace GuiViews {",
        "void InstallAll()",
        "{",
        "    Bank_Module::InstallInMidi();",
        "    InstallDesktopPlatform();",
        "    InstallWindowHooks();",
        "    // MidiSetup::InstallDeviceWatch();",
        "    PGlobals_Module::InstallInMidi();",
        "}",
        "} // namespace GuiViews",
    };
    struct Case {
        const char* installer;
        bool called;
    };
    const Case cases[] = {
        {"Bank_Module::InstallInMidi", true},
        {"InstallDesktopPlatform", true},
        {"GuiViews::InstallWindowHooks", true},
        {"MidiSetup::InstallDeviceWatch", false},
        {"new_sup_module::InstallInMidi", false},
        {"FileH::InstallWindowHooks", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calledFrom(root, QString::fromLatin1(c.installer)), c.called) << c.installer;
}
