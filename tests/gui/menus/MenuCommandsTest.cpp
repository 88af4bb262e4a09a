// Commands reached through the bars with the bank manager's own handlers: the
// copy buffer that the bank view's Copy fills however often it is chosen, and
// the library's commands with no row to act on, from their items and keys.

#include "MenuFixture.h"

#include "core/midi/MidiFixture.h"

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
#include "support/SimulatedInstrument.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace menufixture;

namespace {

class MenuCommands : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        new_sup_module::PLIB = std::make_unique<Library_Class>();
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 128; ++p) {
                auto program = std::make_shared<MH_Program>();
                program->SetData(SimulatedInstrument::makeBlock(b, p));
                Declaration_Module::ZUV_PROG[b][p] = program;
            }
        auto edit = std::make_shared<MH_Program>();
        edit->SetData(SimulatedInstrument::makeBlock(1, 1));
        Declaration_Module::EVL_EDIT = edit;
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
    }

    void TearDown() override
    {
        if (P_BANK::exists())
            P_BANK::instance().hide();
        MidiFixture::TearDown();
    }

    static Library_Class& lib() { return *new_sup_module::PLIB; }

    // The bank manager with its own handlers bound to whatever bar it shows.
    static P_BANK& window()
    {
        P_BANK& w = P_BANK::instance();
        SharedMenuBar::BindHandlers(w, P_BANK::MenuHandlers());
        return w;
    }

    static void bringUp(QWidget& w)
    {
        w.show();
        w.activateWindow();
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
        Program_Module::Cur_SBn = n % 3;
        Program_Module::Cur_SPr = n % 128;
        copy->trigger();
    }
    bringUp(bankManager);
    Program_Module::Cur_SBn = 2;
    Program_Module::Cur_SPr = 127;
    type(bankManager, "Cmd+C");
    type(bankManager, "Cmd+C");

    ASSERT_EQ(lib().COPY_COUNT, chosen + 2);
    ASSERT_GE(lib().COPY.size(), chosen + 2);
    for (int n : {0, 1, 5000, 10000 - 1})
        EXPECT_EQ(lib().COPY[n]->GetData(), SimulatedInstrument::makeBlock(n % 3, n % 128)) << n;
    EXPECT_EQ(lib().COPY[chosen]->GetData(), SimulatedInstrument::makeBlock(2, 127));
    EXPECT_EQ(lib().COPY[chosen + 1]->GetData(), SimulatedInstrument::makeBlock(2, 127));
}

TEST_F(MenuCommands, LibraryCommandsWithNoRowSelectedChangeNothing)
{
    for (int n = 0; n < 4; ++n) {
        QByteArray record = SimulatedInstrument::makeBlock(0, 40 + n);
        lib().AddItem(record, 4);
    }
    lib().copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[1][9], true);
    P_BANK& bankManager = window();
    bankManager.showLib();
    ListBox_ProgLib_Class& list = *bankManager.LIBW->LibGrid;
    list.fun_DisplayCat(4);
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

TEST_F(MenuCommands, SaveLibraryAsAndSaveBankCollectionFileAsGiveABareTypedNameTheExtensionTheirLoadsList)
{
    for (int n = 0; n < 2; ++n) {
        QByteArray record = SimulatedInstrument::makeBlock(0, 40 + n);
        lib().AddItem(record, 4);
    }
    FileH::PhC = std::make_unique<PhantomClass>();
    QTemporaryDir dir;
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
    TestEnvironment::dialogs().choosePath(dir.filePath(QStringLiteral("mine")));
    Menu_Phantom::instance().Item(QStringLiteral("ph_FileSaveBankCollectionFile"))->trigger();
    EXPECT_EQ(read(dir.filePath(QStringLiteral("mine.zuvov_banks"))), FileH::PhC->Collection_Bytes());

    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("mine"))));
    EXPECT_TRUE(messages().isEmpty());
    bankManager.hide();
    FileH::PhC.reset();
}
