// File > Load All Zuvov Data from the bank manager's bar: a file it can take
// replaces the banks, any other is told and leaves them as they were.

#include "MenuFixture.h"

#include "support/LibrarianFixture.h"

#include "banks/P_BANK.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/program/Declaration_Module.h"
#include "support/Builders.h"

#include <QFile>

namespace {

// Checks Load All by choosing it from the bank manager's own bar, with the file path supplied by
// the test dialogs. SetUp puts known bytes in the three banks, put() writes the file to offer, and
// loadAll() binds, shows, installs and triggers in that order. The test then compares the messages
// and the first and last program slots.
class LoadAllMenu : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        build::fillBankMemory(&build::recognisable, 3);
    }
    void TearDown() override
    {
        // Hiding an instance that was never made would first create it, so exists() is asked
        // before instance().
        if (P_BANK::exists())
            P_BANK::instance().hide();
        LibrarianFixture::TearDown();
    }
    static QString file(const char* name) { return TestEnvironment::dataFolder() + QLatin1Char('/') + QLatin1String(name); }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // Truncate matters because the refused cases share one file name: a shorter case must not
        // keep the tail of a longer one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    // Chooses the item with the bank manager showing its bank view.
    static void loadAll()
    {
        P_BANK& window = P_BANK::instance();
        SharedMenuBar::BindHandlers(window, P_BANK::MenuHandlers());
        window.showBank();
        Menu_Bank::instance().InstallOn(window);
        QAction* item = Menu_Bank::instance().Item(QStringLiteral("m_File_LoadAll"));
        // Stops the helper before a missing item would be dereferenced.
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

} // namespace

TEST_F(LoadAllMenu, AFileItCannotTakeIsToldAndTheBanksStayAsTheyWere)
{
    QByteArray banks;
    for (int b = 0; b < 3; ++b)
        banks += build::bank(b + 10);
    // The file is start marker, three banks, end marker. Its banks are 10 to 12, so loaded data
    // cannot pass for the 0 to 2 already in memory.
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
        // Drops the messages of the case before, so the comparison below sees one load.
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(file("wrong.zuv"));
        loadAll();
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{c.told});
        EXPECT_EQ(slot(0, 0), build::recognisable(0, 0));
        EXPECT_EQ(slot(2, 127), build::recognisable(2, 127));
    }

    // A whole file loads, and says nothing.
    put(file("mine.zuv"), whole);
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(file("mine.zuv"));
    loadAll();
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    // Source bank 10 lands in bank 0 and source bank 12 in bank 2, which shows that the order of
    // the banks is kept.
    EXPECT_EQ(slot(0, 0), build::recognisable(10, 0));
    EXPECT_EQ(slot(2, 127), build::recognisable(12, 127));
}
