// The add-to-library window: a copy of the program, its name and category
// shown, the category pop-up, and what OK and Cancel file.

#include "support/LibrarianFixture.h"

#include "../controls/Probe.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "library/AddToWin.h"
#include "support/ScriptedPopups.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// Drives the add-to-library window through its fields, labels and buttons, then reads the library
// to see what was filed. SetUp gives each test a new library and a program in category 24. A test
// opens the window with AddToLib, changes the name or the category, presses a button and counts
// the records. The window is a single instance that a test may leave open, so TearDown closes it
// and runs its pending deletion before the base fixture goes.
class AddTo : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        TestEnvironment::popups().clear();
        // The tests expect exact record counts, such as 1 in category 24, so the library must
        // start without records.
        librarian::newLibrary();
        // The two leading blanks tell showing from storing: the window shows "Bass 1", while the
        // program keeps the blanks and is padded to 16 bytes.
        program = build::Block::filled(0x11).name("  Bass 1").category(24).program();
    }

    void TearDown() override
    {
        if (AddToWin::exists())
            AddToWin::instance().close();
        // Closing leaves the deletion as a posted event, and no event loop runs here to deliver
        // it, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibrarianFixture::TearDown();
    }

    static void pressOn(QWidget* w) { pointer::press(*w, QPoint(5, 5)); }

    MH_Program program;
};

} // namespace

TEST_F(AddTo, ItShowsACopyOfTheProgramsTrimmedNameAndCategoryCentred)
{
    AddToWin& w = AddToWin::instance();
    w.AddToLib(program);
    EXPECT_EQ(w.size(), QSize(291, 110));
    EXPECT_EQ(w.EText->text(), QStringLiteral("Bass 1"));
    EXPECT_EQ(w.categX, 24);
    EXPECT_EQ(w.Categ->text(), lib().Cat_Label[24]);
    EXPECT_EQ(w.SText->text(), QStringLiteral("Add To Librarian:"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred in the free area of the screen, rounded down: in an area 1920 wide the left edge is
    // (1920 - 291) / 2 = 814.
    EXPECT_EQ(w.pos(), area.topLeft() + QPoint((area.width() - 291) / 2, (area.height() - 110) / 2));

    program.SetName("Changed");
    w.PushButton2_Action();
    ASSERT_EQ(lib().getCatSize(24), 1);
    EXPECT_EQ(lib().get_Name(24, 0), QByteArray("Bass 1          ")) << "the name as shown, not as changed since";
}

TEST_F(AddTo, ThePopUpListsTheNamedCategoriesAndPicksOne)
{
    // A category without a name is left out of the pop-up, so clearing 30 and 31 leaves the 30
    // entries 0 to 29.
    lib().Cat_Label[30].clear();
    lib().Cat_Label[31].clear();
    QStringList offered;
    // Notes the texts on offer, then hands the menu on to the scripted pop-ups, which make the
    // choice.
    PopupMenus::Handler scripted = [&](const PopupMenus::Menu& menu, const QPoint& at) {
        offered.clear();
        for (const auto& e : menu.entries())
            offered << e.text;
        return TestEnvironment::popups().show(menu, at);
    };
    PopupMenus::setHandler(scripted);
    AddToWin& w = AddToWin::instance();
    w.AddToLib(program);
    // The choice is queued before the press because the menu opens and is answered during the
    // press itself.
    TestEnvironment::popups().choose({lib().Cat_Label[5]});
    pressOn(w.Categ1);
    EXPECT_EQ(offered.size(), 30);
    EXPECT_EQ(offered.front(), lib().Cat_Label[0]);
    EXPECT_EQ(offered.back(), lib().Cat_Label[29]);
    EXPECT_EQ(w.categX, 5);
    EXPECT_EQ(w.Categ->text(), lib().Cat_Label[5]);

    TestEnvironment::popups().dismiss();
    pressOn(w.Categ);
    EXPECT_EQ(w.categX, 5) << "closed without a choice";
    // The handler above refers to locals of this test, so it must be replaced before they go out
    // of scope.
    PopupMenus::setHandler(
        [](const PopupMenus::Menu& menu, const QPoint& at) { return TestEnvironment::popups().show(menu, at); });
}

TEST_F(AddTo, OkFilesTheTypedNameUnderTheChosenCategoryAndCancelFilesNothing)
{
    struct Case {
        QString typed;
        long long category;
        QByteArray stored;
    };
    // Names are stored as 16 Latin-1 bytes, padded or cut: "Café" is 4 bytes and 12 blanks. An
    // empty field keeps the program's own name, leading blanks included.
    const Case cases[] = {
        {QStringLiteral("Warm Pad"), 7, "Warm Pad        "},
        {QString(), 24, "  Bass 1        "},
        {QStringLiteral("A name longer than sixteen"), 31, "A name longer th"},
        {QStringLiteral("Caf\u00e9"), 3, "Caf\xe9            "},
    };
    for (const Case& c : cases) {
        AddToWin::instance().AddToLib(program);
        // OK deletes the window, so the reference has to be taken anew in each round.
        AddToWin& w = AddToWin::instance();
        w.EText->setText(c.typed);
        w.categX = c.category;
        // Records are appended, so the count before the click is also the index of the new record.
        const long long before = lib().getCatSize(c.category);
        w.PushButton2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(AddToWin::exists()) << "OK closes";
        ASSERT_EQ(lib().getCatSize(c.category), before + 1) << c.typed.toStdString();
        EXPECT_EQ(lib().get_Name(c.category, before), c.stored);
        EXPECT_EQ(lib().get_Cat(c.category, before), c.category);
        EXPECT_EQ(lib().Current_Cat, c.category);
    }
    EXPECT_EQ(program.Name(), QByteArray("  Bass 1        ")) << "the program handed in is untouched";
    EXPECT_EQ(program.Cat(), 24);

    AddToWin::instance().AddToLib(program);
    AddToWin::instance().PushButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(AddToWin::exists());
    // The loop filed one record each in categories 7, 24, 31 and 3, which makes 4; a fifth would
    // come from Cancel.
    long long total = 0;
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
        total += lib().getCatSize(c);
    EXPECT_EQ(total, 4) << "Cancel files nothing";
}

TEST_F(AddTo, TheCategoryIsDarkBlueOnALightWindowAndTheTextColourOnADarkOne)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette light = QApplication::palette();
    AddToWin::instance().AddToLib(program);
    EXPECT_EQ(AddToWin::instance().Categ->palette().color(QPalette::WindowText), QColor(0x000040));
    AddToWin::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    AddToWin::instance().AddToLib(program);
    EXPECT_EQ(AddToWin::instance().Categ->palette().color(QPalette::WindowText), QColor(230, 230, 230));
    QApplication::setPalette(light);
}

// Each control drawn in its place: the heading, the white name field, the
// two category labels with the name in dark blue, and the two buttons side by
// side. ZV_SHOTS names a folder to keep the picture in, for a person to look at.
TEST_F(AddTo, RendersEachControlInItsPlace)
{
    QTemporaryDir scratch;
    // Without ZV_SHOTS the picture goes to the temporary folder, which is removed together with
    // scratch.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    AddToWin::instance().AddToLib(program);
    const QImage shot = AddToWin::instance().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(291, 110));
    const QRgb ground = shot.pixel(2, 2);
    // Pixels of the area that are not the window's ground.
    const auto ink = [&](const QRect& area) { return int(area.width() * area.height()) - probe::count(shot, area, ground); };

    EXPECT_GT(ink(QRect(42, 8, 209, 20)), 0) << "\"Add To Librarian:\"";
    // The strips that must be empty catch a control that is shifted or too wide, which the checks
    // for some ink would let pass.
    EXPECT_EQ(ink(QRect(0, 8, 40, 20)), 0) << "nothing left of the heading";
    EXPECT_EQ(probe::at(shot, 240, 40), 0xFFFFFFFFu) << "the name field's white ground, right of the name";
    EXPECT_GT(probe::count(shot, QRect(44, 31, 60, 19), 0x000000, 96), 0) << "the name's dark ink";
    EXPECT_GT(ink(QRect(40, 55, 111, 20)), 0) << "\"Program Category:\"";
    EXPECT_GT(probe::count(shot, QRect(163, 55, 108, 20), 0x000040, probe::SMALL_TEXT), 0) << "the category in dark blue";
    EXPECT_GT(ink(QRect(71, 83, 69, 22)), 0) << "Cancel";
    EXPECT_GT(ink(QRect(152, 83, 69, 22)), 0) << "OK";
    EXPECT_EQ(ink(QRect(142, 83, 8, 22)), 0) << "the gap between the buttons";
    EXPECT_EQ(ink(QRect(0, 83, 69, 22)), 0) << "nothing left of Cancel";
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/addtowin.png")));
}
