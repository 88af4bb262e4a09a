// The bank view: its lists side by side and the category view, how they are
// laid out, what a click, a right click and the category corner do, and the
// bank program menus.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/List_Box_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "controls/Kel_But.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/Bank_Module_Exchange.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "library/LIBWIN.h"
#include "support/gui/RecordedMenus.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// Gives each test a new library, 48-pixel rows and program 0 of bank 0 selected, and records the
// pop-up menus shown. Tests that need the bank manager to count as open set BANK_WIN themselves,
// and TearDown clears it.
class BankView : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        NewLibrary_Module1::RowsHeight = 48;
        selectProgram(0, 0);
        // These are static and outlive a test. An exchange source left by an earlier test would
        // add an Exchange item to the menus, so both ends are set to -1 here.
        Bank_Module::Exch_Bn_A = Bank_Module::Exch_Pr_A = -1;
        Bank_Module::Exch_Bn_B = Bank_Module::Exch_Pr_B = -1;
    }

    void TearDown() override
    {
        new_sup_module::BANK_WIN = false;
        LibrarianFixture::TearDown();
    }

    // A point inside a row, measured from the top of the list with no allowance for scrolling. Row
    // 3 at 48 pixels with the default offset gives y = 3 * 48 + 5 = 149.
    static QPoint rowPoint(const List_Box_Class& list, long long row, int x = 40, int y = 5)
    {
        return QPoint(x, int(row * list.DefaultRowHeight()) + y);
    }

    RecordedMenus recorded;
    // Refers into recorded, so it must stay declared after it.
    QList<QStringList>& menus = recorded.shown;
};

} // namespace

TEST_F(BankView, TheListsAndTheCategoryViewStandWhereTheyBelong)
{
    PRBK_cont view;
    BankLista_cont& lists = *view.BankHolder;
    for (int i = 0; i < 3; ++i) {
        // The lists are 230 wide with 10 pixels between them, at x = 6, 246 and 486.
        EXPECT_EQ(lists.pGrid(i)->geometry().left(), 6 + 240 * i);
        EXPECT_EQ(lists.pGrid(i)->width(), 230);
        EXPECT_EQ(lists.pGrid(i)->RowCount(), 128);
    }
    // A fourth list exists but is no bank in use: it is hidden and parked off to the left, and
    // adds nothing to the container's width.
    EXPECT_EQ(lists.pGrid(3)->x(), -1000);
    EXPECT_TRUE(lists.pGrid(3)->isHidden());
    EXPECT_EQ(lists.width(), 736);

    // Of the 476 pixels the two parts get 470, starting at y = 2. The category view begins where
    // the lists end, at x = 736.
    view.resize(1280, 476);
    EXPECT_EQ(lists.geometry(), QRect(0, 2, 736, 470));
    EXPECT_EQ(lists.pGrid(0)->height(), 470 - 24);
    EXPECT_EQ(view.CatBank->geometry(), QRect(736, 2, 570, 470));
    EXPECT_EQ(view.CatBank->PrCat->geometry(), QRect(10, 20, 238, 440));

    // Showing the category list swaps the order: the category view moves to the left edge and the
    // lists start at its width, 570. Showing the bank list swaps them back, and neither part is
    // hidden.
    view.show_CATLIST();
    EXPECT_EQ(view.CatBank->pos(), QPoint(0, 2));
    EXPECT_EQ(lists.pos(), QPoint(570, 2));
    view.show_BANKLIST();
    EXPECT_EQ(lists.pos(), QPoint(0, 2));
    EXPECT_EQ(view.CatBank->pos(), QPoint(736, 2));
    EXPECT_TRUE(lists.isVisibleTo(&view) && view.CatBank->isVisibleTo(&view));
}

TEST_F(BankView, OnlyTheUsersClickRaisesActionAndTheCornerOpensTheCategoryPopUp)
{
    List_Box_Class list;
    list.resize(230, 600);
    // The signals carry what these two callbacks return, not the bare row, so a click on row 3 is
    // reported as bank 1, program 3.
    list.get_BankNo = [](long long) { return 1LL; };
    list.get_ProgNo = [](long long row) { return row; };
    for (int r = 0; r < 128; ++r)
        list.AddRow(QString());
    list.ensurePolished();
    QSignalSpy action(&list, &List_Box_Class::ACTION);
    QSignalSpy cat(&list, &List_Box_Class::Pop_Cat);
    QSignalSpy menu(&list, &List_Box_Class::Pop_Menu);

    // Selecting from code, or clearing the selection with -1, must stay silent. Otherwise marking
    // a program in several lists would count as the user choosing it again.
    list.setListindex(5);
    list.setListindex(-1);
    EXPECT_EQ(action.count(), 0);
    pointer::click(list, rowPoint(list, 3));
    // The second click falls on the row already selected and raises nothing, which is why one
    // ACTION is expected for two clicks.
    pointer::click(list, rowPoint(list, 3));
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action[0], (QList<QVariant>{1LL, 3LL}));

    const int w = list.width();
    // Each case clicks row 2 at x, y within the row. The corner reaches 69 pixels in from the
    // right edge, and at a height of 48 it starts below y = 20: 21 opens the pop-up and 20 does
    // not. With rows of 32 pixels y = 25 opens it, while in rows of 20 pixels even y = 19 does
    // not.
    const struct {
        long long height;
        int x, y;
        bool opens;
    } corner[] = {{48, w - 70, 30, false}, {48, w - 69, 21, true}, {48, w - 30, 20, false}, {32, w - 30, 25, true},
                  {20, w - 30, 19, false}};
    for (const auto& c : corner) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.x << "," << c.y);
        list.SetDefaultRowHeight(c.height);
        cat.clear();
        pointer::click(list, rowPoint(list, 2, c.x, c.y));
        EXPECT_EQ(cat.count(), c.opens ? 1 : 0);
    }

    list.SetDefaultRowHeight(48);
    cat.clear();
    action.clear();
    // This point lies in the category corner, where a left click would open the category pop-up;
    // the right button must give the program menu instead.
    pointer::click(list, rowPoint(list, 10, w - 30, 30), Qt::RightButton);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0].mid(0, 2), (QList<QVariant>{1LL, 10LL}));
    EXPECT_EQ(cat.count(), 0);
    EXPECT_EQ(action.count(), 0) << "the selection stays";

    // Mode 0 gives rows of 48 pixels and mode 1 rows of 20; the other values tried, out-of-range
    // ones included, fall back to 32.
    for (auto [mode, height] : {std::pair{0, 48}, {1, 20}, {2, 32}, {7, 32}, {-1, 32}}) {
        list.Change_View(mode);
        EXPECT_EQ(list.DefaultRowHeight(), height) << mode;
    }
}

TEST_F(BankView, AClickSelectsOnTheInstrumentAndMarksTheProgramInEveryList)
{
    P_BANK& manager = P_BANK::instance();
    new_sup_module::BANK_WIN = true;
    BankLista_cont& lists = *manager.PRX->BankHolder;
    // Marks a row in another list first, so that the -1 expected below shows the old mark being
    // removed.
    lists.pGrid(0)->setListindex(7);
    // At 48 pixels a row, row 5 is clicked at y = 245, which needs a list at least that tall.
    lists.pGrid(1)->resize(230, 400);
    pointer::click(*lists.pGrid(1), rowPoint(*lists.pGrid(1), 5));
    // The order matters: bank 1 is chosen before program 5, and the program message is sent once
    // more after the sysex.
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 20 01"), hex("C0 05 05"), hex("F0 01 25 05 01 05 F7"), hex("C0 05 05")}));
    EXPECT_EQ(lists.pGrid(0)->ListIndex(), -1);
    EXPECT_EQ(lists.pGrid(1)->ListIndex(), 5);
    EXPECT_EQ(manager.LIBW->PrgGrid->ListIndex(), 5);
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
}

TEST_F(BankView, TheBankProgramMenuActsOnTheRightClickedSlot)
{
    // The blanks around the name must not reach the menu, whose items carry the trimmed name.
    Declaration_Module::ZUV_PROG[1][10]->SetName("  Solo  ");
    Bank_Module::ProgBankMenu(QStringLiteral("  Solo  "), 1, 10);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], (QStringList{"Copy Solo", "Rename Solo", "-", "Save Solo", "Load Program", "-", "Initialize "}));

    // Copy, then the paste item and the exchange with the source set elsewhere.
    TestEnvironment::popups().choose({QStringLiteral("Copy Solo")});
    Bank_Module::ProgBankMenu(QStringLiteral("Solo"), 1, 10);
    ASSERT_EQ(new_sup_module::PLIB->COPY_COUNT, 1);
    // Slot 2 of bank 0 differs from the slot clicked, so there is something to exchange with.
    // Together with the program just copied, this gives the third menu both its Paste and its
    // Exchange item.
    Bank_Module::Exchange_SetSource_A(0, 2);
    Bank_Module::ProgBankMenu(QStringLiteral("Solo"), 1, 10);
    EXPECT_EQ(menus[2][1], QStringLiteral("Paste Solo"));
    EXPECT_TRUE(menus[2][2].startsWith(QStringLiteral("Exchange "))) << menus[2][2].toStdString();

    // Initialize writes the initial program to that slot, whatever bank is current.
    TestEnvironment::midi().clearSent();
    // The trailing blank belongs to the item's text, and the choice must match it.
    TestEnvironment::popups().choose({QStringLiteral("Initialize ")});
    Bank_Module::ProgBankMenu(QStringLiteral("Solo"), 1, 10);
    MH_Program initial;
    initial.INITIALIZE();
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][10]->GetData(), initial.GetData());
    // The last two bytes are the bank and the program, 01 and 0A for slot 10. The current program
    // is in bank 0, so the dump is addressed by the slot clicked.
    EXPECT_TRUE(sentBytes().startsWith(hex("F0 01 25 02 01 0A")));
}

TEST_F(BankView, TheCategoryPopUpGivesTheProgramItsCategoryAndWritesIt)
{
    // The default names, whatever library is in use; the wiring is put back after.
    const auto names = std::exchange(Categories::Hooks().Name, nullptr);
    // Runs on every way out of the test, a failed ASSERT included, so the default names do not
    // leak into later tests.
    const auto restore = qScopeGuard([&] { Categories::Hooks().Name = names; });
    TestEnvironment::popups().choose({Categories::Name(5)});
    Bank_Module::PopCatMenu(QStringLiteral("BN"), 1, 10);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0].size(), 26);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][10]->Cat(), 5);
    EXPECT_TRUE(sentBytes().startsWith(hex("F0 01 25 02 01 0A")));

    TestEnvironment::midi().clearSent();
    long long written = -1;
    // With "WR" the choice goes to this hook and no slot is written; "BN" above wrote the category
    // into the slot and sent it.
    Bank_Module::Hooks().WriteCategoryChosen = [&written](long long c) { written = c; };
    TestEnvironment::popups().choose({Categories::Name(3)});
    Bank_Module::PopCatMenu(QStringLiteral("WR"), 0, 0);
    Bank_Module::PopCatMenu(QStringLiteral("BN"), 0, 0); // dismissed
    // The hook holds a reference to the local variable written, so it must be cleared before the
    // test ends.
    Bank_Module::Hooks().WriteCategoryChosen = nullptr;
    EXPECT_EQ(written, 3);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BankView, TheCategoryViewListsACategoryAcrossTheBanksOrOneBank)
{
    // Puts every program in category 1 first, so that only the slots set below can turn up in
    // categories 0 and 4.
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            Declaration_Module::ZUV_PROG[b][p]->SetCat(1);
    Declaration_Module::ZUV_PROG[2][9]->SetCat(4);
    Declaration_Module::ZUV_PROG[0][3]->SetCat(4);
    Declaration_Module::ZUV_PROG[1][0]->SetCat(200); // outside the library's: the first category
    Declaration_Module::ZUV_PROG[3][0]->SetCat(4);   // not a bank in use
    CatBankCont view;
    view.show();
    view.ButC_Changed(4);
    ASSERT_EQ(view.PrCat->RowCount(), 2);
    // Rows run by bank, then by program, whatever order the categories were set in: (0, 3) comes
    // before (2, 9).
    EXPECT_EQ((std::vector<long long>{view.PrCat->BANK[0], view.PrCat->PROG[0], view.PrCat->BANK[1], view.PrCat->PROG[1]}),
              (std::vector<long long>{0, 3, 2, 9}));
    EXPECT_EQ(view.Stat->text(), QStringLiteral("Caregory: ") + Categories::Name(4) + QStringLiteral("   (2)"));
    // The one program listed under category 0 is the one whose byte is 200; listing it there does
    // not rewrite the byte.
    view.ButC_Changed(0);
    EXPECT_EQ(view.PrCat->RowCount(), 1);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][0]->Cat(), 200) << "the byte stays as it is";
    view.ButC_Changed(31);
    EXPECT_EQ(view.Stat->text(), QStringLiteral("Caregory: ") + Categories::Name(31) + QStringLiteral("   (0)"));

    // Choosing a bank lists all of its programs whatever their category.
    view.ButB_Changed(2);
    EXPECT_EQ(view.PrCat->RowCount(), 128);
    EXPECT_EQ(view.Stat->text(), QStringLiteral("Bank: Bank C   (128)"));
    EXPECT_TRUE(view.ButB(3)->isHidden());

    view.PrCat->resize(238, 400);
    pointer::click(*view.PrCat, rowPoint(*view.PrCat, 9));
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 20 02"), hex("C0 09 09"), hex("F0 01 25 05 02 09 F7"), hex("C0 09 09")}));
    // The list keeps 30 pixels less than the view's height: 400 gives 370.
    view.resize(570, 400);
    EXPECT_EQ(view.PrCat->height(), 370);
}

TEST_F(BankView, EveryButtonOfTheCategoryViewCarriesItsCaptionTheHiddenOnesToo)
{
    CatBankCont view;
    view.show();
    const std::pair<Kel_But*, const char*> buttons[] = {
        {view.ButB(0), "Bank A"}, {view.ButB(2), "Bank C"}, {view.ButB(3), "Bank D"},
        {view.ButS(0), "Normal"}, {view.ButS(1), "Split A | B"}, {view.ButS(2), "Stack A + B"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->Caption, QLatin1String(caption));
        // The buffer must match the button's size for hidden buttons too, which have never been
        // painted on screen.
        EXPECT_EQ(button->BUFF.size(), button->size()) << caption << ": drawn at its own size";
    }
    EXPECT_TRUE(view.ButB(3)->isHidden());
    for (long long m = 0; m < 3; ++m)
        EXPECT_TRUE(view.ButS(m)->isHidden());
    EXPECT_EQ(view.ButC(0)->Caption, Categories::Name(0));
    EXPECT_EQ(view.ButC(31)->Caption, Categories::Name(31));
}

TEST_F(BankView, ANewViewModeReachesEveryListOfAnOpenBankManager)
{
    P_BANK& manager = P_BANK::instance();
    new_sup_module::BANK_WIN = true;
    // 5 is neither 0 nor 1 and so gives 32. The mode must reach the bank lists, the category list
    // and the library window's list alike, as well as the shared RowsHeight.
    NewLibrary_Module1::Change_List_View_Mode(5);
    EXPECT_EQ(NewLibrary_Module1::RowsHeight, 32);
    EXPECT_EQ(manager.PRX->BankHolder->pGrid(2)->DefaultRowHeight(), 32);
    EXPECT_EQ(manager.PRX->CatBank->PrCat->DefaultRowHeight(), 32);
    EXPECT_EQ(manager.LIBW->PrgGrid->DefaultRowHeight(), 32);
    NewLibrary_Module1::Change_List_View_Mode(1);
    EXPECT_EQ(manager.PRX->BankHolder->pGrid(0)->DefaultRowHeight(), 20);
    NewLibrary_Module1::Change_List_View_Mode(0);
    EXPECT_EQ(manager.LIBW->PrgGrid->DefaultRowHeight(), 48);
}
