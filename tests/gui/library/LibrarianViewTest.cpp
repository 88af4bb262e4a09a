// The librarian view: where its controls stand, the scrolling column of
// category boxes, the boxes themselves, category names edited in place, the
// category menu, the arrows between bank and library, the buttons and the
// keys typed to the note player.

#include "support/LibrarianFixture.h"

#include "controls/ArrowButton.h"
#include "controls/Kel_But.h"
#include "controls/LedCheckClassLb.h"
#include "controls/LscrollClass.h"
#include "core/app/App.h"
#include "core/app/BundleItems.h"
#include "core/app/NewRejModule.h"
#include "core/base/CurrentProgram.h"
#include "core/library/LibraryOperations.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Transmit_Support.h"
#include "core/program/Declaration_Module.h"
#include "library/CatBox_Class.h"
#include "dialogs/renwin.h"
#include "library/LIBWIN.h"
#include "core/library/LibraryRows.h"
#include "library/ListBox_ProgLib_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenus.h"
#include "support/gui/RecordedMenus.h"
#include "support/gui/WriteQueueAnswer.h"
#include "support/ScriptedPopups.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using build::bassRecord;

namespace {

// Drives a whole librarian view with mouse, key, wheel and drag events and checks the controls
// together with the library, the bank memory and the bytes sent. SetUp fixes what the expected
// values rest on: program 0 of bank A selected, and "Bass 0" to "Bass 2" in category 4, which is
// on view. An action runs from a control through the view into the library or a bank, and the
// tests read the result at both ends. Menus and file dialogs are answered from scripts, which must
// be queued before the click that opens them.
class LibrarianView : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        recorded.emplace();
        selectProgram(0, 0);
        librarian::newLibrary();
        for (int n = 0; n < 3; ++n) {
            // The category is given twice, once inside the record and once as the list the record
            // is filed in.
            QByteArray r = bassRecord(n, 4);
            lib().AddItem(r, 4);
        }
        lib().SetCurrentCategory(4);
        // The view is built after the library is filled and category 4 chosen, so its first
        // drawing already shows the three records.
        view = std::make_unique<LIBWIN>();
        view->resize(1280, 718);
        view->show();
        // Runs the pending layout and paint events, so that a test reads final places and counts
        // paints from zero.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the view goes before the menu recorder and the
        // fixture it was built on.
        view.reset();
        recorded.reset();
        LibrarianFixture::TearDown();
    }

    // The control's place in the view.
    QRect placeOf(const QWidget* w) const { return QRect(w->mapTo(view.get(), QPoint(0, 0)), w->size()); }

    // A full click, press and release; the category boxes are driven with pointer::press instead,
    // as they act on the press alone.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    static QString helpOf(QWidget* w)
    {
        // The arrows work out their text when the tag is about to show, so the tooltip event has
        // to be sent before toolTip() is read.
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &e);
        return w->toolTip();
    }

    // Opens the box's menu and picks the item that starts with `start`.
    void menuPick(long long category, const QString& item)
    {
        // The menu is answered inside the press, so the choice is queued first. The press at x =
        // 20 falls on the name, since the count area opens no menu.
        TestEnvironment::popups().choose({item});
        pointer::press(*view->CatBox(category), QPoint(20, 5), Qt::RightButton);
    }

    std::unique_ptr<LIBWIN> view;
    // An optional lets the recorder begin in SetUp and end in TearDown, rather than with the
    // fixture object itself.
    std::optional<RecordedMenus> recorded;
};

} // namespace

TEST_F(LibrarianView, StandsWhereTheFormPutsItWithTheColumnMovedBesideTheBankList)
{
    EXPECT_EQ(placeOf(view->but_ARROW_toLib), QRect(374, 83, 34, 140));
    EXPECT_EQ(placeOf(view->but_ARROW_toBank), QRect(374, 235, 34, 140));
    // Boxes are 20 high and stand 22 apart, which leaves a gap of 2: box 12 starts at 20 + 22 * 12
    // = 284.
    for (int i : {0, 1, 12, 25})
        EXPECT_EQ(placeOf(view->CatBox(i)), QRect(424, 20 + 22 * i, 210, 20)) << i;
    EXPECT_EQ(view->LibGrid->x(), 658);
    EXPECT_EQ(view->LibGrid->y(), 46);
    EXPECT_EQ(view->CurCLab->geometry(), QRect(658, 23, 170, 20));
    EXPECT_EQ(view->NotifyT->text(), QStringLiteral("-"));
    EXPECT_EQ(view->CurCLab->text(), lib().Cat_Label[4]);

    // Bank buttons: three on the Desktop, the current one on.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->BankNo(i)->geometry(), QRect(6 + 81 * i, 55, 79, 18));
    EXPECT_EQ(view->BankNo(0)->Caption, QStringLiteral("BANK A"));
    EXPECT_EQ(view->BankNo(2)->Caption, QStringLiteral("BANK C"));
    EXPECT_FALSE(view->BankNo(3)->isVisible());
    EXPECT_TRUE(view->BankNo(0)->Value);
    EXPECT_FALSE(view->BankNo(1)->Value);

    // Captions replace the form's placeholder before the first drawing.
    const QList<std::pair<Kel_But*, const char*>> captions{
        {view->But_Load, "LOAD"},     {view->But_Save, "SAVE"},      {view->But_Recv, "RECEIVE"},
        {view->But_Trans, "TRANSMIT"}, {view->but_Lib_AddCur, "ADD CURRENT"}, {view->But_LibNew, "NEW"},
        {view->But_LibLoad, "LOAD"},  {view->But_LibImport, "IMPORT"}, {view->But_LibSave, "SAVE"}};
    for (const auto& [b, text] : captions)
        EXPECT_EQ(b->Caption, QString::fromLatin1(text));
    EXPECT_EQ(view->But_Load->toolTip(), QStringLiteral("Load Zuvov Data"));
    EXPECT_EQ(view->But_LibLoad->toolTip(), QString());
    EXPECT_EQ(view->AutoLAA->Caption, QStringLiteral("Auto Audition"));
    EXPECT_EQ(view->AutoBLD->tSize, 10);
    EXPECT_EQ(view->But_Recv->toolTip(), QStringLiteral("Receive A from Zuvov"));
    EXPECT_EQ(view->But_Trans->toolTip(), QStringLiteral("Transmit A to Zuvov"));

    // The status line sits on the bottom edge; the bank list above it shows
    // whole rows of whatever height it has at the next paint.
    EXPECT_EQ(view->Stat->geometry().bottom() + 1, 718);
    view->resize(1280, 680);
    // The list takes the largest multiple of the row height that fits: 12 rows of 48 make 576, 29
    // rows of 20 make 580 and 18 rows of 32 make 576. All three fit a room of 580 to 599 pixels.
    for (const auto& [rowHeight, listHeight] : {std::pair{48, 576}, std::pair{20, 580}, std::pair{32, 576}}) {
        view->PrgGrid->SetDefaultRowHeight(rowHeight);
        // repaint() paints at once, without waiting for the event loop. The list gets its new
        // height during that paint, so a new row height alone would not show in the next line.
        view->repaint();
        EXPECT_EQ(view->PrgGrid->height(), listHeight) << rowHeight;
    }
}

TEST_F(LibrarianView, EveryCategoryBoxCanBeReachedWhereTheViewIsShorterThanTheColumn)
{
    // Tall enough: the column stands still and has no bar.
    view->resize(1280, 740);
    QApplication::processEvents();
    EXPECT_FALSE(view->CatScroll->isVisible());
    // Box 31 starts at 20 + 22 * 31 = 702 and ends at 722. That fits into 740, but not into the
    // heights 718 and 578 tried below, which fall short by 4 and 144 pixels.
    EXPECT_EQ(placeOf(view->CatBox(31)), QRect(424, 702, 210, 20));

    for (const int height : {718, 578}) {
        view->resize(600, height);
        QApplication::processEvents();
        ASSERT_TRUE(view->CatScroll->isVisible()) << height;
        EXPECT_EQ(placeOf(view->CatBox(0)).top(), 20) << "boxes keep their places until scrolled";
        // The wheel over the column scrolls it to the last box.
        for (int turn = 0; turn < 20; ++turn) {
            const QPointF at(30, 100);
            // A delta of -120 is one notch downwards. Twenty notches are far more than the 144
            // pixels needed at most, so this also shows that the column stops at its last box.
            QWheelEvent wheel(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->CatBox(3)->parentWidget()->parentWidget(), &wheel);
        }
        const QRect last = placeOf(view->CatBox(31));
        // QRect::bottom() is the last row inside the rectangle, so one is added to compare it with
        // a height.
        EXPECT_EQ(last.bottom() + 1, height) << "box 31 ends on the view's bottom edge";
        EXPECT_EQ(last.height(), 20);
        // The bar brings the first box back.
        view->CatScroll->SetPosition(0, true);
        EXPECT_EQ(placeOf(view->CatBox(0)).top(), 20);
    }
}

TEST_F(LibrarianView, RendersAtBothWindowSizes)
{
    // ZV_SHOTS names a folder to keep the pictures in, for a person to look at.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    lib().Cat_Label[9] = QStringLiteral("Brass & Horns");
    for (int n = 0; n < 7; ++n) {
        QByteArray r = bassRecord(10 + n, 9);
        lib().AddItem(r, 9);
    }
    view->DISPLAY_CATS();
    // CatText_Show opens the field over the box that CatToChange names, so the number has to be
    // set first.
    view->CatToChange = 9; // the name field open over its box
    view->CatText_Show();
    for (const QSize size : {QSize(1280, 718), QSize(600, 578)}) {
        view->resize(size);
        QApplication::processEvents();
        const QImage picture = view->grab().toImage();
        // A grabbed picture is measured in device pixels, so this holds only on a screen with a
        // pixel ratio of 1. The pixel positions below depend on the same thing.
        ASSERT_EQ(picture.size(), size);
        // The current category's box is blue, another black; the ground dark grey.
        EXPECT_EQ(picture.pixel(430, 20 + 22 * 4 + 10), 0xFF0078D7u);
        // Samples lie 6 pixels inside the boxes' left edge at 424 and halfway down the box: for
        // box 5, y is 20 + 22 * 5 + 10 = 140.
        EXPECT_EQ(picture.pixel(430, 20 + 22 * 5 + 10), 0xFF000000u);
        // This point is below both arrows, which end at y = 375, and left of the column, so
        // nothing but the ground shows there.
        EXPECT_EQ(picture.pixel(400, 500), 0xFF282828u);
        EXPECT_TRUE(picture.save(folder + QStringLiteral("/librarian-%1x%2.png").arg(size.width()).arg(size.height())));
    }
}

TEST_F(LibrarianView, ACategoryBoxReportsPressesByAreaAndAsksItsOwnerAtEveryPaint)
{
    // The box stands alone here, without a view, so what it reports and draws comes from the box
    // and the functions given to it below.
    CatBox_Class box(5);
    QList<QString> events;
    QObject::connect(&box, &CatBox_Class::MouseDown_Name, [&] { events << "name"; });
    QObject::connect(&box, &CatBox_Class::MouseDown_NUM, [&] { events << "num"; });
    QObject::connect(&box, &CatBox_Class::PopUp_Name,
                     [&](CatBox_Class*, int x, int y) { events << QStringLiteral("popname %1,%2").arg(x).arg(y); });
    QObject::connect(&box, &CatBox_Class::PopUp_Num,
                     [&](CatBox_Class*, int x, int y) { events << QStringLiteral("popnum %1,%2").arg(x).arg(y); });
    // The name area ends at x = 169 and the count area starts at 170. A press on the name raises
    // both signals, name first; a press on the count raises only the second. Whoever listens to
    // the count signal therefore hears presses on the whole box.
    const struct {
        int x;
        Qt::MouseButton button;
        QStringList expected;
    } cases[] = {
        {169, Qt::LeftButton, {"name", "num"}},
        {170, Qt::LeftButton, {"num"}},
        {169, Qt::RightButton, {"popname 169,7", "popnum 169,7"}},
        {170, Qt::RightButton, {"popnum 170,7"}},
    };
    for (const auto& c : cases) {
        events.clear();
        pointer::press(box, QPoint(c.x, 7), c.button);
        EXPECT_EQ(events, c.expected) << c.x << " " << c.button;
    }

    // Opened, the box is 210 wide whatever it was given, and draws what its
    // owner answers: current in blue, the count centred in white.
    box.resize(206, 20);
    long long current = 5;
    // The function reads the local by reference, and the box asks again at every paint. Setting
    // current to 2 further down is therefore enough to change the next picture.
    box.getCurCat = [&] { return current; };
    box.getBackColor = [] { return 0xFF282828u; };
    box.GetCaption = [] { return QStringLiteral("Pads"); };
    box.getNumOfItems = [] { return QStringLiteral("(7)"); };
    const QImage drawn = box.grab().toImage();
    EXPECT_EQ(box.width(), 210);
    EXPECT_EQ(drawn.pixel(100, 10), 0xFF0078D7u);
    EXPECT_EQ(drawn.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(drawn.pixel(172, 1), 0xFF282828u);
    bool white = false;
    // Looks for one bright pixel anywhere in the count area, since the shapes of the digits depend
    // on the font. The ground 282828 has a green part of 40 and the blue 0078D7 one of 120, so
    // neither passes the limit of 200.
    for (int x = 170; x < 210; ++x)
        for (int y = 0; y < 20; ++y)
            white = white || qGreen(drawn.pixel(x, y)) > 200;
    EXPECT_TRUE(white) << "the count is drawn";
    current = 2;
    const QImage plain = box.grab().toImage();
    EXPECT_EQ(plain.pixel(100, 10), 0xFF000000u);
    // The corner changes along with the fill: black on the current box, dark grey on the others.
    EXPECT_EQ(plain.pixel(0, 0), 0xFF2C2C2Cu);
}

namespace {

// A drag passing over a widget as the window system delivers it: it enters,
// and only when the widget took it in does the widget see it move and leave.
// Whether the move was taken.
bool dragPast(QWidget& w, QPoint at, const QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&w, &leave);
    // The leave has been delivered by now, so the caller can look at what it did to the
    // notification line as well as at this answer.
    return move.isAccepted();
}

} // namespace

TEST_F(LibrarianView, ADragOverABoxIsAnnouncedAndForeignTextIsRefused)
{
    CatBox_Class* box = view->CatBox(6);
    // The spy counts drops passed on to the owner. A drop event reaches the box below although its
    // move was refused, and it must still raise no signal.
    QSignalSpy drops(box, &CatBox_Class::DropObject);
    QMimeData mime;
    mime.setText(QStringLiteral("drag bank prg")); // no drag of ours under way: foreign
    QDragEnterEvent enter(QPoint(20, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    // The box is announced as soon as the drag enters, before it is known whether a drop would be
    // taken; the refusal comes with the move.
    EXPECT_EQ(view->NotifyT->text(), QStringLiteral("Drag to ") + lib().Cat_Label[6]);
    QDragMoveEvent move(QPoint(20, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(20, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(drops.count(), 0);
    EXPECT_EQ(lib().getCatSize(6), 0);

    // The pointer leaving clears the announcement to the name alone.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    EXPECT_EQ(view->NotifyT->text(), lib().Cat_Label[6]);
}

TEST_F(LibrarianView, ARefusedDragThatLeavesABoxLeavesItsNameAlone)
{
    QMimeData foreign;
    foreign.setText(QStringLiteral("drag bank prg")); // text from another program
    // Two boxes in turn show that the line follows the box passed last and does not keep the name
    // of the first.
    for (int i : {6, 7}) {
        EXPECT_FALSE(dragPast(*view->CatBox(i), QPoint(20, 5), foreign)) << "foreign text is refused";
        EXPECT_EQ(view->NotifyT->text(), lib().Cat_Label[size_t(i)]) << "after box " << i;
    }
}

TEST_F(LibrarianView, ACategoryNameIsEditedInPlaceOverItsBox)
{
    // The menu text contains the category's present name, so it is put together from the label
    // instead of being written out.
    menuPick(5, QStringLiteral("Rename -") + lib().Cat_Label[5] + QStringLiteral("- Category"));
    QLineEdit* field = view->CatText;
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(view->CatToChange, 5);
    // The field covers 170 of the box's 210 pixels and so ends where the count area begins.
    EXPECT_EQ(placeOf(field), QRect(424, 20 + 22 * 5, 170, 20)) << "the count stays visible";
    // With the whole old name selected, the keys typed next replace it instead of adding to it.
    EXPECT_EQ(field->selectedText(), lib().Cat_Label[5]);

    // Escape does not cancel; Return stores what was typed.
    QTest::keyClicks(field, QStringLiteral("Warm Pads"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->isVisible());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(lib().Cat_Label[5], QStringLiteral("Warm Pads"));

    // A press on another box's name stores the name and selects that box.
    menuPick(3, QStringLiteral("Rename -") + lib().Cat_Label[3] + QStringLiteral("- Category"));
    field->setText(QStringLiteral("Leads"));
    pointer::press(*view->CatBox(7), QPoint(20, 5));
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(lib().Cat_Label[3], QStringLiteral("Leads"));
    EXPECT_EQ(lib().Current_Cat, 7);
    EXPECT_EQ(view->CurCLab->text(), lib().Cat_Label[7]);

    // Entering the notification line stores too; the first category is never edited in place.
    menuPick(8, QStringLiteral("Rename -") + lib().Cat_Label[8] + QStringLiteral("- Category"));
    field->setText(QStringLiteral("Plucks"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view->NotifyT, &enter);
    EXPECT_EQ(lib().Cat_Label[8], QStringLiteral("Plucks"));
    // Calling the opener directly reaches its own check for category 0, without the menu in
    // between.
    view->CatToChange = 0;
    view->CatText_Show();
    EXPECT_FALSE(field->isVisible());
}

TEST_F(LibrarianView, ANameIsKeptWhenTooShortAndCutAtAWholeCharacter)
{
    const QString old = lib().Cat_Label[9];
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    // An empty or one-character name leaves the old one in place. The limit is 20 bytes in UTF-8,
    // not 20 characters: "Échos à Cordes Fro" has 18 characters, but É and à take two bytes each,
    // which makes 20.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {QString(), old},
        {QStringLiteral("X"), old},
        {twenty + QStringLiteral("UVWXY"), twenty},
        {twenty, twenty},
        // The twentieth byte is the first half of "é": the name ends before it.
        {QStringLiteral("aaaaaaaaaaaaaaaaaaaé"), QStringLiteral("aaaaaaaaaaaaaaaaaaa")},
        {QStringLiteral("Échos à Cordes Frottées"), QStringLiteral("Échos à Cordes Fro")},
    };
    for (const auto& c : cases) {
        // The old name is put back in each round, so that a refused name is compared with it and
        // not with the result of the round before.
        lib().Cat_Label[9] = old;
        view->CatToChange = 9;
        view->CatText_Show();
        view->CatText->setText(c.typed);
        // Key_Enter is the key on the number pad; the test above stores with Key_Return, so both
        // keys are covered.
        QTest::keyClick(view->CatText, Qt::Key_Enter);
        EXPECT_EQ(lib().Cat_Label[9], c.stored) << c.typed.toStdString();
        EXPECT_FALSE(view->CatText->isVisible());
    }
}

TEST_F(LibrarianView, TheArrowsSayWhatAClickWouldDoWhenTheirTagIsAboutToShow)
{
    // Bank 1 is B. Only the lower arrow names the bank in its text, because it is the one that
    // writes into it.
    Program_Module::Cur_SBn = 1;
    EXPECT_EQ(helpOf(view->but_ARROW_toLib), QStringLiteral("Copy Presets from Bank to Library. No presets selected."));
    EXPECT_EQ(helpOf(view->but_ARROW_toBank), QStringLiteral("Copy selected Library Presets to B - no Presets selected."));
    view->PrgGrid->set_ListIndex(4);
    view->LibGrid->SetSelected(1, true);
    // Unsorted programs go to the first category, whichever is on view.
    EXPECT_EQ(helpOf(view->but_ARROW_toLib),
              QStringLiteral("Copy selected Presets from Bank to - NOT ASSIGNED - category."));
    EXPECT_EQ(helpOf(view->but_ARROW_toBank), QStringLiteral("Copy selected Library Presets to B category."));
}

TEST_F(LibrarianView, TheUpperArrowFilesOneBankProgramUnderItsOwnCategory)
{
    // Category byte, where the copy lands with which byte.
    const struct {
        int own;
        int filed;
    } cases[] = {{7, 7}, {31, 31}, {0, 0}, {32, 0}, {200, 0}};
    // The library has categories 0 to 31. A byte beyond them, such as 32 or 200, files the copy in
    // category 0, and the copy's own byte becomes 0 too, while the bank's program keeps 32 or 200.
    for (const auto& c : cases) {
        // Each round needs an empty library, because the checks below expect exactly one record,
        // at index 0.
        librarian::newLibrary();
        view->DISPLAY_CATS();
        // slot refers to the program in bank memory itself, so SetCat changes the bank. The bytes
        // for comparison are therefore taken after that call.
        ProgramRef& slot = Declaration_Module::ZUV_PROG[0][9];
        slot->SetCat(c.own);
        const QByteArray bankBefore = slot->GetData();
        view->PrgGrid->set_ListIndex(9);
        click(view->but_ARROW_toLib);
        ASSERT_EQ(lib().getCatSize(c.filed), 1) << c.own;
        EXPECT_EQ(lib().get_Cat(c.filed, 0), c.filed);
        // Bytes 184 to 199 hold the name. Only these are compared, since the category byte of the
        // copy may differ from the bank's.
        EXPECT_EQ(lib().getItem(0, c.filed).mid(184, 16), bankBefore.mid(184, 16));
        EXPECT_EQ(lib().Current_Cat, c.filed);
        EXPECT_EQ(view->CurCLab->text(), lib().Cat_Label[size_t(c.filed)]);
        EXPECT_EQ(view->LibGrid->RowCount(), 1);
        EXPECT_EQ(slot->GetData(), bankBefore) << "bank memory keeps its own byte";
    }
    EXPECT_TRUE(messages().isEmpty()) << "one program: no question";

    // Without a selected bank program the arrow does nothing.
    view->PrgGrid->set_ListIndex(-1);
    click(view->but_ARROW_toLib);
    // The 1 is left from the last round, where byte 200 went to category 0; a click that did
    // something would have made it 2.
    EXPECT_EQ(lib().getCatSize(0), 1);
}

TEST_F(LibrarianView, TheLowerArrowWritesTheSelectedRecordsFromTheBankListsProgram)
{
    // Index 126 is the program shown as 127. Only two places are left from there to the end of the
    // bank, so of the three selected records the first two are written and the third is not.
    view->PrgGrid->set_ListIndex(126);
    view->LibGrid->SetSelected(0, true);
    view->LibGrid->SetSelected(1, true);
    view->LibGrid->SetSelected(2, true);
    QStringList asked;
    WhileModal confirm;
    answerWriteQueue(confirm, true, asked);
    // The question is modal and holds up the click until it is answered, so the helper that
    // answers it has to be running before the click.
    confirm.start();
    click(view->but_ARROW_toBank);
    EXPECT_EQ(asked, QStringList({"Write/Replace Programs: \nA: 127  . . . A: 128 in the Bank?"}));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][126]->trimName(), QByteArray("Bass 0"));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][127]->trimName(), QByteArray("Bass 1"));
}

TEST_F(LibrarianView, TheBankButtonsSwitchTheBankAndTheOthersActOnTheBankOnShow)
{
    click(view->BankNo(2));
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_TRUE(view->BankNo(2)->Value);
    EXPECT_FALSE(view->BankNo(0)->Value);

    // With No as the answer nothing more follows, so the question itself is the only message to
    // check.
    TestEnvironment::dialogs().answer(Dialogs::No);
    click(view->But_Trans);
    EXPECT_EQ(messages(), QStringList({"Send to Zuvov Bank C?"}));

    // SAVE writes bank C; LOAD brings it back into bank C.
    QTemporaryDir dir;
    const QString file = dir.filePath("c.m_b");
    const QByteArray stored = Declaration_Module::ZUV_PROG[2][3]->GetData();
    TestEnvironment::dialogs().choosePath(file);
    click(view->But_Save);
    ASSERT_TRUE(QFile::exists(file));
    // Memory is overwritten with a different record first, so that a LOAD without effect would
    // fail the comparison below.
    Declaration_Module::ZUV_PROG[2][3]->SetData(bassRecord(90, 1));
    TestEnvironment::dialogs().choosePath(file);
    click(view->But_Load);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][3]->GetData(), stored);
    // The same place in bank A still holds what the simulated instrument delivered, so LOAD wrote
    // only to the bank on show.
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][3]->GetData(), SimulatedInstrument::makeBlock(0, 3));
}

TEST_F(LibrarianView, TheLibraryButtonsReachTheLibraryAndABadFileChangesNothing)
{
    // ADD CURRENT asks the instrument for its edit buffer, for the library.
    click(view->but_Lib_AddCur);
    EXPECT_TRUE(Transmit_Support::WRITE_ADD_toLIB);
    EXPECT_TRUE(sentBytes().contains(hex("F0 01 25 06")));
    // The flag is static and outlives the view, so it is put back here instead of staying set for
    // later code.
    Transmit_Support::WRITE_ADD_toLIB = false;

    // LOAD and IMPORT of a foreign file: one message, the library as it was.
    QTemporaryDir dir;
    const QString foreign = dir.filePath("notes.m_l");
    {
        // The inner block closes the file, which puts its content on disk before the buttons read
        // it.
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
    }
    // The library as one run of file bytes holds the records and the category names, so a single
    // comparison covers both.
    const QByteArray before = lib().file_Collect();
    for (Kel_But* b : {view->But_LibLoad, view->But_LibImport}) {
        TestEnvironment::dialogs().clear();
        // The path is queued anew for each button, as each opens a dialog of its own.
        TestEnvironment::dialogs().choosePath(foreign);
        click(b);
        EXPECT_EQ(messages().size(), 1) << b->Caption.toStdString();
        EXPECT_EQ(lib().file_Collect(), before);
    }

    // NEW, not saving; then SAVE has nothing to save.
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::No);
    click(view->But_LibNew);
    EXPECT_EQ(messages(), QStringList({"Would you like to save changes to the library?"}));
    EXPECT_FALSE(lib().hasData());
    EXPECT_EQ(view->CatBox(4)->getNumOfItems(), QStringLiteral("-"));
    TestEnvironment::dialogs().clear();
    click(view->But_LibSave);
    EXPECT_EQ(messages(), QStringList({"Nothing to save."}));

    // Auto Audition is what the library list asks.
    EXPECT_FALSE(view->LibGrid->isAUTO());
    click(view->AutoLAA);
    EXPECT_TRUE(view->LibGrid->isAUTO());
}

TEST_F(LibrarianView, LoadAndImportTellWhenTheChosenFileIsEmptyOrAFolderAndChangeNothing)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.m_l");
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.filePath("folder.m_l");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A cancelled dialog gives an empty path and has to stay silent, while the empty file and the
    // folder each bring one message. The library must be the same after all three.
    const struct {
        const char* what;
        QString path;
        QStringList told;
    } cases[] = {
        {"an empty file", empty, {QStringLiteral("The file is empty. Nothing was added to the library.")}},
        {"a folder", folder, {QStringLiteral("\"folder.m_l\" could not be read.")}},
        {"a cancelled dialog", QString(), {}},
    };
    const QByteArray before = lib().file_Collect();
    for (const auto& c : cases)
        for (Kel_But* b : {view->But_LibLoad, view->But_LibImport}) {
            SCOPED_TRACE(std::string(c.what) + " " + b->Caption.toStdString());
            TestEnvironment::dialogs().clear();
            TestEnvironment::dialogs().choosePath(c.path);
            click(b);
            EXPECT_EQ(messages(), c.told);
            EXPECT_EQ(lib().file_Collect(), before);
        }
}

TEST_F(LibrarianView, LoadReadsBackTheWholeRecordsOfTheKeptCopyOfALibraryCutShort)
{
    // A start with an autosave cut inside its third record, then a quit.
    QByteArray whole;
    {
        // A separate library object produces the file bytes, so the shared library has no part in
        // them.
        Library_Class written;
        for (int n = 0; n < 3; ++n) {
            QByteArray r = bassRecord(10 + n, 6);
            written.AddItem(r, 6);
        }
        whole = written.file_Collect();
    }
    const QString autosave = NewRejModule::PREFER_FOLDER() + Library_Class::AutosaveName();
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    {
        QFile f(autosave);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file has 13 bytes in front of its records of 256 bytes. Cutting at 13 + 2 * 256 +
        // 100 = 625 leaves two whole records and 100 bytes of the third.
        f.write(whole.left(13 + 2 * 256 + 100));
    }
    TestEnvironment::dialogs().clear();
    // A new library starts from the autosave in the preferences folder. It takes the two whole
    // records and tells once that the rest was cut.
    librarian::newLibrary();
    EXPECT_EQ(lib().getCatSize(6), 2);
    EXPECT_EQ(messages().size(), 1);
    // This is the quit. Once it has run, the damaged file must exist under its second name, so
    // that LOAD can still be given it later.
    lib().PreSave_Lib();
    const QString kept = autosave + QStringLiteral(".unreadable");
    ASSERT_TRUE(QFile::exists(kept));

    // The next run: LOAD of the kept copy files its whole records again.
    lib().ClearAll();
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(kept);
    click(view->But_LibLoad);
    // A category keeps its records end to end, so the two loaded ones must equal the 512 bytes
    // that follow the first 13 of the file.
    EXPECT_EQ(lib().DATAS[6], whole.mid(13, 2 * 256));
    EXPECT_EQ(view->CatBox(6)->getNumOfItems(), QStringLiteral("(2)"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The program library file is cut short: the 2 whole programs before "
                                                     "the cut were loaded; the program the cut runs through, any after it "
                                                     "and the category names are lost.")});
}

TEST_F(LibrarianView, NoteKeysTypedInTheViewOrItsBankListPlay)
{
    // The casts give both pointers one type, which the list needs. The bank list is tried as well
    // because keys go to the widget with the focus, not to the view around it.
    for (QWidget* target : {static_cast<QWidget*>(view.get()), static_cast<QWidget*>(view->PrgGrid)}) {
        TestEnvironment::midi().clearSent();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(target, &down);
        EXPECT_TRUE(down.isAccepted());
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(target, &up);
        // A note on and a note off take three bytes each, which makes 6. The low half of the first
        // byte is the channel, so it is masked away: 90 to 9F are all note on.
        const QByteArray wire = sentBytes();
        ASSERT_GE(wire.size(), 6) << "a note on and its note off";
        EXPECT_EQ(quint8(wire[0]) & 0xF0, 0x90);
    }
    // Other keys are left to the platform.
    TestEnvironment::midi().clearSent();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(view.get(), &other);
    EXPECT_TRUE(sentBytes().isEmpty());
}

TEST_F(LibrarianView, ABoxMenuOffersWhatTheCategoryAndTheCopyBufferAllow)
{
    const QString name = lib().Cat_Label[12];
    const QString rename = QStringLiteral("Rename -") + name + QStringLiteral("- Category");
    pointer::press(*view->CatBox(12), QPoint(20, 5), Qt::RightButton);
    pointer::press(*view->CatBox(12), QPoint(180, 5), Qt::RightButton); // the count area opens none
    // A name differing only in case is still the default one.
    lib().Cat_Label[12] = name.toUpper();
    pointer::press(*view->CatBox(12), QPoint(20, 5), Qt::RightButton);
    // Each of these changes adds an entry to the third menu: the new name brings the reset, the
    // copied program brings Paste, and the record brings Clear.
    lib().Cat_Label[12] = QStringLiteral("Mine");
    lib().copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[0][1], true);
    QByteArray r = bassRecord(20, 12);
    lib().AddItem(r, 12);
    pointer::press(*view->CatBox(12), QPoint(20, 5), Qt::RightButton);
    // Four presses have been made but only three menus shown, since the press at x = 180 fell on
    // the count.
    ASSERT_EQ(recorded->shown.size(), 3);
    EXPECT_EQ(recorded->shown[0], QStringList({rename}));
    EXPECT_EQ(recorded->shown[1], QStringList({QStringLiteral("Rename -") + name.toUpper() + QStringLiteral("- Category")}));
    EXPECT_EQ(recorded->shown[2], QStringList({"Paste: SIM 0-001", "Clear Mine Category", "Rename -Mine- Category",
                                     "Reset Category Name to -" + name + "-"}));

    // Clear and reset act at once.
    menuPick(12, QStringLiteral("Clear Mine Category"));
    EXPECT_EQ(lib().getCatSize(12), 0);
    EXPECT_EQ(view->CatBox(12)->getNumOfItems(), QStringLiteral("-"));
    menuPick(12, QStringLiteral("Reset Category Name to -") + name + QStringLiteral("-"));
    EXPECT_EQ(lib().Cat_Label[12], name);

    // The first category: its name is not edited in place, but can be reset.
    menuPick(0, QStringLiteral("Rename -") + lib().Cat_Label[0] + QStringLiteral("- Category"));
    EXPECT_FALSE(view->CatText->isVisible());
    // RenameCategory does without the field in the view, so it can give category 0 another name.
    // Without that the menu would have no entry for resetting it.
    view->RenameCategory(QStringLiteral("Unsorted"), 0);
    // The hyphens are doubled because the default name, "- Not Assigned -", begins and ends with
    // one of its own.
    menuPick(0, QStringLiteral("Reset Category Name to -- Not Assigned --"));
    EXPECT_EQ(lib().Cat_Label[0], QStringLiteral("- Not Assigned -"));
}

TEST_F(LibrarianView, PastingOnABoxAddsCopiesAndTheBufferKeepsItsCategories)
{
    // One program: appended, and its category becomes current.
    const QByteArray bankBefore = Declaration_Module::ZUV_PROG[0][1]->GetData();
    lib().copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[0][1], true);
    const long long own = lib().COPY[0]->Cat();
    menuPick(9, QStringLiteral("Paste: SIM 0-001"));
    ASSERT_EQ(lib().getCatSize(9), 1);
    EXPECT_EQ(lib().get_Cat(9, 0), 9);
    EXPECT_EQ(lib().Current_Cat, 9);
    EXPECT_EQ(view->LibGrid->RowCount(), 1);
    EXPECT_EQ(lib().COPY[0]->Cat(), own) << "the buffer's program keeps its category";
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][1]->GetData(), bankBefore);

    // Three: appended in buffer order, the view stays; the same paste again adds again.
    lib().SetCurrentCategory(4);
    view->DISPLAY_CATS();
    // The buffer keeps the rows in the order given, not in list order. The menu names its first
    // and last program, hence "Bass 2 ... Bass 1".
    lib().copy_Add_ProgramsFromLib({2, 0, 1}, 4, true);
    for (int n = 0; n < 2; ++n)
        menuPick(11, QStringLiteral("Paste: Bass 2 ... Bass 1"));
    ASSERT_EQ(lib().getCatSize(11), 6);
    EXPECT_EQ(lib().get_Name(11, 0).trimmed(), QByteArray("Bass 2"));
    EXPECT_EQ(lib().get_Name(11, 2).trimmed(), QByteArray("Bass 1"));
    EXPECT_EQ(lib().get_Cat(11, 5), 11);
    // Category 4 stays on view here, while the paste of a single program above made its category
    // the current one.
    EXPECT_EQ(lib().Current_Cat, 4);
    for (const ProgramRef& p : lib().COPY)
        EXPECT_EQ(p->Cat(), 4);
    EXPECT_EQ(view->CatBox(11)->getNumOfItems(), QStringLiteral("(6)"));
}

TEST_F(LibrarianView, LibraryRowsDroppedOnAnotherBoxMoveThere)
{
    view->LibGrid->SetSelected(0, true);
    view->LibGrid->SetSelected(2, true);
    CatBox_Class* own = view->CatBox(4);
    // The signal is raised directly, with no drag under way. This tries what the view does with a
    // drop and leaves out the box's check for foreign text.
    emit own->DropObject(own, QStringLiteral("drag lib  prg"));
    EXPECT_EQ(lib().getCatSize(4), 3) << "on their own box nothing moves";
    CatBox_Class* target = view->CatBox(5);
    emit target->DropObject(target, QStringLiteral("drag lib  prg"));
    // Rows 0 and 2 have left, which leaves one. They arrive in list order, so "Bass 2" is the
    // second record of category 5.
    EXPECT_EQ(lib().getCatSize(4), 1);
    ASSERT_EQ(lib().getCatSize(5), 2);
    EXPECT_EQ(lib().get_Name(5, 1).trimmed(), QByteArray("Bass 2"));
    EXPECT_EQ(lib().get_Cat(5, 1), 5);
    EXPECT_EQ(view->CatBox(5)->getNumOfItems(), QStringLiteral("(2)"));
}

TEST_F(LibrarianView, SeveralBankProgramsAreFiledAfterTheSortingQuestion)
{
    // Programs 3 and 12 of bank A name categories 3 and 12; program 40 one outside the library.
    Declaration_Module::ZUV_PROG[0][40]->SetCat(99);
    // Yes files each program by its own byte, and 99, which is no category, goes to 0. No files
    // all three under 0, and Cancel files none.
    const struct {
        int answer;
        std::vector<std::pair<long long, long long>> filed; // category, records
    } cases[] = {
        {Dialogs::Yes, {{3, 1}, {12, 1}, {0, 1}}},
        {Dialogs::No, {{0, 3}}},
        {Dialogs::Cancel, {}},
    };
    for (const auto& c : cases) {
        librarian::newLibrary();
        // None of the answers files anything under category 6, so a view that moved along with the
        // records would be noticed below.
        lib().SetCurrentCategory(6);
        view->DISPLAY_CATS();
        view->PrgGrid->set_Selected({3, 12, 40});
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().answer(c.answer);
        click(view->but_ARROW_toLib);
        EXPECT_EQ(messages(), QStringList({"Sort programs into corresponding library categories?"}));
        long long total = 0;
        for (const auto& [category, count] : c.filed) {
            EXPECT_EQ(lib().getCatSize(category), count) << c.answer << " " << category;
            for (long long r = 0; r < count; ++r)
                EXPECT_EQ(lib().get_Cat(category, r), category);
            EXPECT_EQ(view->CatBox(category)->getNumOfItems(), QStringLiteral("(%1)").arg(count));
            total += count;
        }
        long long all = 0;
        // The sum over all 32 categories catches a record filed in one that the case does not
        // name.
        for (int k = 0; k < 32; ++k)
            all += lib().getCatSize(k);
        EXPECT_EQ(all, total) << c.answer;
        EXPECT_EQ(lib().Current_Cat, 6) << "the view stays";
        EXPECT_EQ(Declaration_Module::ZUV_PROG[0][40]->Cat(), 99) << "bank memory keeps its bytes";
    }
}

TEST_F(LibrarianView, ActivationEnablesTheListsAndMarksTheCurrentProgramWithoutSending)
{
    view->Event_Deactivate();
    EXPECT_FALSE(view->LibGrid->isEnabled());
    pointer::press(*view->CatBox(7), QPoint(20, 5)); // a disabled library takes no category choice
    EXPECT_EQ(lib().Current_Cat, 4);

    // The current program is changed without telling the list, so row 17 can be marked only if
    // activation looks it up.
    Program_Module::Cur_SPr = 17;
    // Bytes sent earlier are dropped, so that the check below sees only what activation sends.
    TestEnvironment::midi().clearSent();
    view->Event_Activate();
    EXPECT_TRUE(view->PrgGrid->isEnabled());
    EXPECT_TRUE(view->LibGrid->isEnabled());
    EXPECT_EQ(view->PrgGrid->ListIndex(), 17);
    EXPECT_TRUE(sentBytes().isEmpty());
    pointer::press(*view->CatBox(7), QPoint(20, 5));
    EXPECT_EQ(lib().Current_Cat, 7);
}

TEST_F(LibrarianView, ADoubleClickOnALibraryRowRenamesItsRecordAndTheRowShowsTheNewName)
{
    long long ticks = 1000;
    // The clock moves only when the test adds to ticks, so the time between clicks does not depend
    // on the speed of the machine. Sixty ticks make a second.
    Platform::setTicksSource([&] { return ticks; });
    App::DB_X = App::DB_Y = -100;
    ListBox_ProgLib_Class& list = *view->LibGrid;
    ASSERT_EQ(list.RowCount(), 3);
    const int h = int(list.DefaultRowHeight());
    // Row 1 runs from h to 2h - 1, so its middle is at h + h / 2.
    const QPoint row1(100, h + h / 2);
    // Two clicks half a second apart are two clicks.
    pointer::click(list, row1);
    ticks += 30;
    // The event calls itself a double click, but the list goes by the ticks: 30 after the first
    // click are too many, and no dialog opens.
    pointer::send(list, QEvent::MouseButtonDblClick, row1, Qt::LeftButton, Qt::LeftButton);
    pointer::release(list, row1);
    EXPECT_FALSE(renwin::exists());

    // The window system's double click, a third of a second after the press.
    ticks += 100;
    pointer::click(list, row1);
    // 20 ticks are near enough for a double click, where 30 were not.
    ticks += 20;
    pointer::send(list, QEvent::MouseButtonDblClick, row1, Qt::LeftButton, Qt::LeftButton);
    pointer::release(list, row1);
    ASSERT_TRUE(renwin::exists());
    renwin& dialog = renwin::instance();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Typex, QStringLiteral("LL"));
    // For a library record BankX holds the category and ProgX the row within it, both counted from
    // 0.
    EXPECT_EQ(dialog.BankX, 4);
    EXPECT_EQ(dialog.ProgX, 1);
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Bass 1"));

    dialog.EText->setText(QStringLiteral("Warm Pad"));
    dialog.PushButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(renwin::exists());
    EXPECT_EQ(lib().get_Name(4, 1), QByteArray("Warm Pad").leftJustified(16, ' '));
    EXPECT_EQ(lib().get_Name(4, 0), QByteArray("Bass 0").leftJustified(16, ' '));
    // The row is drawn from the renamed record.
    const int w = list.ColumnWidth(0);
    // The pixels of a new image are undefined until painted, so the comparison relies on ROW_BOX
    // covering the whole row of w by h.
    QImage expected(w, h, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter has a block of its own because it must have finished before the image is
        // compared.
        QPainter g(&expected);
        LibraryRows::ROW_BOX(lib(), h, true, 4, 1, g, w, h);
        // While Auto Audition is off, the list draws an arrow on top of the row, so the expected
        // picture needs one too.
        if (!list.isAUTO())
            g.drawImage(ListBox_ProgLib_Class::ArrowAt(h, list.width()), SendPh_up());
    }
    // Row 1 is cut out of the list's picture at y = h. Both images need the same format, since
    // QImage treats images of different formats as unequal.
    const QImage shown = list.grab().toImage().copy(0, h, w, h).convertToFormat(expected.format());
    EXPECT_EQ(shown, expected);
    // The clock function refers to the local ticks, so it is taken out before that variable is
    // gone.
    Platform::setTicksSource({});
}

// The library's notice reaches the view whoever changed the library: the list
// and the caption follow at once, and the boxes, however many changes one
// pass of the event loop brings, repaint once, with the counts of the last.
TEST_F(LibrarianView, ChangesMadeWithoutTheViewShowAtOnceAndTheBoxesRepaintOncePerPass)
{
    // Watches the box from outside and counts its paint events. Returning false lets every event
    // go on to the box, which then paints as usual.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Qt forgets a filter object when it is destroyed, so the counter may go at the end of the
    // test while the box lives on until TearDown.
    view->CatBox(4)->installEventFilter(&counter);
    LibraryOperations::fun_DeleteSelected(4, {0});
    LibraryOperations::fun_Add_ProgramsToCat({Declaration_Module::ZUV_PROG[0][1], Declaration_Module::ZUV_PROG[0][2]}, 4);
    LibraryOperations::SelectCategory(4);
    // Three records, less the one deleted and plus the two added, make 4. The list shows this
    // before the event loop has run.
    EXPECT_EQ(view->LibGrid->RowCount(), 4);
    EXPECT_EQ(view->CurCLab->text(), lib().Cat_Label[4]);
    // The three changes have only asked for a repaint. The event loop brings the requests together
    // into the single paint counted below.
    EXPECT_EQ(counter.paints, 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(view->CatBox(4)->getNumOfItems(), QStringLiteral("(4)"));

    LibraryOperations::ClearCategory(4);
    EXPECT_EQ(view->LibGrid->RowCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
    EXPECT_EQ(view->CatBox(4)->getNumOfItems(), QStringLiteral("-"));
}
