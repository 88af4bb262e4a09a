// The library list's record operations and its contextual menu: what the menu
// offers for the selected rows and what each choice does, moving between
// categories, writing into the bank, and importing, as the list hands its
// selection to the library's operations (whose own cases run without a window
// in the core's tests).

#include "support/LibrarianFixture.h"

#include "../controls/Probe.h"

#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "support/gui/WriteQueueAnswer.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenus.h"
#include "support/ScriptedPopups.h"

#include "dialogs/QtPopupMenus.h"
#include "dialogs/renwin.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <type_traits>

using build::bassRecord;

namespace {

// Pads with blanks to sixteen characters, the form in which get_Name returns a name and the menu
// quotes it. Longer text would come back whole, since leftJustified does not cut unless asked to.
QByteArray name16(const char* text)
{
    return QByteArray(text).leftJustified(16, ' ');
}

// Every case starts with eight records, Bass 0 to Bass 7, in category 4, which the list shows, and
// a single Bass 100 in category 6. Menus are answered from a script, and their texts and the
// selection behind them are kept for the case to check.
class LibraryListOps : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        TestEnvironment::popups().clear();
        // Keep the texts of every menu shown, then let the script answer it.
        PopupMenus::setHandler([this](const PopupMenus::Menu& menu, const QPoint& at) {
            QStringList texts;
            for (const auto& e : menu.entries())
                texts << e.text;
            menus << texts;
            // Taken before the script answers, because the chosen command may delete or move the
            // rows and change the selection.
            selectedWhenShown = list.SelectedRows();
            return TestEnvironment::popups().show(menu, at);
        });
        // This value is static and outlives a test, so it is set here rather than inherited from
        // whichever case ran before.
        Program_Module::Cur_SBn = 0;
        librarian::newLibrary();
        for (int n = 0; n < 8; ++n) {
            QByteArray r = bassRecord(n, 4);
            lib().AddItem(r, 4);
        }
        QByteArray other = bassRecord(100, 6);
        lib().AddItem(other, 6);
        // The rendering case counts 48 pixels to a row, so the eight rows need 384 and all fit in
        // 600 without scrolling.
        list.setGeometry(0, 0, 326, 600);
        list.isAUTO = [] { return true; };
        list.getParentHeight = [] { return 600; };
        list.ensurePolished();
        list.fun_DisplayCat(4);
        // The test plays the host: when the list announces a new category, the list is filled
        // again from it. Cases that follow the view to another category depend on this connection.
        QObject::connect(&list, &ListBox_ProgLib_Class::ChangeCategory, &list,
                         [this] { list.fun_DisplayCat(lib().Current_Cat); });
    }

    void TearDown() override
    {
        // The handler from SetUp captures this fixture, so it is replaced by one that captures
        // nothing before the fixture goes away.
        PopupMenus::setHandler(
            [](const PopupMenus::Menu& menu, const QPoint& at) { return TestEnvironment::popups().show(menu, at); });
        LibrarianFixture::TearDown();
    }

    // Counts how often this byte sequence occurs in all that has been sent so far, so zero means
    // that no such message went out.
    static int editDumps() { return int(sentBytes().count(hex("F0 01 25 03"))); }

    // Replaces the selection: the old one is dropped first, so an empty list of rows leaves
    // nothing selected. DISREG is up only during the change and is down again when the case goes
    // on.
    void select(std::initializer_list<long long> rows)
    {
        list.DISREG = true;
        list.SetListIndex(-1);
        for (const long long r : rows)
            list.SetSelected(r, true);
        list.DISREG = false;
    }

    // Presses five pixels below the top of the row, so row 2 at 48 pixels a row is hit at y = 101.
    // This holds only while the list is not scrolled.
    void rightClick(long long row)
    {
        pointer::press(list, QPoint(20, int(row * list.DefaultRowHeight() + 5)), Qt::RightButton);
    }

    // Gives the names in record order with their padding removed, so cases can compare contents
    // and order in one step.
    QStringList names(long long category)
    {
        QStringList out;
        for (long long r = 0; r < lib().getCatSize(category); ++r)
            out << QString::fromLatin1(lib().get_Name(category, r)).trimmed();
        return out;
    }

    QList<QStringList> menus;
    std::vector<long long> selectedWhenShown;
    ListBox_ProgLib_Class list;
};

} // namespace

// The label counts rows from one and names only the ends of the selection: rows 2 and 7 read as 3
// and 8. The rows between them are not part of it, so deleting takes two records and leaves six.
TEST_F(LibraryListOps, TheMenuNamesTheSelectedRangeAndActsOnTheRowsSelectedBeforeIt)
{
    select({2, 7});
    const QString range = QStringLiteral("3  ") + name16("Bass 2") + QStringLiteral(" ... 8  ") + name16("Bass 7");
    TestEnvironment::popups().choose({QStringLiteral("Delete: ") + range});
    rightClick(0); // on a row not selected: the selection stays

    ASSERT_EQ(menus.size(), 1);
    // The copy buffer is still empty, so there is no Paste entry between Copy and Cut.
    EXPECT_EQ(menus[0], QStringList({"Copy: " + range, "Cut: " + range, "Delete: " + range, "Rename: " + range,
                                     "-", "Select All"}));
    EXPECT_EQ(selectedWhenShown, std::vector<long long>({2, 7}));
    EXPECT_EQ(names(4), QStringList({"Bass 0", "Bass 1", "Bass 3", "Bass 4", "Bass 5", "Bass 6"}));
    EXPECT_EQ(list.RowCount(), 6);
    EXPECT_EQ(editDumps(), 0);
}

TEST_F(LibraryListOps, NoMenuWithoutASelectionOrWhileTheListIsDisabled)
{
    rightClick(1);
    select({1});
    list.setEnabled(false);
    // PopUp is called directly, so the refusal must come from the list itself and not from Qt
    // keeping mouse events from a disabled widget.
    list.PopUp(20, 60);
    EXPECT_TRUE(menus.isEmpty());
    EXPECT_EQ(lib().getCatSize(4), 8);
}

// The steps build on each other: category 4 grows from 8 to 12 records by two pastes, then loses
// two to the cut.
TEST_F(LibraryListOps, CopyPasteAndCutGoThroughTheCopyBufferWhichKeepsItsCopies)
{
    select({1, 4});
    TestEnvironment::popups().choose({QStringLiteral("Copy: 2  ") + name16("Bass 1") + " ... 5  " + name16("Bass 4")});
    list.PopUp(20, 5);
    ASSERT_EQ(lib().COPY_COUNT, 2);
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("Bass 1"));
    EXPECT_EQ(lib().COPY[1]->trimName(), QByteArray("Bass 4"));

    // Paste is offered now, and pastes the copies at the end of the category.
    select({0});
    TestEnvironment::popups().choose({QStringLiteral("Paste: Bass 1 and Bass 4")});
    list.PopUp(20, 5);
    // Paste comes second, right after Copy. value() gives an empty string for a missing entry, so
    // a shorter menu fails the comparison instead of stopping the run.
    EXPECT_EQ(menus.last().value(1), QStringLiteral("Paste: Bass 1 and Bass 4"));
    list.Execute_Com(ListBox_ProgLib_Class::Command::Paste); // the same content pastes again
    // Skipping the eight original records leaves just the pasted ones, two from each of the two
    // pastes, in the order they were copied.
    EXPECT_EQ(names(4).mid(8), QStringList({"Bass 1", "Bass 4", "Bass 1", "Bass 4"}));
    EXPECT_EQ(lib().COPY_COUNT, 2);

    // Pasted into another category, the records say so; the buffer does not change.
    list.fun_Add_FromCopyToLib(5);
    EXPECT_EQ(lib().get_Cat(5, 0), 5);
    EXPECT_EQ(lib().COPY[0]->Cat(), 4);

    // Cut: copied, then gone; copying without a selection keeps the buffer.
    select({0, 2});
    // The cut replaces the earlier copies, Bass 1 and Bass 4, with the rows it removes.
    list.Execute_Com(ListBox_ProgLib_Class::Command::Cut);
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("Bass 0"));
    EXPECT_EQ(lib().COPY[1]->trimName(), QByteArray("Bass 2"));
    EXPECT_EQ(names(4).mid(0, 3), QStringList({"Bass 1", "Bass 3", "Bass 4"}));
    select({});
    list.Execute_Com(ListBox_ProgLib_Class::Command::Copy);
    EXPECT_EQ(lib().COPY_COUNT, 2);
    // A command outside the menu's cannot even be written.
    static_assert(!std::is_convertible_v<QString, ListBox_ProgLib_Class::Command>);
    // 8 records, plus 2 and 2 pasted, less 2 cut, make 10; the paste into category 5 does not
    // count here.
    EXPECT_EQ(lib().getCatSize(4), 10);
}

TEST_F(LibraryListOps, SelectAllSelectsEveryRowWithoutAuditioning)
{
    // One row is selected first because the menu does not open without a selection.
    select({3});
    TestEnvironment::popups().choose({QStringLiteral("Select All")});
    list.PopUp(20, 5);
    EXPECT_EQ(list.SelCount(), 8);
    EXPECT_EQ(editDumps(), 0);
}

TEST_F(LibraryListOps, RenameOpensTheRenameDialogOnTheFirstSelectedRecord)
{
    // Two rows are selected to show that only the first is offered for renaming; row 5 must keep
    // its name.
    select({2, 5});
    list.Execute_Com(ListBox_ProgLib_Class::Command::Rename);
    ASSERT_TRUE(renwin::exists());
    renwin& dialog = renwin::instance();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Bass 2"));
    dialog.EText->setText(QStringLiteral("Lead \u00e9"));
    dialog.PushButton2->click();
    // The test does not return to an event loop here, so pending deferred deletions are carried
    // out by hand. The dialog reference must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The accented letter is stored as the single Latin-1 byte E9, so the six characters are
    // followed by ten blanks.
    EXPECT_EQ(lib().get_Name(4, 2), QByteArray("Lead \xe9").leftJustified(16, ' '));
    EXPECT_EQ(lib().get_Name(4, 5), name16("Bass 5"));
}

// Moving several records leaves the view on category 4, while moving a single one switches it to
// the target.
TEST_F(LibraryListOps, MovedRecordsFollowTheTargetsRecordsAndOneMovedRecordTakesTheView)
{
    select({1, 3, 6});
    list.fun_MoveFromCurCatToOtherCat(6);
    EXPECT_EQ(names(6), QStringList({"Bass 100", "Bass 1", "Bass 3", "Bass 6"}));
    EXPECT_EQ(lib().get_Cat(6, 3), 6);
    EXPECT_EQ(names(4), QStringList({"Bass 0", "Bass 2", "Bass 4", "Bass 5", "Bass 7"}));
    EXPECT_EQ(lib().Current_Cat, 4);

    // Category 4 still has five records, and its row 0 is Bass 0. Moving it brings category 6 from
    // four records to five, which is the row count then shown.
    select({0});
    list.fun_MoveFromCurCatToOtherCat(6);
    EXPECT_EQ(lib().Current_Cat, 6);
    EXPECT_EQ(list.RowCount(), 5);

    // The spy is created only now, so the signals of the earlier moves are not counted. The target
    // is the category already shown, which must neither announce a change nor add a record.
    QSignalSpy changed(&list, &ListBox_ProgLib_Class::ChangeCategory);
    select({0});
    list.fun_MoveFromCurCatToOtherCat(6);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(lib().getCatSize(6), 5);
}

// Five records are selected but the start is program 125, counted from zero, so only 125, 126 and
// 127 can be filled. The last two records are left out rather than carried into the next bank.
TEST_F(LibraryListOps, SelectedRecordsAreWrittenIntoTheBankFromTheChosenProgramUpToItsLast)
{
    long long first = 125;
    // Captured by reference, so later assignments to first change the program the list sees
    // without setting the hook again.
    list.getCurProgram = [&first] { return first; };
    QByteArray kept = bassRecord(50, 1);
    lib().AddItem(kept, 1);
    // Puts Bass 50 in the copy buffer beforehand, so the checks below can show that writing to the
    // bank leaves the buffer alone.
    lib().copy_Add_ProgramsFromLib({0}, 1, true);

    select({0, 1, 2, 3, 4});
    QStringList asked;
    WhileModal confirm;
    // The answer is arranged before the call because the question comes up while the call is still
    // running.
    answerWriteQueue(confirm, true, asked);
    confirm.start();
    list.fun_WriteProgramsFromLib();
    // The question counts programs from one: 125 is shown as 126 and the last, 127, as 128.
    EXPECT_EQ(asked, QStringList({"Write/Replace Programs: \nA: 126  . . . A: 128 in the Bank?"}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Declaration_Module::ZUV_PROG[0][125 + k]->trimName(), QStringLiteral("Bass %1").arg(k).toLatin1());
    // The first program of the next bank keeps its simulated name, so the writing stopped at the
    // end of the bank.
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][0]->trimName(), QByteArray("SIM 1-000"));
    EXPECT_EQ(lib().COPY_COUNT, 1);
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("Bass 50"));

    first = 10;
    select({6});
    asked.clear();
    WhileModal cancel;
    answerWriteQueue(cancel, false, asked);
    cancel.start();
    list.fun_WriteProgramsFromLib();
    // For a single program the question also names the one to be replaced; program 10 reads as
    // 011. It is declined, so that program must keep its name.
    EXPECT_EQ(asked, QStringList({"Write/Replace Program: \nA: 011 SIM 0-010 in the Bank?"}));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][10]->trimName(), QByteArray("SIM 0-010"));

    // With -1 as the current program there is nowhere to start, so no write window may appear.
    first = -1;
    list.fun_WriteProgramsFromLib();
    EXPECT_EQ(WinPrgSend::current(), nullptr);

    // In the library view the writing starts from the program picked in its bank list.
    LIBWIN view;
    EXPECT_EQ(view.LibGrid->getCurProgram(), -1);
    view.PrgGrid->set_ListIndex(17);
    EXPECT_EQ(view.LibGrid->getCurProgram(), 17);
}

TEST_F(LibraryListOps, ImportTakesABankOfDumpsAndReportsContentNoReaderTakes)
{
    QByteArray bank;
    for (int p = 0; p < 128; ++p) {
        MH_Program program;
        program.SetData(SimulatedInstrument::makeBlock(2, p));
        bank += ZZZZZ::Format_MH_Program(program, 0, p);
    }
    // 128 dumps of 300 bytes each.
    ASSERT_EQ(bank.size(), 38400);
    // Empties the library filled by SetUp; otherwise category 4 would end with twelve records
    // instead of four.
    librarian::newLibrary();
    EXPECT_TRUE(list.Import_Data(bank));
    // The 128 imported programs spread evenly over 32 categories, four in each.
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(lib().getCatSize(k), 4);

    struct Case {
        const char* what;
        QByteArray content;
    } refused[] = {
        {"not a bank", QByteArray(32768, '\x11')},
        {"an edit-buffer dump", QByteArray(298, '\x01')},
    };
    for (const Case& c : refused) {
        // Cleared on each round, so the single message counted belongs to this case alone.
        TestEnvironment::dialogs().clear();
        EXPECT_FALSE(list.Import_Data(c.content)) << c.what;
        EXPECT_EQ(messages().size(), 1) << c.what;
        EXPECT_EQ(lib().getCatSize(0), 4) << c.what;
    }

    // A dropped file: a short one is ignored, a bank is imported.
    QTemporaryDir dir;
    QFile small(dir.filePath("small.syx"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(200, '\x11'));
    // Closing writes out what is buffered, so the list reads the complete file.
    small.close();
    TestEnvironment::dialogs().clear();
    list.Drop_File_toLib(small.fileName());
    // An empty path is passed over as quietly as the short file, without a message.
    list.Drop_File_toLib(QString());
    EXPECT_TRUE(messages().isEmpty());
    QFile whole(dir.filePath("bank.syx"));
    ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
    whole.write(bank);
    whole.close();
    list.Drop_File_toLib(whole.fileName());
    // Importing adds to what is there: four records from the first import and four from the
    // dropped file.
    EXPECT_EQ(lib().getCatSize(0), 8);
}

// The menu opens where the list was clicked, over the rows, each item a line
// of text and the separator a thin line; the rows it leaves in view keep their
// selected or unselected ground. ZV_SHOTS names a folder to keep the picture
// in, for a person to look at.
TEST_F(LibraryListOps, RendersWithItsMenuOpen)
{
    QTemporaryDir scratch;
    // If the variable is not set, the picture goes to the temporary folder and disappears with it
    // at the end of the case.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    QImage picture;
    QPoint place;
    QList<QPair<QRect, bool>> rows; // each line of the menu in the picture, and whether it is a separator
    // Takes the place of the fixture's handler and draws the menu instead of running it, so
    // nothing waits for a user; returning null means nothing was chosen. It holds references to
    // locals of this case, so no menu may be opened between the end of the body and TearDown.
    PopupMenus::setHandler([&](const PopupMenus::Menu& model, const QPoint& at) -> const PopupMenus::Menu::Entry* {
        QMenu menu;
        QHash<QAction*, const PopupMenus::Menu::Entry*> items;
        QtPopupMenus::Build(model, menu, items);
        // The menu is never shown on screen, so it is given its full size here before it is
        // grabbed and measured.
        menu.adjustSize();
        const QPixmap opened = menu.grab();
        // The handler receives a screen position. The list is drawn at the picture's origin, so
        // its own coordinates serve as picture coordinates too.
        place = list.mapFromGlobal(at);
        for (QAction* action : menu.actions())
            rows << qMakePair(menu.actionGeometry(action).translated(place), action->isSeparator());
        // Wider than the list if the menu reaches past its right edge, but never taller, so
        // anything below the list would be cut off.
        picture = QImage(std::max(list.width(), place.x() + opened.width()), list.height(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter g(&picture);
        g.drawImage(0, 0, probe::shot(list));
        g.drawPixmap(place, opened);
        return nullptr;
    });
    // Fills the copy buffer so that Paste is offered, which makes seven lines with the separator
    // at index 5.
    lib().copy_Add_ProgramsFromLib({0}, 4, true);
    select({2, 3, 4});
    list.resize(326, 330);
    // y = 116 falls inside row 2, and x = 60 leaves a strip of the list uncovered to the left of
    // the menu.
    list.PopUp(60, 2 * 48 + 20);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(place, QPoint(60, 2 * 48 + 20)) << "at the click";

    ASSERT_EQ(rows.size(), 7) << "copy, paste, cut, delete, rename, the separator and select all";
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [area, separator] = rows[i];
        EXPECT_EQ(separator, i == 5);
        if (separator) {
            EXPECT_LT(area.height(), rows[0].first.height()) << "a thin line";
        } else {
            EXPECT_GT(probe::count(picture, area, 0x000000, 96), 0) << "its text";
        }
    }
    // Left of the menu the rows show through: the selected ones on their blue ground.
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const bool selected = r >= 2 && r <= 4;
        // Samples the leftmost pixel column three pixels below each row's top, such as y = 195 for
        // row 4. Only rows 2 to 4 may have the selection colour.
        EXPECT_EQ(probe::at(picture, 0, r * 48 + 3) == 0xFF0078D7u, selected);
    }
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/library_menu.png")));
}

TEST_F(LibraryListOps, FileCommandsHandAnyChosenFileToTheReadersAndACancelledDialogChangesNothing)
{
    QTemporaryDir dir;
    Library_Class other;
    other.ClearAll();
    QByteArray r = bassRecord(60, 4);
    other.AddItem(r, 4);
    other.Cat_Label[4] = QStringLiteral("Pads");
    const QString libraryFile = dir.filePath("other.lib");
    const QString singleFile = dir.filePath("one.prg");
    // Each file is closed when its variable goes out of scope, so both are complete before the
    // list loads them.
    for (const auto& [path, content] : {std::pair{libraryFile, other.file_Collect()}, std::pair{singleFile, bassRecord(61, 9)}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    struct Case {
        bool import;
        QString path;
        long long added4, added9, current;
    } cases[] = {
        {false, QString(), 0, 0, 4},   // cancelled
        {false, libraryFile, 1, 0, 4}, // appended after the records there
        {true, singleFile, 0, 1, 9},   // one program: its category becomes current
    };
    for (const Case& c : cases) {
        const long long before4 = lib().getCatSize(4);
        const long long before9 = lib().getCatSize(9);
        // Every round starts from category 4, so the category made current by one case does not
        // affect the next.
        lib().SetCurrentCategory(4);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(c.path);
        // Cancelling also returns true: it is not a failure, and the counts below show that it
        // added nothing.
        EXPECT_TRUE(c.import ? list.Load_LibraryPrg_Import_As() : list.Load_LibraryPrg_As()) << c.path.toStdString();
        EXPECT_EQ(lib().getCatSize(4) - before4, c.added4);
        EXPECT_EQ(lib().getCatSize(9) - before9, c.added9);
        EXPECT_EQ(lib().Current_Cat, c.current);
        EXPECT_EQ(list.RowCount(), lib().getCatSize(c.current));
        EXPECT_TRUE(messages().isEmpty());
    }
    // The label came in with the loaded library file, along with its record.
    EXPECT_EQ(lib().Cat_Label[4], QStringLiteral("Pads"));
    EXPECT_EQ(names(4).last(), QStringLiteral("Bass 60"));

    // A new library, the old one not saved: every category empty, the first current, the names kept.
    TestEnvironment::dialogs().answer(Dialogs::No);
    list.fun_New_Library();
    EXPECT_FALSE(lib().hasData());
    EXPECT_EQ(lib().Current_Cat, 0);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(lib().Cat_Label[4], QStringLiteral("Pads"));
}

TEST_F(LibraryListOps, ADragStartsFromThePressedRowThroughTheHostAndOnlyOurDropsAreTaken)
{
    // No coordinator takes the drag: none goes on the platform.
    QList<long long> started;
    QObject::connect(&list, &ListBox::DragRow, [&](long long row) { started << row; });
    // Sends a press, a move and a release straight to the list. The move goes 30 pixels sideways,
    // past Qt's default drag distance of 10 and within the same row, with the left button held.
    // The modifiers apply to the press only.
    auto pressAndMove = [this](long long row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(40, double(row * list.DefaultRowHeight() + 5));
        QMouseEvent down(QEvent::MouseButtonPress, at, list.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         modifiers);
        QApplication::sendEvent(&list, &down);
        const QPointF to = at + QPointF(30, 0);
        QMouseEvent move(QEvent::MouseMove, to, list.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &move);
        QMouseEvent up(QEvent::MouseButtonRelease, to, list.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&list, &up);
    };
    select({1, 3});
    pressAndMove(3);
    // The drag reports the row that was pressed, 3, and not the first selected row, 1.
    EXPECT_EQ(started, QList<long long>{3});
    pressAndMove(6); // not selected when pressed: picked and dragged on the same press
    EXPECT_EQ(started, (QList<long long>{3, 6}));
    EXPECT_EQ(list.SelectedRows(), std::vector<long long>{6});
    pressAndMove(6, Qt::ControlModifier); // taken out of the selection: nothing to drag
    EXPECT_EQ(started, (QList<long long>{3, 6}));
    EXPECT_TRUE(list.SelectedRows().empty());

    // Text that is no drag of ours under way is refused.
    QSignalSpy dropped(&list, &ListBox::Dropped);
    QMimeData mime;
    // The text looks like a drag but no drag was started, so the text alone must not be enough for
    // the drop to be taken.
    mime.setText(QStringLiteral("drag bank prg"));
    QDropEvent drop(QPointF(40, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &drop);
    EXPECT_EQ(dropped.count(), 0);
}
