// Commands reached through the bars with the bank manager's own handlers: the
// copy buffer that the bank view's Copy fills however often it is chosen, the
// library's commands with no row to act on, from their items and keys, and
// the bank files loaded from the bank and library views' menus.

#include "MenuFixture.h"

#include "support/LibrarianFixture.h"

#include "core/app/FileH.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "banks/P_BANK.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "dialogs/renwin.h"
#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/PRBK_cont.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "support/SimulatedInstrument.h"

#include <QFile>
#include <QScreen>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace menufixture;

namespace {

// Each test starts from the same state: an empty library, three filled banks and a known edit
// program. The tests then run commands through the bank manager's real handlers and compare
// program data, messages and screen images with what makeBlock gives for a bank and program
// number.
class MenuCommands : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        // Fills banks 0 to 2 so that slot (b, p) holds makeBlock(b, p). Later checks recognise a
        // program by its bytes alone, and a block made with bank number 5 cannot be mistaken for
        // one already in memory.
        build::fillBankMemory(&build::recognisable, 3);
        auto edit = std::make_shared<MH_Program>();
        edit->SetData(SimulatedInstrument::makeBlock(1, 1));
        Declaration_Module::EVL_EDIT = edit;
        selectProgram(0, 0);
    }

    void TearDown() override
    {
        // The exists check comes first so that a test which never used the window does not ask for
        // its instance here.
        if (P_BANK::exists())
            P_BANK::instance().hide();
        LibrarianFixture::TearDown();
    }

    // The bank manager with its own handlers bound to whatever bar it shows.
    static P_BANK& window()
    {
        P_BANK& w = P_BANK::instance();
        // Bound on each call, so commands reach P_BANK's own handlers rather than the recorders a
        // StandIn would bind.
        SharedMenuBar::BindHandlers(w, P_BANK::MenuHandlers());
        return w;
    }

    // The list as the screen shows it once the event loop has run, as far as
    // its window shows it.
    static QImage onScreen(QWidget& list)
    {
        QWidget* top = list.window();
        // Pending repaints have to run before the grab, or the image could still show the list as
        // it was before the command.
        QCoreApplication::processEvents();
        // The grab covers only the window, so the part of the list outside it is cut off. A list
        // 300 wide placed at x 200 in a window 400 wide leaves an area 200 wide.
        const QRect area = QRect(list.mapTo(top, QPoint(0, 0)), list.size()) & top->rect();
        return top->screen()->grabWindow(top->winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    }
    // The list as it draws itself from bank memory now, cut as onScreen is.
    static QImage drawn(QWidget& list)
    {
        QWidget* top = list.window();
        const QRect area = QRect(list.mapTo(top, QPoint(0, 0)), list.size()) & top->rect();
        // The cut starts at the list's own corner and takes only the size of the visible area, so
        // it lines up with onScreen when the window clips the list at the right or bottom. Both
        // images use RGB32 because a difference in format would make equal pictures compare
        // unequal.
        return list.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), area.size()));
    }

    static void bringUp(QWidget& w)
    {
        w.show();
        w.activateWindow();
        // Shortcuts are matched only in the active window, so key presses sent before activation
        // could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

} // namespace

TEST_F(MenuCommands, BankCopyKeepsEveryProgramItCopiesPastTenThousandAndOne)
{
    P_BANK& bankManager = window();
    bankManager.showBank();
    Menu_Bank::instance().InstallOn(bankManager);
    QAction* copy = Menu_Bank::instance().Item(QStringLiteral("m_Bank_Copy"));
    const int chosen = 10000;
    for (int n = 0; n < chosen; ++n) {
        // Copy takes the program these two globals point at, so each pass copies another slot: n =
        // 5000 gives bank 2, program 8, and n = 9999 gives bank 0, program 15.
        Program_Module::Cur_SBn = n % 3;
        Program_Module::Cur_SPr = n % 128;
        copy->trigger();
    }
    // Triggering an action needs no active window, but the key presses below do.
    bringUp(bankManager);
    Program_Module::Cur_SBn = 2;
    Program_Module::Cur_SPr = 127;
    type(bankManager, "Cmd+C");
    type(bankManager, "Cmd+C");

    // Both are assertions because the indexing below would run past the buffer if copies were
    // missing. The size may exceed COPY_COUNT, which is the number of programs held.
    ASSERT_EQ(lib().COPY_COUNT, chosen + 2);
    ASSERT_GE(lib().COPY.size(), chosen + 2);
    for (int n : {0, 1, 5000, 10000 - 1})
        EXPECT_EQ(lib().COPY[n]->GetData(), SimulatedInstrument::makeBlock(n % 3, n % 128)) << n;
    // The same program copied twice takes two entries; a repeat is neither merged nor skipped.
    EXPECT_EQ(lib().COPY[chosen]->GetData(), SimulatedInstrument::makeBlock(2, 127));
    EXPECT_EQ(lib().COPY[chosen + 1]->GetData(), SimulatedInstrument::makeBlock(2, 127));
}

TEST_F(MenuCommands, LibraryCommandsWithNoRowSelectedChangeNothing)
{
    for (int n = 0; n < 4; ++n) {
        QByteArray record = SimulatedInstrument::makeBlock(0, 40 + n);
        lib().AddItem(record, 4);
    }
    // Puts one known program, bank 1 program 9, in the copy buffer, so that a command which
    // cleared, replaced or added to it would show.
    lib().copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[1][9], true);
    P_BANK& bankManager = window();
    bankManager.showLib();
    ListBox_ProgLib_Class& list = *bankManager.LIBW->LibGrid;
    list.fun_DisplayCat(4);
    // Index -1 leaves no row selected, and the assertion after it confirms this, since the test
    // would prove nothing with a row still chosen.
    list.SetListIndex(-1);
    ASSERT_TRUE(list.SelectedRows().empty());
    Menu_Lib::instance().InstallOn(bankManager);
    bringUp(bankManager);
    const QByteArray category = lib().DATAS[4];
    const QByteArray edit = Declaration_Module::EVL_EDIT->GetData();
    for (const char* name :
         {"Librarian_Copy", "Librarian_Cut", "Librarian_Delete", "Librarian_Rename", "Librarian_EditProgramFromLib"}) {
        SCOPED_TRACE(name);
        QAction* item = Menu_Lib::instance().Item(QLatin1String(name));
        item->trigger();
        // Runs the command a second time by its key, so the checks below cover both routes at
        // once.
        type(bankManager, item->shortcut());
        EXPECT_EQ(lib().DATAS[4], category);
        ASSERT_EQ(lib().COPY_COUNT, 1) << "the copy buffer keeps what it held";
        EXPECT_EQ(lib().COPY[0]->GetData(), SimulatedInstrument::makeBlock(1, 9));
        EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), edit);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_FALSE(renwin::exists() && renwin::instance().isVisible()) << "no name opened for renaming";
    }
}

TEST_F(MenuCommands, LoadBankDataTakesOnlyABankOfThisModelAndTheListsThenShowIt)
{
    QByteArray bank;
    for (int p = 0; p < 128; ++p) {
        MH_Program program;
        program.SetData(SimulatedInstrument::makeBlock(5, p));
        // Every program is addressed to bank 0, yet the loads below put them in banks B and C: the
        // chosen target decides, not the address in the file.
        bank += ZZZZZ::Format_MH_Program(program, 0, p);
    }
    QByteArray keyboard = bank;
    // Changes the byte at offset 2 of each 300-byte dump, so p = 1 alters byte 302. The rest stays
    // equal to the good file, which leaves this byte as the only ground for refusal.
    for (int p = 0; p < 128; ++p)
        keyboard[300 * p + 2] = char(0x27);
    // The file object closes on return, so the bytes are written out before a load reads the path.
    const auto file = [](const char* name, const QByteArray& bytes) {
        const QString path = TestEnvironment::dataFolder() + QLatin1Char('/') + QLatin1String(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    };
    const QString ours = file("ours.syx", bank);
    const QString theirs = file("keyboard.syx", keyboard);
    // Looks the slot up anew on each call, so it stays right even if a load replaces the program
    // object.
    const auto slot = [](int b, int p) { return Declaration_Module::ZUV_PROG[b][p]->GetData(); };

    // The bank view's "Load Bank Data to" > "Bank B".
    P_BANK& bankManager = window();
    bankManager.showBank();
    Menu_Bank::instance().InstallOn(bankManager);
    bringUp(bankManager);
    QAction* bankB = nullptr;
    // The sub-menu entry is found by its text; bankB stays null if none matches, which the
    // assertion below catches.
    for (QAction* item : SharedMenuBar::Children(Menu_Bank::instance().Item(QStringLiteral("BankLoadBankDatato"))))
        if (item->text() == QStringLiteral("Bank B"))
            bankB = item;
    ASSERT_NE(bankB, nullptr);
    List_Box_Class& listB = *bankManager.PRX->BankHolder->pGrid(1);

    // The path must be set before the trigger, because the handler asks for a file while it runs.
    TestEnvironment::dialogs().choosePath(theirs);
    bankB->trigger();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This file is not a program bank of the Vazur Avizoru: its program "
                                                     "dump 1 is of the Viviz Izirodir.\n\nBank B was left as it was.")});
    EXPECT_EQ(slot(1, 5), SimulatedInstrument::makeBlock(1, 5));

    const QImage refusedB = onScreen(listB);
    EXPECT_EQ(refusedB, drawn(listB)) << "bank B's list as it was";
    // Drops the refusal message, so the emptiness check below speaks only for the second load.
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(ours);
    bankB->trigger();
    EXPECT_TRUE(messages().isEmpty());
    for (int p : {0, 5, 127})
        EXPECT_EQ(slot(1, p), SimulatedInstrument::makeBlock(5, p)) << p;
    EXPECT_EQ(slot(0, 5), SimulatedInstrument::makeBlock(0, 5));
    // On the screen bank B's rows now show the loaded programs: the list
    // draws them, not the ones it showed before, and the screen shows that.
    const QImage loadedB = onScreen(listB);
    // The two checks catch different failures: a list still drawing old programs would match its
    // own drawing but also the earlier image, while a list not repainted would differ from its
    // drawing.
    EXPECT_NE(loadedB, refusedB) << "bank B's list shows what was loaded";
    EXPECT_EQ(loadedB, drawn(listB)) << "bank B's list shows what was loaded";

    // The library view's "Load Bank Data" loads into the current bank, and
    // its bank list shows it.
    bankManager.showLib();
    Menu_Lib::instance().InstallOn(bankManager);
    // This command has no bank sub-menu; the current bank is the target, and index 2 is bank C.
    Program_Module::Cur_SBn = 2;
    auto& libraryBankList = static_cast<ListBox_Prog_Class&>(*bankManager.LIBW->PrgGrid);
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(theirs);
    Menu_Lib::instance().Item(QStringLiteral("m_BankLoad"))->trigger();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral("Bank C was left as it was.")));
    EXPECT_EQ(slot(2, 5), SimulatedInstrument::makeBlock(2, 5));
    const QImage refusedC = onScreen(libraryBankList);
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(ours);
    Menu_Lib::instance().Item(QStringLiteral("m_BankLoad"))->trigger();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(slot(2, 5), SimulatedInstrument::makeBlock(5, 5));
    const QImage loadedC = onScreen(libraryBankList);
    EXPECT_NE(loadedC, refusedC) << "the library's bank list shows what was loaded";
    EXPECT_EQ(loadedC, drawn(libraryBankList));
}

TEST_F(MenuCommands, SaveLibraryAsAndSaveBankCollectionFileAsGiveABareTypedNameTheExtensionTheirLoadsList)
{
    for (int n = 0; n < 2; ++n) {
        QByteArray record = SimulatedInstrument::makeBlock(0, 40 + n);
        lib().AddItem(record, 4);
    }
    librarian::newPhantomCollection();
    QTemporaryDir dir;
    // A missing file yields a marker text instead of empty bytes, so it cannot pass for an empty
    // save.
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    };
    P_BANK& bankManager = window();

    bankManager.showLib();
    Menu_Lib::instance().InstallOn(bankManager);
    TestEnvironment::dialogs().choosePath(dir.filePath(QStringLiteral("mine")));
    Menu_Lib::instance().Item(QStringLiteral("Librarian_Save"))->trigger();
    EXPECT_EQ(read(dir.filePath(QStringLiteral("mine.m_l"))), lib().file_Collect());

    bankManager.showPhan();
    Menu_Phantom::instance().InstallOn(bankManager);
    FileH::PhC->ACTIVE = true;
    // The same bare name serves both saves, and the differing extensions keep the two files apart
    // in one folder.
    TestEnvironment::dialogs().choosePath(dir.filePath(QStringLiteral("mine")));
    Menu_Phantom::instance().Item(QStringLiteral("ph_FileSaveBankCollectionFile"))->trigger();
    EXPECT_EQ(read(dir.filePath(QStringLiteral("mine.zuvov_banks"))), FileH::PhC->Collection_Bytes());

    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("mine"))));
    EXPECT_TRUE(messages().isEmpty());
    // The window showing the phantom view is hidden before the collection behind it is closed.
    bankManager.hide();
    librarian::closePhantomCollection();
}
