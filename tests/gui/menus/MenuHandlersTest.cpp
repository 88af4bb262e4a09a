// Every command item of the four bars reaches a handler of the window that
// installs its bar, the editor's for MenuEdit and the bank manager's for its
// three bars, and no window keeps a handler that none of its bars reaches;
// and the phantom view's commands reach the collection's operations that
// their items name.

#include "MenuFixture.h"

#include "../phantom/PanelFixture.h"

#include "banks/P_BANK.h"
#include "editor/EditX.h"

#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace menufixture;

namespace {

class MenuHandlers : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
    }

    void TearDown() override
    {
        if (P_BANK::exists())
            P_BANK::instance().hide();
        LibrarianFixture::TearDown();
    }
};

} // namespace

TEST_F(MenuHandlers, EveryCommandItemReachesAHandlerOfTheWindowThatInstallsItsBar)
{
    EditX& editor = EditX::instance();
    P_BANK& bankManager = P_BANK::instance();
    struct Case {
        const char* bar;
        std::function<SharedMenuBar&()> install; // puts the bar on its window
        QWidget* window;
        // Commands left without a handler on purpose.
        std::set<MenuCommand> without;
    };
    const Case cases[] = {
        {"MenuEdit",
         [&]() -> SharedMenuBar& { return MenuEdit::instance(); },
         &editor,
         // The x4 model is never served: its item is hidden when the editor
         // opens and choosing it has no action.
         {MenuCommand::ModelZazave4}},
        {"Menu_Bank",
         [&]() -> SharedMenuBar& {
             bankManager.showBank();
             return Menu_Bank::instance();
         },
         &bankManager,
         {}},
        {"Menu_Lib",
         [&]() -> SharedMenuBar& {
             bankManager.showLib();
             return Menu_Lib::instance();
         },
         &bankManager,
         {}},
        {"Menu_Phantom",
         [&]() -> SharedMenuBar& {
             bankManager.showPhan();
             return Menu_Phantom::instance();
         },
         &bankManager,
         {}},
    };
    std::map<QWidget*, std::set<MenuCommand>> reached;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        SharedMenuBar& bar = c.install();
        EXPECT_EQ(bar.Host(), c.window) << "the bar stands on the window whose handlers it reaches";
        std::set<MenuCommand>& seen = reached[c.window];
        for (const Placed& p : itemsOf(bar)) {
            SCOPED_TRACE(p.item->objectName().toStdString());
            const std::optional<MenuCommand> command = SharedMenuBar::CommandOf(p.item);
            if (!isCommand(p.item)) {
                EXPECT_FALSE(command) << "menus, separators, sub-menu headers and kept items have no command";
                continue;
            }
            ASSERT_TRUE(command);
            EXPECT_EQ(p.item->objectName(), QLatin1String(MenuCommandName(*command)));
            EXPECT_EQ(SharedMenuBar::Handles(*c.window, *command), !c.without.count(*command));
            seen.insert(*command);
        }
        for (MenuCommand command : c.without)
            EXPECT_TRUE(seen.count(command)) << MenuCommandName(command) << " is not an item of this bar";
    }
    for (const auto& [window, seen] : reached)
        for (int id = 0; id < kMenuCommandCount; ++id) {
            const auto command = static_cast<MenuCommand>(id);
            if (SharedMenuBar::Handles(*window, command)) {
                EXPECT_TRUE(seen.count(command))
                    << window->metaObject()->className() << " binds " << MenuCommandName(command)
                    << ", which none of its bars shows";
            }
        }
}

namespace {

class PhantomMenuCommands : public PanelTests::PhantomPanel {
protected:
    static void run(MenuCommand command, int index = -1) { P_BANK::MenuHandlers().at(command)(index); }
};

} // namespace

TEST_F(PhantomMenuCommands, CopyAndExportReachTheCollectionThroughTheBankManagersHandlers)
{
    // Copy Program takes the selected programs of the shown bank.
    select({3, 7});
    run(MenuCommand::ph_EditCopy);
    ASSERT_EQ(lib().COPY_COUNT, 2);
    EXPECT_EQ(lib().COPY[0]->GetData(), SimulatedInstrument::makeBlock(2, 3));
    EXPECT_EQ(lib().COPY[1]->GetData(), SimulatedInstrument::makeBlock(2, 7));

    // "Export Bank as SysEx File " > "Bank C" saves the shown bank addressed to bank C.
    QTemporaryDir dir;
    TestEnvironment::dialogs().choosePath(dir.filePath(QStringLiteral("leads")));
    run(MenuCommand::ph_ExportBankSyx, 2);
    QFile file(dir.filePath(QStringLiteral("leads.syx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), phantom().Format_Phantom_Program_Bank(2));
    EXPECT_NE(phantom().Format_Phantom_Program_Bank(2), phantom().Format_Phantom_Program_Bank(1));

    // "Dump to Bank" > "Bank B" asks before it sends into bank B.
    TestEnvironment::dialogs().answer(Dialogs::No);
    run(MenuCommand::ph_DumptoUserBank, 1);
    EXPECT_EQ(messages().value(0), QStringLiteral("Send to Zuvov Bank B?"));
    EXPECT_TRUE(sentBytes().isEmpty());
}
