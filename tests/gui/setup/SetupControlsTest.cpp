// The MIDI setup window's controls, each on a host of its own: the push
// button, the channel box and its menu, the LED check box and the port lists.

#include "gui/controls/Probe.h"

#include "core/app/BundleItems.h"
#include "core/midi/MIDI_Module.h"
#include "setup/MChannelClass.h"
#include "setup/MSButton.h"
#include "setup/MidiListClass.h"
#include "setup/msCheckClass.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Takes the amount off each colour channel and stops at 0, so dark pixels do not wrap round to
// bright ones. The result is opaque, like the pixels of a screen shot.
QRgb darker(QRgb p, int amount)
{
    return qRgb(std::max(0, qRed(p) - amount), std::max(0, qGreen(p) - amount), std::max(0, qBlue(p) - amount));
}

void setInputs(const QStringList& names)
{
    // Port names count from 1: slot 0 holds an empty string, and the count leaves it out.
    MIDI_Module::MIDIPORT_IN_NAME = QStringList{QString()} + names;
    MIDI_Module::MIDIPORT_IN_COUNT = names.size();
}

// The colour is one of the small LCD picture's on that line.
bool fromLcd(QRgb colour, int y)
{
    // The alpha bits are forced on because the colour comes from an opaque shot. Any of the first
    // 240 pixels of the line will do, so a caller need not know how the picture is laid across a
    // row.
    const QImage picture = ZuLCD_sm();
    for (int x = 0; x < 240; ++x)
        if ((picture.pixel(x, y) | 0xFF000000u) == colour)
            return true;
    return false;
}

} // namespace

TEST(MSButton, DrawsItsTwoPicturesWithTheCaptionAndDarkensWhileHeld)
{
    QWidget host;
    MSButton b(&host);
    b.setGeometry(0, 0, 198, 16);
    b.Style = 16;
    b.ForeColor = Qt::red; // the design's colour and offset give way at opening
    b.topOffset = 5;
    // Polishing is what makes the control open. Colour and offset are set before it on purpose, to
    // show that opening replaces them with black and 0.
    b.ensurePolished();
    EXPECT_EQ(b.ForeColor, QColor(0, 0, 0));
    EXPECT_EQ(b.topOffset, 0);
    b.SetCaption(QStringLiteral("MIDI PORTS"));

    QImage shot = probe::shot(b);
    EXPECT_EQ(probe::at(shot, 5, 8), msButtSlvL().pixel(5, 8) | 0xFF000000u);
    // The right-hand picture begins at x = 188, ten pixels before the button's right edge, so its
    // column 4 appears at 192.
    EXPECT_EQ(probe::at(shot, 188 + 4, 8), msButtSlvR().pixel(4, 8) | 0xFF000000u);
    EXPECT_GT(probe::count(shot, QRect(60, 1, 78, 13), 0xFF000000, probe::SMALL_TEXT), 0) << "the caption";
    // The caption has no letters that reach below the line, so black in rows 13 to 15 would mean
    // it was drawn too low.
    EXPECT_EQ(probe::count(shot, QRect(0, 13, 198, 3), 0xFF000000, 16), 0) << "baseline at 12";

    QSignalSpy changed(&b, &MSButton::Changed);
    probe::press(b, QPoint(5, 5));
    EXPECT_TRUE(b.Down);
    shot = probe::shot(b);
    // While the button is held, each colour channel of the picture is 30 lower.
    EXPECT_EQ(probe::at(shot, 5, 8), darker(msButtSlvL().pixel(5, 8), 30));
    probe::release(b, QPoint(5, 5));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(b.Down);
    EXPECT_EQ(probe::at(probe::shot(b), 5, 8), msButtSlvL().pixel(5, 8) | 0xFF000000u);

    // The left edge is outside; the right and the top and bottom edges inside.
    probe::click(b, QPoint(0, 8));
    EXPECT_EQ(changed.size(), 1);
    // 198 and 16 lie one past the last column and row, yet they still count as hits, as does y =
    // 0. The three clicks take the count from 1 to 4.
    for (const QPoint p : {QPoint(198, 8), QPoint(50, 0), QPoint(50, 16)})
        probe::click(b, p);
    EXPECT_EQ(changed.size(), 4);
    // A release well below the button gives up the press: nothing is raised, but Down must still
    // be cleared or the button would stay dark.
    probe::press(b, QPoint(50, 8));
    probe::release(b, QPoint(50, 40));
    EXPECT_EQ(changed.size(), 4);
    EXPECT_FALSE(b.Down);
}

TEST(MSButton, AnyStyleButSixteenAndEighteenPaintsNothing)
{
    QWidget host;
    // Only 18 draws its picture here. For 0 and 17 a row through the middle is sampled every seven
    // pixels, and the caption set above must not appear either.
    for (const long long style : {0, 17, 18}) {
        MSButton b(&host);
        b.setGeometry(0, 0, 198, 18);
        b.Style = style;
        b.SetCaption(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"));
        const QImage shot = probe::shot(b);
        if (style == 18)
            EXPECT_EQ(probe::at(shot, 5, 2), msButtSlvL18().pixel(5, 2) | 0xFF000000u);
        else
            for (int x = 0; x < 198; x += 7)
                EXPECT_TRUE(probe::untouched(shot, x, 9)) << style << " at " << x;
    }
}

TEST(MSButton, ColoursSetWhenItOpensStay)
{
    QWidget host;
    MSButton b(&host);
    // The handler has to be connected before ensurePolished(), which raises OpenMe. What it sets
    // outlasts the black and the 0 that opening would otherwise leave.
    QObject::connect(&b, &MSButton::OpenMe, [](MSButton* button) {
        button->ForeColor = QColor(0x20, 0x40, 0xFF);
        button->topOffset = 3;
    });
    b.ensurePolished();
    EXPECT_EQ(b.ForeColor, QColor(0x20, 0x40, 0xFF));
    EXPECT_EQ(b.topOffset, 3);
}

TEST(MChannelClass, ShowsTheChannelInAFramedBoxWithItsArrow)
{
    QWidget host;
    MChannelClass box(&host);
    box.setGeometry(0, 0, 100, 16);
    QSize designed;
    // Records the size at the moment OpenMe is raised: a handler still sees the 100 x 16 it was
    // given, and only afterwards does the box take its own 110 x 18.
    QObject::connect(&box, &MChannelClass::OpenMe, [&](MChannelClass* c) { designed = c->size(); });
    box.ensurePolished();
    EXPECT_EQ(designed, QSize(100, 16));
    EXPECT_EQ(box.size(), QSize(110, 18));

    struct Case {
        long long channel;
        const char* text;
    };
    // 17 and -1 show that the number is put into the text without a range check; only 0 has
    // wording of its own.
    for (const Case c : {Case{0, "All Channels"}, Case{1, "Channel 1"}, Case{16, "Channel 16"},
                         Case{17, "Channel 17"}, Case{-1, "Channel -1"}}) {
        box.SetChannel(c.channel);
        EXPECT_EQ(box.Cap, QLatin1String(c.text));
    }
    box.SetChannel(5);
    const QImage shot = probe::shot(box);
    EXPECT_EQ(probe::at(shot, 0, 0), 0xFFB6B6B6u);
    // The far corner is at 109, 17 because the box has grown to 110 x 18.
    EXPECT_EQ(probe::at(shot, 109, 17), 0xFFB6B6B6u);
    EXPECT_EQ(probe::at(shot, 90, 4), 0xFF000000u);
    EXPECT_GT(probe::count(shot, QRect(5, 2, 60, 14), 0xFFFFFFFF), 0);
    // The arrow points down and loses one pixel on each side per row: columns 96 to 104 in row 7,
    // 98 to 102 in row 9, and the tip at 100 in row 11. The second list takes points just outside
    // it, which must stay black.
    for (const QPoint p : {QPoint(96, 7), QPoint(104, 7), QPoint(98, 9), QPoint(100, 11)})
        EXPECT_EQ(probe::at(shot, p.x(), p.y()), 0xFFC0C0C0u) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(95, 7), QPoint(105, 7), QPoint(99, 11), QPoint(100, 12)})
        EXPECT_EQ(probe::at(shot, p.x(), p.y()), 0xFF000000u) << p.x() << "," << p.y();
}

TEST(MChannelClass, AChoiceFromItsMenuRaisesChangedBeforeTheTextShowsIt)
{
    QWidget host;
    MChannelClass box(&host);
    box.ensurePolished();
    box.SetChannel(3);
    QStringList items;
    QList<long long> tags;
    // Notes the menu's entries and then passes the call on to the scripted popups, so the choice
    // set by choose() still works.
    PopupMenus::setHandler([&](const PopupMenus::Menu& menu, const QPoint& at) {
        items.clear();
        tags.clear();
        for (const auto& e : menu.entries()) {
            items << e.text;
            tags << e.tag;
        }
        return TestEnvironment::popups().show(menu, at);
    });
    QList<long long> chosen;
    QStringList shownDuring;
    // Reads the caption from inside the signal, which is how the test sees that the old text is
    // still shown while a receiver handles the new channel.
    QObject::connect(&box, &MChannelClass::Changed, [&](long long n) {
        chosen << n;
        shownDuring << box.Cap;
    });

    TestEnvironment::popups().choose({QStringLiteral("Channel 10")});
    probe::click(box, QPoint(20, 9));
    ASSERT_EQ(items.size(), 17);
    EXPECT_EQ(items.first(), QStringLiteral("All Channels"));
    EXPECT_EQ(tags.first(), 100);
    EXPECT_EQ(items.last(), QStringLiteral("Channel 16"));
    // A tag is 100 plus the channel, so 116 stands for channel 16 and 100 for all channels.
    EXPECT_EQ(tags.last(), 116);
    EXPECT_EQ(chosen, QList<long long>{10});
    EXPECT_EQ(shownDuring, QStringList{QStringLiteral("Channel 3")});
    EXPECT_EQ(box.Cap, QStringLiteral("Channel 10"));

    // Choosing the channel that is already set raises Changed again; repeats are not filtered out.
    TestEnvironment::popups().choose({QStringLiteral("Channel 10")});
    probe::click(box, QPoint(20, 9));
    TestEnvironment::popups().choose({QStringLiteral("All Channels")});
    probe::click(box, QPoint(20, 9));
    EXPECT_EQ(chosen, (QList<long long>{10, 10, 0}));
    EXPECT_EQ(box.Cap, QStringLiteral("All Channels"));

    // A menu closed without a choice raises nothing and leaves the text alone.
    TestEnvironment::popups().dismiss();
    probe::click(box, QPoint(20, 9));
    EXPECT_EQ(chosen.size(), 3);
    EXPECT_EQ(box.Cap, QStringLiteral("All Channels"));
    // The handler above holds references to items and tags, which end with this test, so it is
    // replaced by one that captures nothing before they go.
    PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) {
        return TestEnvironment::popups().show(menu, at);
    });
}

TEST(msCheckClass, OpensAtTwentySquareWithItsLedCentredAndFlipsAtEachPress)
{
    QWidget host;
    msCheckClass box(&host);
    box.setGeometry(0, 0, 22, 16);
    box.ensurePolished();
    EXPECT_EQ(box.size(), QSize(20, 20));
    // The LED is centred by halving the space left over in the 20-pixel square, and the control
    // starts with the unlit picture.
    const int left = (20 - msLED_Ch1().width()) / 2;
    const int top = (20 - msLED_Ch1().height()) / 2;
    EXPECT_TRUE(probe::drawnAt(probe::shot(box), msLED_Ch0(), left, top));

    QList<bool> seen;
    // Records the value at the time of the signal, showing that it has already flipped when
    // Clicked is raised.
    QObject::connect(&box, &msCheckClass::Clicked, [&] { seen << box.mValue; });
    probe::press(box, QPoint(10, 10));
    // The lit picture appears on the press, before the button is released.
    EXPECT_TRUE(probe::drawnAt(probe::shot(box), msLED_Ch1(), left, top));
    probe::release(box, QPoint(10, 10));
    probe::click(box, QPoint(10, 10));
    EXPECT_EQ(seen, (QList<bool>{true, false}));

    // Setting the value from code changes the picture but does not raise Clicked.
    box.SetValue(true);
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(probe::drawnAt(probe::shot(box), msLED_Ch1(), left, top));
}

class PortListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host owns the list and deletes it as its parent, so there is no TearDown.
        list = new MidiListClass(&host);
        list->SetScrollBarVertical(false);
        list->setGeometry(0, 0, 300, 132);
        // Row height, column count and widths are given values that opening is expected to
        // replace, so the first test can tell the control's own settings from these.
        list->SetDefaultRowHeight(20);
        list->SetColumnCount(2);
        list->SetColumnWidths(QStringLiteral("20,300"));
        list->ensurePolished();
    }

    QWidget host;
    MidiListClass* list = nullptr;
};

TEST_F(PortListTest, OpensWithOneColumnAcrossRowsOf22)
{
    EXPECT_EQ(list->DefaultRowHeight(), 22);
    EXPECT_EQ(list->ColumnCount(), 1);
    EXPECT_EQ(list->ColumnWidth(0), 300);
}

TEST_F(PortListTest, WithoutInputsTheListIsEmptyAndBlack)
{
    setInputs({});
    list->Set_Ports_In();
    EXPECT_EQ(list->RowCount(), 0);
    // The area is six rows of 22 high, and all of it must be black when there is no port.
    EXPECT_TRUE(probe::filled(probe::shot(*list), QRect(0, 0, 300, 132), 0xFF000000));
}

TEST_F(PortListTest, RowsShowNumberedPortsOnTheLcdAndTheSelectedOneInDarkRed)
{
    setInputs({QStringLiteral("Zuvov Port 1"), QStringLiteral("USB MIDI"), QStringLiteral("Through")});
    list->Set_Ports_In();
    ASSERT_EQ(list->RowCount(), 3);
    // PortName counts from 0 like the rows, so the second port is at 1 although it sits in slot 2
    // of the module's list.
    EXPECT_EQ(list->PortName[1], QStringLiteral("USB MIDI"));
    // The cells hold no text of their own, yet the checks below find number and name in the
    // picture: the rows are painted from PortName.
    EXPECT_TRUE(list->CellText(1, 0).isEmpty());

    QImage shot = probe::shot(*list);
    for (int row = 0; row < 3; ++row) {
        const QRect r(0, row * 22, 300, 22);
        EXPECT_TRUE(fromLcd(probe::at(shot, 290, row * 22 + 5), 5)) << row;
        EXPECT_GT(probe::count(shot, QRect(4, r.y(), 20, 22), MidiListClass::NUMBER, probe::SMALL_TEXT), 0) << row;
        EXPECT_GT(probe::count(shot, QRect(30, r.y(), 200, 22), MidiListClass::NAME), 0) << row;
        EXPECT_EQ(probe::at(shot, 150, row * 22 + 21), MidiListClass::SEPARATOR) << row;
    }
    // Three rows take 66 pixels; the other half of the list stays black.
    EXPECT_TRUE(probe::filled(shot, QRect(0, 66, 300, 66), 0xFF000000));

    list->SetListIndex(1);
    shot = probe::shot(*list);
    EXPECT_EQ(probe::at(shot, 290, 22 + 5), MidiListClass::SELECTED);
    EXPECT_GT(probe::count(shot, QRect(4, 22, 20, 22), MidiListClass::NUMBER_SELECTED, probe::SMALL_TEXT), 0);
    EXPECT_GT(probe::count(shot, QRect(30, 22, 200, 22), MidiListClass::NAME_SELECTED), 0);
    EXPECT_EQ(probe::count(shot, QRect(30, 22, 200, 22), MidiListClass::NAME), 0);
    // 43 is the last line of the second row, 22 + 21. The separator keeps its colour under the
    // selection.
    EXPECT_EQ(probe::at(shot, 150, 43), MidiListClass::SEPARATOR);

    // An index of -1 takes the selection away, and the LCD background comes back.
    list->SetListIndex(-1);
    EXPECT_TRUE(fromLcd(probe::at(probe::shot(*list), 290, 22 + 5), 5));
}

TEST_F(PortListTest, RefillingBuildsTheWholeListBeforeAnythingElseRuns)
{
    setInputs({QStringLiteral("a"), QStringLiteral("b")});
    list->Set_Ports_In();
    // A row is selected first, so the test can see that refilling drops the selection.
    list->SetListIndex(1);
    MIDI_Module::MIDIPORT_OUT_NAME = {QString(), QStringLiteral("out 1"), QStringLiteral("out 2"),
                                      QStringLiteral("out 3")};
    MIDI_Module::MIDIPORT_OUT_COUNT = 3;
    long long rowsWhenTimerRan = -1;
    // A timer of 0 ms fires as soon as events are processed. If filling the list let the event
    // loop run, it would fire in the middle and note a half-built row count; the -1 shows it has
    // not run at all.
    QTimer::singleShot(0, list, [&] { rowsWhenTimerRan = list->RowCount(); });
    list->Set_Ports_Out();
    EXPECT_EQ(rowsWhenTimerRan, -1) << "nothing ran while the list was filled";
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->PortName[2], QStringLiteral("out 3"));
    // Now the timer may run, and it finds all three rows in place.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowsWhenTimerRan, 3);
}

TEST_F(PortListTest, ACountBeyondTheNamesAddsOnlyTheNamedPorts)
{
    MIDI_Module::MIDIPORT_IN_NAME = {QString(), QStringLiteral("only")};
    // The count claims far more ports than there are names. Filling must stop at the end of the
    // names rather than read past them.
    MIDI_Module::MIDIPORT_IN_COUNT = 500;
    list->Set_Ports_In();
    EXPECT_EQ(list->RowCount(), 1);
}
