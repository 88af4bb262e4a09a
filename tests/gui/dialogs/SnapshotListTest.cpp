// The snapshot window over the snapshot store: listing, clicks by column,
// in-place renaming, the context and file menus, and what the Send and Edit
// buttons send.

#include "support/LibrarianFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/base/Flags.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "dialogs/MesQ.h"
#include "dialogs/SNAP.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "support/ScriptedPopups.h"
#include "support/gui/Ink.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

MH_Program named(const char* name, int category)
{
    return build::Block::recognisable(0, category).name(name).category(category).program();
}

// The helpers below address the grid by row and column, both counted from zero: column 0 holds the
// number, 1 the name, 2 the category and 3 the send cell.
class Snapshots : public LibrarianFixture {
protected:
    // Scripted menu choices are dropped because one left unused by an earlier test would answer
    // the wrong menu here. LIVEEDIT is set so that each test starts from the same value; one test
    // turns it off.
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        TestEnvironment::popups().clear();
        librarian::newLibrary();
        QSnapShots::Clear();
        Declaration_Module::LIVEEDIT = true;
    }

    // The listener goes first, since one test installs a listener that throws and the remaining
    // steps should not run into it. The window outlives the test, so it is hidden and its list
    // emptied after the store is cleared.
    void TearDown() override
    {
        TestEnvironment::midi().setListener(QStringLiteral("Synth"), {});
        if (renwin::exists())
            renwin::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (SNAP::exists())
            SNAP::instance().hide();
        QSnapShots::Clear();
        if (SNAP::exists())
            SNAP::instance().ClearList();
        LibrarianFixture::TearDown();
    }

    static SNAP& opened()
    {
        SNAP& w = SNAP::instance();
        w.show();
        return w;
    }

    // A point 6 pixels into the column and 8 below the row's top edge. With rows 22 high, row 1
    // gives y = 22 + 8 = 30. Scrolling is not taken into account, so the row must be in view.
    static QPoint cellAt(SNAP& w, long long row, long long column)
    {
        return QPoint(w.SnGrid->ColumnLeft(column) + 6, int(row * w.SnGrid->DefaultRowHeight()) + 8);
    }

    static QStringList row(SNAP& w, long long r)
    {
        return {w.SnGrid->CellText(r, 0), w.SnGrid->CellText(r, 1), w.SnGrid->CellText(r, 2)};
    }

    // Counts control change messages for controller 123, All Notes Off, on whatever channel:
    // masking with F0 drops the channel, so B0 and B5 both count. One for each MIDI channel makes
    // 16.
    static long long allNotesOff()
    {
        long long n = 0;
        for (const QByteArray& p : sent())
            if (p.size() == 3 && (uchar(p[0]) & 0xF0) == 0xB0 && p[1] == 123)
                ++n;
        return n;
    }
};

} // namespace

TEST_F(Snapshots, EverySnapshotIsListedInOrderAnUnknownCategoryReadsAsTheFirstAndClearingStartsAgain)
{
    // The blanks around the name are there to show that the list trims them.
    QSnapShots::AddSnapShot(named("  Alpha ", 3));
    // 200 is beyond the library's categories. The list has to fall back to a label without
    // changing the stored byte.
    QSnapShots::AddSnapShot(named("Beta", 200));
    SNAP& w = opened();
    EXPECT_EQ(w.size(), QSize(387, 389));
    EXPECT_EQ(w.CurSnap, -1);
    ASSERT_EQ(w.SnGrid->RowCount(), 2);
    const QString first = new_sup_module::PLIB->Cat_Label[0];
    EXPECT_EQ(row(w, 0), (QStringList{"1", "Alpha", new_sup_module::PLIB->Cat_Label[3]}));
    EXPECT_EQ(row(w, 1), (QStringList{"2", "Beta", first}));
    // Byte 117 of the program data holds the category. It is read as unsigned, since 200 would be
    // negative in a signed char.
    EXPECT_EQ(uchar(QSnapShots::At(1)->GetData()[117]), 200) << "the byte itself is kept";

    // Hidden after opening, the list still follows the store.
    w.hide();
    QSnapShots::AddSnapShot(named("Gamma", 1));
    ASSERT_EQ(w.SnGrid->RowCount(), 3);
    EXPECT_EQ(row(w, 2)[1], QStringLiteral("Gamma"));

    w.show();
    // The choice is queued before the action, because the menu is answered while the action runs.
    TestEnvironment::popups().choose({"Clear the list"});
    w.PushFile_Action();
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_EQ(w.SnGrid->RowCount(), 0);
    EXPECT_EQ(w.CurSnap, -1);
    // Messages sent up to here are discarded, so the check below sees SendOne alone.
    TestEnvironment::midi().clearSent();
    w.SendOne();
    EXPECT_TRUE(sent().isEmpty()) << "nothing is current after clearing";
    QSnapShots::AddSnapShot(named("Delta", 1));
    // The numbering follows the rows now held, so it starts at 1 again after clearing.
    EXPECT_EQ(row(w, 0)[0], QStringLiteral("1"));
}

TEST_F(Snapshots, ClicksByColumnPickACategorySendOrOnlyMakeCurrentAndEachSilencesTheNotes)
{
    QSnapShots::AddSnapShot(named("One", 2));
    QSnapShots::AddSnapShot(named("Two", 5));
    SNAP& w = opened();

    // A click on the name makes the row current and selects it, and sends nothing but the
    // note-offs counted below.
    QTest::mouseClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 1, 1));
    EXPECT_EQ(w.CurSnap, 1);
    EXPECT_EQ(w.SnGrid->ListIndex(), 1);
    EXPECT_EQ(allNotesOff(), 16);

    // A dismissed category menu changes nothing; a pick is stored and shown.
    TestEnvironment::midi().clearSent();
    // The click opens the category menu, which is dismissed. The notes are silenced even so,
    // before any choice is made.
    TestEnvironment::popups().dismiss();
    QTest::mouseClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 0, 2));
    EXPECT_EQ(QSnapShots::At(0)->Cat(), 2);
    EXPECT_EQ(allNotesOff(), 16);
    TestEnvironment::popups().choose({new_sup_module::PLIB->Cat_Label[7]});
    QTest::mouseClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 0, 2));
    EXPECT_EQ(QSnapShots::At(0)->Cat(), 7);
    EXPECT_EQ(row(w, 0)[2], new_sup_module::PLIB->Cat_Label[7]);

    // The send column sends the edit buffer, shows it in the status for a second.
    TestEnvironment::midi().clearSent();
    QTest::mouseClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 1, 3));
    EXPECT_EQ(w.Stat->text(), QStringLiteral("Sent: Two"));
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().first().left(4), hex("F0 01 25 03"));
    // The snapshot is copied whole into the edit buffer, so what was sent is also what the editor
    // now holds.
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), QSnapShots::At(1)->GetData());
    EXPECT_EQ(allNotesOff(), 16);
    // GONOT must be down again after the send, or the clicks that follow would be taken as made
    // while data is being applied.
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(w.TimerStat->isActive());
    EXPECT_EQ(w.TimerStat->interval(), 1000);
    // The wait runs the event loop so that the one-second timer can fire. Three seconds leave room
    // on a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Stat->text().isEmpty(); }, 3000));

    // While received data is applied a click only selects.
    TestEnvironment::midi().clearSent();
    // Stands for data being applied. It is lowered right after the click, before any check, so
    // that it does not leak into later steps.
    Declarations::GONOT = true;
    QTest::mouseClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 0, 3));
    Declarations::GONOT = false;
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.SnGrid->ListIndex(), 0);
}

TEST_F(Snapshots, AFailedSendFromTheSendColumnLeavesTheEditorTransmitting)
{
    QSnapShots::AddSnapShot(named("One", 2));
    SNAP& w = opened();
    Declaration_Module::LIVEEDIT = false;
    // Throws on system exclusive messages, which start with F0, and lets shorter ones such as
    // note-offs through, so the failure falls in the program transfer itself.
    TestEnvironment::midi().setListener(QStringLiteral("Synth"), [](const QByteArray& bytes) {
        if (!bytes.isEmpty() && uchar(bytes[0]) == 0xF0)
            throw std::runtime_error("port gone");
    });
    // Called directly instead of through a mouse click, because Qt does not support exceptions
    // passing through its event dispatch.
    EXPECT_THROW(w.SnGrid_CellClick(0, 3), std::runtime_error);
    // The flag has to be lowered on the way out of the exception as well. Left raised, it would
    // turn later clicks into mere selections.
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(Snapshots, TheSendAndEditButtonsSendTheSelectedSnapshotOnlyOnceOneWasMadeCurrent)
{
    QSnapShots::AddSnapShot(named("One", 2));
    QSnapShots::AddSnapShot(named("Two", 2));
    SNAP& w = opened();
    w.SendOne();
    EXPECT_TRUE(sent().isEmpty()) << "nothing current since the window opened";

    // Selecting the row from code is enough to make it current, so no click is needed and no notes
    // are silenced.
    w.SnGrid->SetListIndex(1);
    w.SendOne();
    EXPECT_EQ(sentBytes().left(4), hex("F0 01 25 03"));
    EXPECT_EQ(w.Stat->text(), QStringLiteral("Sent: Two"));
    // The send column starts the timer that clears the status after a second. The button does not.
    EXPECT_FALSE(w.TimerStat->isActive()) << "the button's status stays";
    // Zero is expected because silencing belongs to the clicks on the grid, not to sending.
    EXPECT_EQ(allNotesOff(), 0);

    w.SnGrid->SetListIndex(0);
    // Hidden first, so that finding the editor visible below can only come from the Edit action.
    EditX::instance().hide();
    w.PushEdit_Action();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), QSnapShots::At(0)->GetData());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(EditX::instance().isVisible()) << "the editor comes up to edit it";
}

TEST_F(Snapshots, ANameEditedInPlaceIsStoredAsItsFirstSixteenBytes)
{
    QSnapShots::AddSnapShot(named("One", 2));
    SNAP& w = opened();
    // The double click on the name opens a line edit as a child of the grid. lastrow records the
    // row that the typed text will go to.
    QTest::mouseDClick(w.SnGrid, Qt::LeftButton, {}, cellAt(w, 0, 1));
    ASSERT_TRUE(w.SnGrid->Editing());
    EXPECT_EQ(w.lastrow, 0);
    auto* field = w.SnGrid->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("A very long name indeed"));
    QTest::keyClick(field, Qt::Key_Return);
    // "A very long name" is exactly 16 characters; the rest of the typed text is dropped without a
    // message.
    EXPECT_EQ(QSnapShots::At(0)->Name(), QByteArray("A very long name"));
}

TEST_F(Snapshots, TheContextMenuNamesTheCurrentSnapshotAndCopiesPastesAndRenames)
{
    // Ten snapshots reach index 9, far from the selected row 0, so the current row and the
    // selected row cannot be confused.
    for (const char* name : {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"})
        QSnapShots::AddSnapShot(named(name, 1));
    SNAP& w = opened();
    Library_Class& lib = *new_sup_module::PLIB;

    // A right click makes the row current without selecting it; the copy
    // then takes that snapshot alone.
    w.SnGrid->SetListIndex(0);
    // Menu entries count from zero with three digits while the list counts from one: S10 is row 9,
    // "009" in the menu and "10" in its first column.
    TestEnvironment::popups().choose({"Copy 009 S10"});
    QTest::mouseClick(w.SnGrid, Qt::RightButton, {}, cellAt(w, 9, 1));
    EXPECT_EQ(w.CurSnap, 9);
    EXPECT_EQ(w.SnGrid->ListIndex(), 0);
    ASSERT_EQ(lib.COPY_COUNT, 1);
    EXPECT_EQ(lib.COPY[0]->trimName(), QByteArray("S10"));

    // With the current row among the selected ones, all of them are copied.
    w.SnGrid->SetListIndex(0);
    // Rows 0, 2 and 4 are now selected, and the right click lands on row 2. Three programs are
    // copied, S1, S3 and S5, and the range string names the first and the last.
    w.SnGrid->SetSelected(2, true);
    w.SnGrid->SetSelected(4, true);
    TestEnvironment::popups().choose({"Copy 002 S3"});
    QTest::mouseClick(w.SnGrid, Qt::RightButton, {}, cellAt(w, 2, 0));
    ASSERT_EQ(lib.COPY_COUNT, 3);
    EXPECT_EQ(lib.Copy_RangeString(true), QStringLiteral("S1 ... S5"));

    // The paste appends, although the click was on row 0: 10 + 3 = 13 rows, with S5 last at index
    // 12.
    TestEnvironment::popups().choose({"Paste S1 ... S5"});
    QTest::mouseClick(w.SnGrid, Qt::RightButton, {}, cellAt(w, 0, 0));
    ASSERT_EQ(w.SnGrid->RowCount(), 13);
    EXPECT_EQ(row(w, 12), (QStringList{"13", "S5", lib.Cat_Label[1]}));

    TestEnvironment::popups().choose({"Rename 000 S1"});
    QTest::mouseClick(w.SnGrid, Qt::RightButton, {}, cellAt(w, 0, 0));
    ASSERT_TRUE(renwin::exists());
    // The menu opens the shared rename dialog without blocking, so the test can fill in its fields
    // afterwards.
    renwin& dialog = renwin::instance();
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("S1"));
    dialog.EText->setText(QStringLiteral("Renamed"));
    dialog.SetCategory(4);
    dialog.PushButton2->click();
    EXPECT_EQ(QSnapShots::At(0)->trimName(), QByteArray("Renamed"));
    EXPECT_EQ(row(w, 0), (QStringList{"1", "Renamed", lib.Cat_Label[4]}));
}

TEST_F(Snapshots, SnapshotsSavedToAFileLoadBackAfterThoseHeld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("snaps.m_l"));
    QSnapShots::AddSnapShot(named("One", 2));
    QSnapShots::AddSnapShot(named("Two", 3));
    SNAP& w = opened();
    TestEnvironment::popups().choose({"Save Programs"});
    // The action asks first for the menu entry and then for a path, so both answers have to be
    // ready before it runs.
    TestEnvironment::dialogs().choosePath(path);
    w.PushFile_Action();
    ASSERT_TRUE(QFile::exists(path));

    // Added after saving, so it is not in the file. Loading adds to the list instead of replacing
    // it: 3 held plus 2 loaded gives 5, with One at index 3.
    QSnapShots::AddSnapShot(named("Three", 4));
    TestEnvironment::popups().choose({"Load Programs"});
    TestEnvironment::dialogs().choosePath(path);
    w.PushFile_Action();
    ASSERT_EQ(w.SnGrid->RowCount(), 5);
    EXPECT_EQ(row(w, 3), (QStringList{"4", "One", new_sup_module::PLIB->Cat_Label[2]}));
    EXPECT_EQ(row(w, 4)[1], QStringLiteral("Two"));
}

// Pictures of the snapshot window, the rename dialog and the question box at
// their sizes, probed where their texts stand, and kept for a person to look
// at when ZV_SHOTS names a folder.
TEST_F(Snapshots, RendersTheWindowAndTheSmallDialogs)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    QSnapShots::AddSnapShot(named("Fat Bass", 2));
    QSnapShots::AddSnapShot(named("Glass Pad", 9));
    QSnapShots::AddSnapShot(named("Sync Lead Stack", 200));
    SNAP& w = opened();
    w.SnGrid->SetListIndex(1);
    w.Stat->setText(QStringLiteral("Sent: Glass Pad"));
    const QImage list = w.grab().toImage();
    EXPECT_EQ(list.size(), QSize(387, 389));
    // Rows alternate their dark greys; the window around them is black.
    const int x = SNAP::LIST_LEFT + w.SnGrid->ColumnLeft(2) + w.SnGrid->ColumnWidth(2) - 3;
    const int top = SNAP::LIST_TOP + SNAP::HEADING_HEIGHT;
    EXPECT_EQ(list.pixelColor(x, top + 2).rgb() & 0xFFFFFF, 0x353535u);
    // Two rows further down at 22 pixels each, so the alternating shades come round to the first
    // one again.
    EXPECT_EQ(list.pixelColor(x, top + 2 * 22 + 2).rgb() & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(list.pixelColor(2, 200).rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_TRUE(list.save(folder + QStringLiteral("/snapshots.png")));

    // The rename dialog opened on one snapshot, then on another: it shows the
    // second's name in its field and its category under it.
    renwin& dialog = renwin::instance();
    dialog.Set_Rename(*QSnapShots::At(2), 0, 2, QStringLiteral("SN"));
    // The same dialog is set a second time without being closed, so anything kept from the first
    // snapshot would show in the picture.
    dialog.Set_Rename(*QSnapShots::At(1), 0, 1, QStringLiteral("SN"));
    const QImage rename = dialog.grab().toImage();
    EXPECT_EQ(rename.size(), QSize(291, 101));
    EXPECT_TRUE(rename.save(folder + QStringLiteral("/rename.png")));
    // The name, selected for typing over: its highlight spans the name.
    const QRect field = ink::box(rename, QRect(45, 17, 203, 17));
    EXPECT_NEAR(field.width(), QFontMetrics(dialog.EText->font()).horizontalAdvance(QStringLiteral("Glass Pad")), 3)
        << "the field shows the name of the snapshot it was opened on";
    EXPECT_LE(field.left(), 48);
    // Captions are found by measuring the drawn pixels and comparing them with the width of the
    // expected text. A few pixels of tolerance absorb differences in glyph edges.
    const QRect caption = ink::box(rename, QRect(40, 40, 120, 20));
    EXPECT_NEAR(caption.width(), ink::width(dialog.Categ1->font(), QStringLiteral("Program Category:")), 2);
    const QRect category = ink::box(rename, QRect(163, 40, 120, 20));
    EXPECT_NEAR(category.width(), ink::width(dialog.Categ->font(), QStringLiteral("Bright Bass")), 2)
        << "category 9's name";
    EXPECT_LE(ink::nearest(rename, category, 0x000040), 24) << "in dark blue";
    for (const auto& [area, text] : {std::pair{QRect(75, 72, 61, 14), "Cancel"}, std::pair{QRect(156, 72, 61, 14), "OK"}})
        EXPECT_NEAR(ink::box(rename, area).width(), ink::width(dialog.PushButton1->font(), QLatin1String(text)), 2)
            << text;

    // The question box shows the question it was given last, centred on two
    // lines, over Cancel, NO and OK from the left.
    MesQ& box = MesQ::instance();
    // An earlier question is drawn first, so that the comparison below proves the label was
    // repainted with the new text.
    box.Label->setText(QStringLiteral("Replace Presets: A: 001 One... to  A: 002 Two?"));
    const QImage earlier = box.grab().toImage();
    const QString asked = QStringLiteral("Data not received or received incomplete - request again?");
    box.Label->setText(asked);
    const QImage question = box.grab().toImage();
    EXPECT_EQ(question.size(), QSize(327, 88));
    EXPECT_TRUE(question.save(folder + QStringLiteral("/question.png")));
    const QRect labelArea(7, 5, 316, 48);
    EXPECT_NE(question.copy(labelArea), earlier.copy(labelArea));
    {
        // The same text as a plain label of that place and font draws it.
        QImage expected(labelArea.size(), QImage::Format_ARGB32_Premultiplied);
        // The background is taken from the box itself, because rendering with DrawChildren alone
        // leaves out the window background and would keep whatever the image held.
        expected.fill(question.pixel(labelArea.topLeft()));
        QLabel reference(asked);
        reference.setFont(box.Label->font());
        reference.setAlignment(Qt::AlignCenter);
        reference.setWordWrap(true);
        reference.resize(labelArea.size());
        reference.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
        // Both are converted to a format without alpha, so that only the colours are compared.
        EXPECT_EQ(question.copy(labelArea).convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
    const QRect text = ink::box(question, labelArea);
    EXPECT_NEAR(text.center().x(), labelArea.center().x(), 3) << "centred";
    // At least twice the ascent is taller than one line of this font, so the text must have
    // wrapped.
    EXPECT_GE(text.height(), 2 * QFontMetrics(box.Label->font()).ascent()) << "two lines";
    const struct {
        int left;
        const char* text;
    } buttons[] = {{43, "Cancel"}, {130, "NO"}, {217, "OK"}};
    for (const auto& b : buttons) {
        // The area inside the button where its caption stands. For Cancel it runs from 49 to 111,
        // so its middle is 80, which is the 43 + 37 expected below.
        const QRect face(b.left + 6, 63, 63, 12);
        const QRect drawn = ink::box(question, face);
        EXPECT_NEAR(drawn.width(), ink::width(box.cmdOK[0]->font(), QLatin1String(b.text)), 2) << b.text;
        EXPECT_NEAR(drawn.center().x(), b.left + 37, 3) << b.text;
    }
}

TEST_F(Snapshots, ADamagedSnapshotFileIsReportedAndTheListStaysAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.m_l"));
    QSnapShots::AddSnapShot(named("One", 2));
    QSnapShots::AddSnapShot(named("Two", 2));
    SNAP& w = opened();
    TestEnvironment::popups().choose({"Save Programs"});
    TestEnvironment::dialogs().choosePath(path);
    w.PushFile_Action();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The header and the first program remain intact. A loader that added programs as it read them
    // would leave a third row behind.
    file.resize(file.size() - 100); // cut in the second program
    file.close();

    // Drops the messages collected while saving, so that the list compared below holds just what
    // the load reports.
    TestEnvironment::dialogs().clear();
    TestEnvironment::popups().choose({"Load Programs"});
    TestEnvironment::dialogs().choosePath(path);
    w.PushFile_Action();
    // Both the grid and the store are checked, since the first program could be read and must
    // still not have been added to either.
    EXPECT_EQ(w.SnGrid->RowCount(), 2);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This is not a whole snapshot file, so nothing was loaded from it.")});
}

TEST_F(Snapshots, AnEmptyOrShortSnapshotFileIsToldAndTheListStaysAsItWas)
{
    QTemporaryDir dir;
    QSnapShots::AddSnapShot(named("One", 2));
    SNAP& w = opened();
    // The two failures are told apart: a file without any bytes has its own message, while nine
    // bytes get the same one as a file that was cut.
    const struct {
        const char* what;
        QByteArray content;
        QString told;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("The file is empty, so nothing was loaded from it.")},
        {"nine bytes", QByteArray("Zuvov  Li"), QStringLiteral("This is not a whole snapshot file, so nothing was loaded from it.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("short.m_l"));
        QFile file(path);
        // Truncate matters because both rows use the same path, and content from the row before
        // must not remain.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing writes out the buffered bytes, so the load sees the complete content.
        file.close();
        TestEnvironment::dialogs().clear();
        TestEnvironment::popups().choose({"Load Programs"});
        TestEnvironment::dialogs().choosePath(path);
        w.PushFile_Action();
        EXPECT_EQ(messages(), QStringList{c.told});
        EXPECT_EQ(w.SnGrid->RowCount(), 1);
        // The count must still be 1 after each row, so a load that fails may neither add a
        // snapshot nor clear the one held.
        EXPECT_EQ(QSnapShots::SnapPrgCount, 1);
    }
}
