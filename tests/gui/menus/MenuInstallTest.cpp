// Installing the bars on their windows: the bank manager's one bar takes the
// menus of the view it switches to, however often it switches, and a
// shortcut acts only in the window whose bar shows its item.

#include "MenuFixture.h"

#include "menus/BankManagerMenus.h"

using namespace menufixture;

// Each switch is fired by an item of the very bar it takes away, first by key and then by mouse.
// After every one the window's bar, the three shared bars and the record of runs are compared
// again, so an item added twice or left behind shows up at the step that caused it.
TEST(MenuInstall, F2F3AndF4SwitchTheBarAgainAndAgainWithoutDoublingAnItem)
{
    QStringList runs;
    StandIn bankManager(QStringLiteral("B"), runs);
    SharedMenuBar* bars[] = {&Menu_Bank::instance(), &Menu_Lib::instance(), &Menu_Phantom::instance()};
    qsizetype built[3];
    // The item counts are taken before the first install; the loop below holds every bar to them
    // after each switch.
    for (int v = 0; v < 3; ++v)
        built[v] = itemsOf(*bars[v]).size();
    const MenuCommand commands[] = {MenuCommand::m_File_ProgramBanks, MenuCommand::m_File_ProgramLibrary,
                                    MenuCommand::m_File_PhantomBanks};
    const char* switches[] = {"m_File_ProgramBanks", "m_File_ProgramLibrary", "m_File_PhantomBanks"};
    MenuHandlerTable table;
    // The view number is captured by value, since the handlers run long after this loop's v is
    // gone. The other captures are references to locals that live to the end of the test.
    for (int v = 0; v < 3; ++v)
        table.emplace(commands[v], [&, v](int index) {
            // The bar is exchanged before the run is recorded, so the rest of the handler runs
            // with its own item already off the window when the view changes.
            BankManagerMenus::Install(bankManager, v);
            bankManager.recorder(QLatin1String(switches[v]))(index);
        });
    SharedMenuBar::BindHandlers(bankManager, table);
    BankManagerMenus::Install(bankManager, 0);
    bankManager.bringUp();

    // The list also repeats keys: the second F3 asks for the view already on show and must still
    // run its handler exactly once.
    const char* keys[] = {"F3", "F3", "F4", "F2", "F4", "F3", "F2", "F2", "F4", "F4", "F3", "F2"};
    int view = 0;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        runs.clear();
        type(bankManager, key);
        // The digit gives the view: F4 is '4' - '2' = 2, the index of Menu_Phantom in bars,
        // commands and switches alike.
        view = key[1] - '2';
        EXPECT_EQ(runs, QStringList{QStringLiteral("B:%1:-1").arg(QLatin1String(switches[view]))});
        QMenuBar* shown = SharedMenuBar::WindowBar(bankManager);
        ASSERT_NE(shown, nullptr);
        // This compares action pointers, so the window must show the shared bar's own menus in
        // their order, not copies with the same titles.
        EXPECT_EQ(shown->actions(), bars[view]->actions());
        EXPECT_EQ(bankManager.findChildren<QMenuBar*>().size(), 1) << "the window keeps one menu bar";
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(bars[v]->Host(), v == view ? &bankManager : nullptr);
            EXPECT_EQ(itemsOf(*bars[v]).size(), built[v]);
            // A QAction lists the widgets it was added to. A menu of a view not on show must no
            // longer list the window's bar.
            for (QAction* menu : bars[v]->actions())
                EXPECT_EQ(menu->associatedObjects().contains(shown), v == view) << menu->objectName().toStdString();
        }
    }
    // Chosen with the mouse from the File menu that the switch takes away.
    const int views[] = {1, 2, 0, 2, 1, 0};
    // The keys ended on F2, view 0, so this order goes through all six changes from one view to
    // another: 0-1, 1-2, 2-0, 0-2, 2-1 and 1-0.
    for (int next : views) {
        SCOPED_TRACE(switches[next]);
        QMenuBar* shown = SharedMenuBar::WindowBar(bankManager);
        QAction* file = shown->actions().value(0);
        ASSERT_NE(file, nullptr);
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(file).center());
        // The menu pointer is used again after the switch, so the menu has to outlive its removal
        // from the window's bar.
        QMenu* menu = file->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        runs.clear();
        QAction* item = SharedMenuBar::Child(file, QLatin1String(switches[next]));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_EQ(runs, QStringList{QStringLiteral("B:%1:-1").arg(QLatin1String(switches[next]))});
        EXPECT_EQ(SharedMenuBar::WindowBar(bankManager)->actions(), bars[next]->actions());
        EXPECT_FALSE(menu->isVisible());
    }
    // Installing the bar on show again changes nothing.
    Menu_Bank::instance().InstallOn(bankManager);
    // The mouse steps ended on view 0, so Menu_Bank is the bar on show and both calls install what
    // is already there.
    Menu_Bank::instance().InstallOn(bankManager);
    EXPECT_EQ(SharedMenuBar::WindowBar(bankManager)->actions(), Menu_Bank::instance().actions());
}

// One window takes the bars in turn. Each shortcut must give exactly one run, named after its
// item: Qt triggers neither of two active actions that share a shortcut, so one left over from the
// bar before would empty the record or put another name in it.
TEST(MenuInstall, EveryShortcutReachesItsItemInTheWindowOnShow)
{
    QStringList runs;
    StandIn window(QStringLiteral("W"), runs);
    window.bringUp();
    for (const Bar& b : kBars) {
        SCOPED_TRACE(b.name);
        SharedMenuBar& bar = b.get();
        bar.InstallOn(window);
        window.bindEveryCommand({&bar});
        for (const Placed& p : itemsOf(bar)) {
            if (p.item->shortcut().isEmpty())
                continue;
            SCOPED_TRACE(p.item->objectName().toStdString());
            runs.clear();
            type(window, p.item->shortcut());
            EXPECT_EQ(runs, QStringList{QStringLiteral("W:%1:-1").arg(p.item->objectName())});
        }
    }
}

// Both windows are on screen and write to one list, with E or B in front, so an entry tells which
// window took the key.
TEST(MenuInstall, AShortcutActsOnlyInItsOwnWindowAndOnlyFromTheBarOnShow)
{
    QStringList runs;
    StandIn editor(QStringLiteral("E"), runs);
    StandIn bankManager(QStringLiteral("B"), runs);
    MenuEdit::instance().InstallOn(editor);
    editor.bindEveryCommand({&MenuEdit::instance()});
    // The bank manager's handlers are bound for all three bars at once, so a key that runs nothing
    // there is silent because its item's bar is not on show, not for want of a handler.
    bankManager.bindEveryCommand({&Menu_Bank::instance(), &Menu_Lib::instance(), &Menu_Phantom::instance()});
    editor.show();
    bankManager.show();

    // Rows for the same keys differ by bar and window: Cmd+Q quits from Menu_Lib, does nothing
    // under Menu_Phantom and runs FileQuit in the editor. Editor rows that follow bank manager
    // rows check that the other window's bar has not taken the key.
    const struct {
        StandIn* window;
        SharedMenuBar* bar; // installed on the bank manager first; null for the editor
        const char* keys;
        const char* runs; // empty when nothing runs
    } cases[] = {
        {&editor, nullptr, "Cmd+S", "E:ProgramSaveSingleProgram:-1"},
        {&editor, nullptr, "Cmd+Q", "E:FileQuit:-1"},
        {&editor, nullptr, "Cmd+W", "E:ProgramWriteProgram:-1"},
        {&editor, nullptr, "Cmd+Shift+Option+C", ""},
        {&bankManager, &Menu_Phantom::instance(), "Cmd+S", "B:ph_FileSaveBankCollectionFile:-1"},
        {&bankManager, &Menu_Phantom::instance(), "Cmd+W", "B:m_File_Quit:-1"},
        {&bankManager, &Menu_Phantom::instance(), "Cmd+Q", ""},
        {&bankManager, &Menu_Phantom::instance(), "Cmd+A", "B:ph_EditAddCurrentProgram:-1"},
        {&editor, nullptr, "Cmd+A", "E:SnapShotAddSnapshot:-1"},
        {&bankManager, &Menu_Lib::instance(), "Cmd+Q", "B:m_File_Quit:-1"},
        {&bankManager, &Menu_Lib::instance(), "Cmd+W", ""},
        {&bankManager, &Menu_Lib::instance(), "Cmd+S", "B:m_File_SaveAll:-1"},
        {&bankManager, &Menu_Lib::instance(), "Cmd+Shift+Option+C", "B:Librarian_Copy:-1"},
        {&bankManager, &Menu_Bank::instance(), "Cmd+Shift+Option+C", ""},
        {&bankManager, &Menu_Bank::instance(), "Cmd+W", "B:m_File_Quit:-1"},
        {&bankManager, &Menu_Bank::instance(), "Cmd+Q", ""},
        {&bankManager, &Menu_Bank::instance(), "Cmd+L", ""},
        {&editor, nullptr, "Cmd+Q", "E:FileQuit:-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window == &editor ? "editor " : "bank manager ") + c.keys);
        if (c.bar)
            c.bar->InstallOn(bankManager);
        c.window->bringUp();
        runs.clear();
        type(*c.window, c.keys);
        // An empty text stands for an empty list; a list holding one empty string would not equal
        // it.
        EXPECT_EQ(runs, *c.runs ? QStringList{QLatin1String(c.runs)} : QStringList());
    }
}

// The window already has a bar in its layout and is on screen when the shared one arrives, so
// Install has to replace it in a live window.
TEST(MenuInstall, ABarTheWindowShowedBeforeGivesWayToTheInstalledOne)
{
    QStringList runs;
    StandIn bankManager(QStringLiteral("B"), runs);
    auto* earlier = new QMenuBar(&bankManager);
    earlier->addMenu(QStringLiteral("File"));
    bankManager.layout()->setMenuBar(earlier);
    bankManager.bringUp();
    BankManagerMenus::Install(bankManager, 1);
    QMenuBar* shown = SharedMenuBar::WindowBar(bankManager);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(bankManager.layout()->menuBar(), shown);
    // No events are processed between Install and these checks, so the exchange must be finished
    // when Install returns.
    EXPECT_TRUE(shown->isVisible());
    // The old bar is still read here, so it may be hidden but must not be deleted during the
    // install.
    EXPECT_FALSE(earlier->isVisible());
    EXPECT_EQ(shown->actions(), Menu_Lib::instance().actions());
}
