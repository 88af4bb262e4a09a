// The program search window and the bank manager's toolbar, and pictures of
// the bank view, the category view and the search window.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/ProgSearch.h"
#include "banks/ToolBar_Container.h"
#include "controls/Kel_But.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "editor/EditX.h"
#include "library/LIBWIN.h"
#include "banks/ListBox_Prog_Class.h"
#include "support/gui/Ink.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Four programs get known names: one with blanks around it, and two that are equal but in
// different banks, so that both trimming and the choice between duplicates can be seen.
class Search : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        selectProgram(0, 0);
        // The height is global and the rendering test leaves it at 32, so each test sets it anew.
        NewLibrary_Module1::RowsHeight = 48;
        name(0, 4, "  Fat Bass ");
        name(1, 9, "Warm Pad");
        name(2, 20, "Warm Pad");
        name(2, 21, "Lead");
    }

    void TearDown() override
    {
        // A test may leave its window open or have closed it already, so current() can be null
        // here. The window goes before the base fixture takes down what it set up.
        if (ProgSearch* window = ProgSearch::current())
            delete window;
        LibrarianFixture::TearDown();
    }

    static void name(int bank, int program, const char* text)
    {
        // Names are padded with blanks to 16 characters: "Lead" gets twelve. A longer text would
        // not be cut, since leftJustified only fills up.
        Declaration_Module::ZUV_PROG[bank][program]->SetName(QByteArray(text).leftJustified(16, ' '));
    }

    static ProgSearch& window()
    {
        ProgSearch::Open();
        return *ProgSearch::current();
    }

    static void type(const QString& text)
    {
        // The keys arrive one at a time, so the search also sees each unfinished text on the way.
        // setEditText, used elsewhere, hands over the whole text at once.
        QTest::keyClicks(ProgSearch::current()->SearchBox_prg->lineEdit(), text);
    }

    static QList<QByteArray> selection(int bank, int program)
    {
        // The three messages of one selection. Bank 2, program 20 gives B0 20 02, then C0 14 14,
        // then F0 01 25 05 02 14 F7.
        return {QByteArray::fromHex(QByteArray::number(0xB0, 16) + "20" + QByteArray::number(bank, 16).rightJustified(2, '0')),
                QByteArray(1, char(0xC0)) + char(program) + char(program),
                hex("F0 01 25 05") + char(bank) + char(program) + char(0xF7)};
    }
};

} // namespace

TEST_F(Search, OpeningSelectsNothingAndTypingANameSelectsItsProgram)
{
    ProgSearch& w = window();
    EXPECT_EQ(w.size(), QSize(320, 116));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Search"));
    // Three banks of 128 programs in bank order, so an entry's index is the bank times 128 plus
    // the program.
    EXPECT_EQ(w.SearchBox_prg->count(), 384);
    EXPECT_EQ(w.SearchBox_prg->currentText(), QString());
    EXPECT_EQ(w.STAT->text(), QStringLiteral("Search for Program:"));
    EXPECT_TRUE(sent().isEmpty());

    // Other capitals; the names are listed trimmed.
    type(QStringLiteral("fat bass"));
    // Just the last three messages are compared, so whatever unfinished text may have selected
    // before the full name does not matter.
    EXPECT_EQ(sent().mid(sent().size() - 3), selection(0, 4));
    EXPECT_EQ(Program_Module::Cur_SBn, 0);
    EXPECT_EQ(Program_Module::Cur_SPr, 4);
    EXPECT_EQ(w.STAT->text(), QStringLiteral("A: 005   Fat Bass"));

    // A trailing blank, or a text no name has, selects nothing more.
    TestEnvironment::midi().clearSent();
    // The box now holds "fat bass " with its blank. Listed names are trimmed but the typed text is
    // not, so it no longer equals any name.
    type(QStringLiteral(" "));
    w.SearchBox_prg->setEditText(QStringLiteral("Nothing Like It"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.STAT->text(), QStringLiteral("A: 005   Fat Bass"));
}

TEST_F(Search, TheFirstOfTwoEqualNamesIsTypedAndTheOtherPicked)
{
    ProgSearch& w = window();
    // Both programs have this name, and the one listed first wins: bank 1, program 9 is entry 137,
    // while bank 2, program 20 is entry 276.
    w.SearchBox_prg->setEditText(QStringLiteral("Warm Pad"));
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 9);
    // Stands for a pick from the drop-down list. It carries the index, and 276 leads back to bank
    // 2, program 20, which the text alone could not do.
    emit w.SearchBox_prg->activated(2 * 128 + 20);
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(Program_Module::Cur_SPr, 20);
    EXPECT_EQ(sent().mid(sent().size() - 3), selection(2, 20));
}

TEST_F(Search, TheFoundProgramsRowIsScrolledIntoViewInItsBanksLists)
{
    name(2, 100, "Deep Strings");
    P_BANK& manager = P_BANK::instance();
    manager.resize(P_BANK::WIDTH, P_BANK::HEIGHT);
    manager.showBank();
    manager.show();
    ASSERT_TRUE(new_sup_module::BANK_WIN);
    List_Box_Class& bankC = *manager.PRX->BankHolder->pGrid(2);
    ListBox& librarian = *manager.LIBW->PrgGrid;
    ASSERT_GT(bankC.RowsThatFit(), 0);
    // If row 100 were visible without scrolling, the checks below would prove nothing.
    ASSERT_LT(bankC.RowsThatFit(), 100);
    const auto shows = [](const ListBox& list, long long row) {
        // The visible rows run from the scroll position up to, but not including, that position
        // plus the rows that fit: at 90 with 12 rows, 90 to 101.
        return list.ScrollPosition() <= row && row < list.ScrollPosition() + list.RowsThatFit();
    };

    window().SearchBox_prg->setEditText(QStringLiteral("Deep Strings"));
    EXPECT_EQ(bankC.ListIndex(), 100);
    EXPECT_TRUE(shows(bankC, 100)) << bankC.ScrollPosition();
    EXPECT_TRUE(shows(librarian, 100)) << librarian.ScrollPosition();

    // Back up: a row above the visible ones comes in at the top.
    window().SearchBox_prg->setEditText(QStringLiteral("Warm Pad"));
    // The step before moved to bank 1, so this one comes back to bank 2 from another bank. Row 21
    // becomes the top row, and the scroll position therefore equals its number.
    window().SearchBox_prg->setEditText(QStringLiteral("Lead"));
    EXPECT_EQ(bankC.ScrollPosition(), 21);
    // The manager is one shared instance that outlives the test, so it is put away here.
    manager.hide();
}

TEST_F(Search, ReturnEnterBackspaceDeleteAndEscapeCloseTheWindowAndTheSelectionStays)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        ProgSearch& w = window();
        w.SearchBox_prg->setEditText(QStringLiteral("Lead"));
        // Watches the window without owning it and turns null once the window is deleted. The
        // plain reference w must not be used after the key press.
        QPointer<ProgSearch> alive(&w);
        QTest::keyClick(w.SearchBox_prg->lineEdit(), key);
        // A deletion put off with deleteLater waits for an event loop that does not run here, so
        // the pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(Program_Module::Cur_SPr, 21);
    }
}

TEST_F(Search, TheToolbarSwitchesViewsOpensTheSearchAndGoesBackToTheEditor)
{
    P_BANK& manager = P_BANK::instance();
    manager.show();
    ToolBar_Container bar(&manager);
    EXPECT_EQ(bar.BUT_SEARCH->geometry(), QRect(387, 2, 94, 17));
    bar.BUT_CAT_Changed();
    EXPECT_EQ(manager.VIEW_TYPE, 0);
    // The category view and the bank view both have VIEW_TYPE 0. What tells them apart is which of
    // the two containers stands at x = 0.
    EXPECT_EQ(manager.PRX->CatBank->x(), 0);
    bar.BUT_LIB_Changed();
    EXPECT_EQ(manager.VIEW_TYPE, 1);
    bar.BUT_BANK_Changed();
    EXPECT_EQ(manager.VIEW_TYPE, 0);
    EXPECT_EQ(manager.PRX->BankHolder->x(), 0);
    bar.BUT_SEARCH_Changed();
    // Stops the test if there is no window, before the steps that follow take one for granted.
    ASSERT_NE(ProgSearch::current(), nullptr);
    EXPECT_EQ(manager.VIEW_TYPE, 0);
    delete ProgSearch::current();
    bar.But_Edit_Changed();
    EXPECT_FALSE(manager.isVisible());
    EXPECT_TRUE(EditX::instance().isVisible());
    EditX::instance().hide();
}

TEST_F(Search, RendersTheBankViewTheCategoryViewAndTheSearch)
{
    QTemporaryDir scratch;
    // With ZV_SHOTS set the pictures are kept in that folder. Otherwise they go to a temporary one
    // that is removed when the test ends.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    // Categories repeat every eight programs, so each has 16 programs in a bank and 48 in the
    // three banks. The count in the category view below rests on this.
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            Declaration_Module::ZUV_PROG[b][p]->SetCat(p % 8);
    // Each list form: its row height, the colour of a selected row's ground.
    const struct {
        int mode;
        const char* tag;
        int height;
        QRgb selected;
        bool category; // the category's name on a second line
    } forms[] = {{0, "expanded", 48, 0x0078D7, true}, {1, "name", 20, 0x000000, false}, {2, "category", 32, 0x0078D7, true}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.tag);
        // The height is chosen before the view is built, so that its lists are made in this form.
        NewLibrary_Module1::RowsHeight = NewLibrary_Module1::RowHeightOfMode(f.mode);
        ASSERT_EQ(NewLibrary_Module1::RowsHeight, f.height);
        PRBK_cont view;
        view.resize(1280, 740);
        view.BankHolder->pGrid(1)->setListindex(2);
        view.show();
        const QImage shot = view.grab().toImage();
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/bank-view-%1.png").arg(QLatin1String(f.tag))));
        EXPECT_EQ(shot.pixelColor(3, 300), QColor(0x282828));
        // A selected row of the form: its ground over the row's height and
        // not below, the number in yellow, the name in white and, in two of
        // the forms, the category in light blue on the second line.
        const auto selectedRow = [&](const QImage& picture, QWidget& list, int row) {
            // The list is nested inside the view while the picture is of the whole view, hence the
            // mapping. The row's offset assumes a list that is not scrolled.
            const QPoint at = list.mapTo(&view, QPoint(0, row * f.height));
            const int w = list.width() - 30;
            // x = 62 falls between the number, searched up to 59, and the name, searched from 66,
            // so the pixel shows ground and not text. The mask drops the alpha byte.
            EXPECT_EQ(picture.pixel(at + QPoint(62, 1)) & 0xFFFFFF, f.selected);
            EXPECT_EQ(picture.pixel(at + QPoint(62, f.height - 3)) & 0xFFFFFF, f.selected);
            EXPECT_NE(picture.pixel(at + QPoint(62, f.height + 2)) & 0xFFFFFF, f.selected) << "the next row";
            const int line = std::min(f.height, 20);
            // Smoothed text need not contain its exact colour, so the nearest pixel may be up to
            // 16 away from it.
            EXPECT_LE(ink::nearest(picture, QRect(at + QPoint(2, 0), QSize(58, line)), 0xF0C646), 16) << "number";
            EXPECT_LE(ink::nearest(picture, QRect(at + QPoint(66, 0), QSize(w - 66, line)), 0xFFFFFE), 16) << "name";
            if (f.category) {
                // The second line is searched from y = 21 to one pixel short of the row's end: 21
                // to 46 at height 48, 21 to 30 at height 32.
                EXPECT_LE(ink::nearest(picture, QRect(at + QPoint(2, 21), QSize(w / 2, f.height - 22)), 0x8BB5E2), 16)
                    << "category";
            }
        };
        selectedRow(shot, *view.BankHolder->pGrid(1), 2);
        // An unselected row shows its number in a deeper yellow.
        const QPoint first = view.BankHolder->pGrid(1)->mapTo(&view, QPoint(0, 0));
        EXPECT_LE(ink::nearest(shot, QRect(first + QPoint(2, 0), QSize(58, std::min(f.height, 20))), 0xECB613), 16);
        // A distance of 0 would mean that some pixel has exactly the selected ground's colour.
        EXPECT_GT(ink::nearest(shot, QRect(first, QSize(view.BankHolder->pGrid(1)->width() - 30, f.height)), f.selected), 0)
            << "an unselected row has no selected ground";

        // The category view of Strings (category 3): its count in the line
        // over the list and its second row selected.
        view.show_CATLIST();
        view.CatBank->ButC_Changed(3);
        view.CatBank->PrCat->setListindex(1);
        const QImage category = view.grab().toImage();
        EXPECT_TRUE(category.save(folder + QStringLiteral("/category-view-%1.png").arg(QLatin1String(f.tag))));
        QLabel& stat = *view.CatBank->Stat;
        // Its right end lies under "User Banks:", which the view draws.
        const QRect statArea(stat.mapTo(&view, QPoint(0, 0)), QSize(228, stat.height()));
        const QRect statInk = ink::box(category, statArea);
        // The label's text is judged by the width of its painted ink against the measured width of
        // the expected text, with two pixels to spare.
        EXPECT_NEAR(statInk.width(), ink::width(stat.font(), QStringLiteral("Caregory: Strings   (48)")), 2);
        EXPECT_LE(ink::nearest(category, statInk, 0xE1E1E1), 16);
        EXPECT_EQ(view.CatBank->PrCat->RowCount(), 48);
        selectedRow(category, *view.CatBank->PrCat, 1);
    }
    ProgSearch& w = window();
    w.SearchBox_prg->setEditText(QStringLiteral("Warm Pad"));
    const QImage search = w.grab().toImage();
    EXPECT_EQ(search.size(), QSize(320, 116));
    EXPECT_EQ(search.pixelColor(5, 5), QColor(0x202124));
    EXPECT_TRUE(search.save(folder + QStringLiteral("/search.png")));
    // The program found, in white over the field that holds what was typed.
    const QRect found = ink::box(search, QRect(36, 14, 250, 20), 0x202124);
    EXPECT_NEAR(found.width(), ink::width(w.STAT->font(), w.STAT->text()), 2);
    // Typing a name that two programs share finds the first, and runs of blanks are reduced to one
    // before comparing.
    EXPECT_EQ(w.STAT->text().simplified(), QStringLiteral("B: 010 Warm Pad"));
    EXPECT_LE(ink::nearest(search, found, 0xFFFFFF), 16);
    const QRect typed = ink::box(search, QRect(40, 49, 200, 14));
    EXPECT_NEAR(typed.width(), ink::width(w.SearchBox_prg->font(), QStringLiteral("Warm Pad")), 3);
}
