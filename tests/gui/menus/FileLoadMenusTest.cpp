// The bank manager's File menus loading files: Load All Zuvov Data and the
// phantom view's Load Zuvov Bank Collection File. A file they can take
// replaces what they load, any other is told and leaves it as it was.

#include "MenuFixture.h"

#include "support/LibrarianFixture.h"

#include "banks/P_BANK.h"
#include "core/app/FileH.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "support/Builders.h"

#include <QFile>

namespace {

// Drives two load commands through the real menu items, with the file choice and the answers
// supplied by the test dialogs. SetUp fills the three banks with bytes that depend on bank and
// program, so a test can tell old contents from loaded ones. Each load goes through choose(),
// which binds the handlers, shows the wanted view, installs its bar and triggers the item. Tests
// write the file and queue the path before that call, then read the messages and the data.
class FileLoadMenus : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        // The phantom collection starts new and is marked active before the window is shown in its
        // phantom view.
        librarian::newPhantomCollection().ACTIVE = true;
        build::fillBankMemory(&build::recognisable, 3);
    }
    void TearDown() override
    {
        // The window is a shared instance that outlives the test, so it is hidden before the base
        // fixture clears up. Asking exists() first avoids creating it just to hide it.
        if (P_BANK::exists())
            P_BANK::instance().hide();
        LibrarianFixture::TearDown();
    }
    static QString file(const char* name) { return TestEnvironment::dataFolder() + QLatin1Char('/') + QLatin1String(name); }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // A failed ASSERT leaves put() alone; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    // Chooses the item with the bank manager showing its bank view.
    static void loadAll() { choose(&P_BANK::showBank, Menu_Bank::instance(), "m_File_LoadAll"); }
    // Chooses the item with the bank manager showing the phantom banks.
    static void loadCollection()
    {
        choose(&P_BANK::showPhan, Menu_Phantom::instance(), "ph_FileLoadBankCollectionFile");
    }
    // The view is passed as a member function, so one path serves both bars. The bar goes on the
    // window before the trigger because an item runs the handlers of the window its bar is
    // installed on.
    static void choose(void (P_BANK::*view)(), SharedMenuBar& bar, const char* name)
    {
        P_BANK& window = P_BANK::instance();
        SharedMenuBar::BindHandlers(window, P_BANK::MenuHandlers());
        (window.*view)();
        bar.InstallOn(window);
        QAction* item = bar.Item(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
};

} // namespace

TEST_F(FileLoadMenus, AFileItCannotTakeIsToldAndTheBanksStayAsTheyWere)
{
    QByteArray banks;
    for (int b = 0; b < 3; ++b)
        banks += build::bank(b + 10);
    // Source banks 10 to 12 differ from banks 0 to 2 in memory. The cut-short case below puts the
    // end marker back after dropping 300 bytes, so both markers are present and it must still be
    // refused.
    const QByteArray whole = ZOR_FileL_Module::DATA_START + banks + ZOR_FileL_Module::DATA_END;
    const QString notAllBanks = QStringLiteral("This is not a whole all banks file, so nothing was loaded from it.");
    const struct {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("The file is empty, so nothing was loaded from it.")},
        {"nine bytes", QByteArray("Zuvov  Da"), notAllBanks},
        {"a bank cut short", whole.left(whole.size() - 300) + ZOR_FileL_Module::DATA_END, notAllBanks},
        {"no end marker", whole.left(whole.size() - 5), notAllBanks},
        {"a bank file", QByteArray(38400, '\x11'), notAllBanks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(file("wrong.zuv"), c.bytes);
        // Clearing drops the messages of the case before, so the list compared below holds this
        // load's alone.
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(file("wrong.zuv"));
        loadAll();
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{c.told});
        // The first and the last program of the memory stand for the whole: a load that began and
        // then stopped would show in slot (0, 0).
        EXPECT_EQ(slot(0, 0), build::recognisable(0, 0));
        EXPECT_EQ(slot(2, 127), build::recognisable(2, 127));
    }

    // A whole file loads, and says nothing.
    put(file("mine.zuv"), whole);
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(file("mine.zuv"));
    loadAll();
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    EXPECT_EQ(slot(0, 0), build::recognisable(10, 0));
    EXPECT_EQ(slot(2, 127), build::recognisable(12, 127));
}

TEST_F(FileLoadMenus, LoadCollectionRefusesAFileOfAnotherKindAndKeepsTheCollection)
{
    PhantomClass& phantom = *FileH::PhC;
    phantom.add_Bank(build::bank(3), QStringLiteral("Mine"));
    // Copies taken before the load, to compare with the collection afterwards.
    const QList<QByteArray> data = phantom.DATA;
    const QStringList names = phantom.BANK_NAME;

    // A .syx bank of 128 program dumps, 38400 bytes.
    QByteArray syx;
    // 128 dumps of 300 bytes make the 38400.
    for (int p = 0; p < 128; ++p)
        syx += build::programDump(build::recognisable(1, p), 0x25, 0, p);
    put(file("bank.syx"), syx);
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(file("bank.syx"));
    TestEnvironment::dialogs().answer(Dialogs::Yes); // were it asked
    loadCollection();
    // The list holds this one message, so the file was refused without a question, although a Yes
    // was waiting.
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Not a bank collection file.")});
    EXPECT_EQ(phantom.DATA, data);
    EXPECT_EQ(phantom.BANK_NAME, names);

    // A collection cut short is offered, and Yes takes its whole banks.
    put(file("cut.zuvov_banks"), build::bank(7) + build::bank(8).left(1000));
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(file("cut.zuvov_banks"));
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    loadCollection();
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].endsWith(QStringLiteral("Load this bank in place of the collection?")));
    // The 1000 bytes of bank 8 are dropped, and so is the bank "Mine" from before: the new data
    // replaces the collection and is not added to it.
    EXPECT_EQ(phantom.DATA, QList<QByteArray>{build::bank(7)});
}
