// The library list: its rows drawn from the records in three layouts, the
// send arrow and its click zone, auditioning, filling and sizing.

#include "support/LibrarianFixture.h"

#include "../controls/Probe.h"

#include "core/app/BundleItems.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/library/LibraryRows.h"
#include "library/ListBox_ProgLib_Class.h"

#include <QDir>
#include <QTemporaryDir>
#include <QSignalSpy>

namespace {

// The row colours (RRGGBB) a musician sees.
constexpr QRgb NUMBER = 0xECB613;
// A selected row draws its number in this shade instead of NUMBER, so a probe for the wrong state
// finds no matching pixels. The values hold no alpha; comparisons with whole pixels add 0xFF000000
// first.
constexpr QRgb NUMBER_SELECTED = 0xF0C646;
constexpr QRgb NAME = 0xF4F4F4;
constexpr QRgb NAME_SELECTED = 0xFFFFFE;
constexpr QRgb CATEGORY = 0x8BB5E2;
constexpr QRgb ARP = 0xE18324;
constexpr QRgb TEMPO = 0x51C7FF;
constexpr QRgb TEMPO_SELECTED = 0xC4ECFF;
constexpr QRgb BOTTOM_LINE = 0x8F8F8F;

// A record named like "Bass 3", filed under `category` in byte 117.
QByteArray record(int n, int category, int arp = 0, int tempo = 120)
{
    // Bytes 95 and 97 are read as tempo and arp under the Desktop model, 101 and 103 under the
    // Keyboard model. The two pairs differ on purpose, so a read from the wrong pair gives a wrong
    // answer: record(0, 4) holds 120 and 0 in one pair, 60 and 1 in the other.
    return build::Block::filled(0)
        .name(QStringLiteral("Bass %1").arg(n).toLatin1())
        .category(category)
        .set(97, arp)
        .set(95, tempo)
        .set(103, arp ? 0 : 1) // the Keyboard's bytes say the opposite
        .set(101, tempo / 2);
}

// Holds a library with three records in category 4 and a real list widget showing them. Tests
// either paint one row straight into an image with row(), or click and grab the list itself and
// count the dumps that were sent.
class LibraryList : public LibrarianFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then a new library, then its records; the list is filled
        // last because fun_DisplayCat shows what the category holds at that moment.
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        for (int n = 0; n < 3; ++n) {
            // Record 1 alone gets an arp value, 2. Under the Keyboard bytes the answer turns
            // round: records 0 and 2 then have arp and record 1 has none.
            QByteArray r = record(n, 4, n == 1 ? 2 : 0);
            lib().AddItem(r, 4);
        }
        list.setParent(&view);
        list.setGeometry(0, 46, 326, 600);
        // The callback reads autoOn each time it is called, so a test switches Auto Audition by
        // setting the flag, without binding again.
        list.isAUTO = [this] { return autoOn; };
        list.getParentHeight = [] { return 600; };
        list.ensurePolished();
        list.fun_DisplayCat(4);
    }

    // Edit-buffer dumps sent so far.
    static int editDumps() { return int(sentBytes().count(hex("F0 01 25 03"))); }

    QImage row(long long height, bool selected, int w = 326)
    {
        // A new QImage holds undefined pixels, so it is filled before painting; otherwise the
        // colour counts could pick up leftovers.
        QImage image(w, int(height), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter g(&image);
        // The arguments 4, 1 are the category and the item: record 1, the one with arp set, which
        // lets the expanded layout show its ARP mark.
        LibraryRows::ROW_BOX(lib(), height, selected, 4, 1, g, w, int(height));
        return image;
    }

    QPoint arrowClick(long long row, QPointF inRow)
    {
        // Turns a point inside a row into a point in the list, with the list scrolled to its top.
        // With rows of 48, row 2 and (250, 12) give (250, 2 * 48 + 12) = (250, 108).
        return QPoint(int(inRow.x()), int(row * list.DefaultRowHeight() + inRow.y()));
    }

    bool autoOn = true;
    QWidget view;
    // Declared after view so that it is destroyed first and leaves its parent. In the other order
    // view would delete its child list, which is a member and was not created with new.
    ListBox_ProgLib_Class list;
};

} // namespace

// The row height chooses the layout: 48 shows number, name, category, ARP and tempo, 32 drops ARP
// and tempo, and 20 keeps just number and name. Fields that a layout leaves out are checked to be
// absent too.
TEST_F(LibraryList, EachLayoutDrawsItsFieldsInItsColours)
{
    struct Case {
        long long height;
        bool selected;
        QRgb background; // unselected: the row's picture
        bool category, arp;
    };
    const Case cases[] = {
        {48, false, 0, true, true},     {48, true, 0x0078D7, true, true},  {32, false, 0, true, false},
        {32, true, 0x0078D7, true, false}, {20, false, 0, false, false}, {20, true, 0x000000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.selected ? " selected" : ""));
        const QImage shot = row(c.height, c.selected);
        const QImage strip = c.height == 20 ? ZuLCD_sm() : ZuLCD_2();
        // A selected row has a flat background, black at height 20 and 0x0078D7 otherwise. An
        // unselected one shows the strip picture, so its pixel is compared with the same pixel of
        // that picture.
        if (c.selected)
            EXPECT_EQ(probe::at(shot, 300, 3), c.background | 0xFF000000u);
        else
            EXPECT_EQ(probe::at(shot, 0, 3), strip.pixel(0, 3) | 0xFF000000u);
        // The text line sits at 13 in rows of 20 and at 15 in the others. The areas start 12
        // pixels above it and are 14 high, so they cover y 1 to 14 or y 3 to 16.
        const int line = c.height == 20 ? 13 : 15;
        const QRect numberArea(0, line - 12, 60, 14);
        const QRect nameArea(60, line - 12, 200, 14);
        EXPECT_GT(probe::count(shot, numberArea, c.selected ? NUMBER_SELECTED : NUMBER,
                               probe::SMALL_TEXT), 0);
        EXPECT_GT(probe::count(shot, nameArea, c.selected ? NAME_SELECTED : NAME), 0);
        // The category stands at the lower left in the expanded layout and from x 96 in the 32
        // layout. At height 20 the second area is probed to show that nothing is drawn there.
        const QRect categoryArea = c.height == 48 ? QRect(10, 30, 150, 15) : QRect(96, 17, 150, 14);
        EXPECT_EQ(probe::count(shot, categoryArea, CATEGORY, probe::SMALL_TEXT) > 0, c.category);
        EXPECT_EQ(probe::count(shot, QRect(226, 30, 24, 15), ARP, probe::SMALL_TEXT) > 0, c.arp)
            << "ARP at 100 from the right edge";
        EXPECT_EQ(probe::count(shot, QRect(272, 30, 54, 15), c.selected ? TEMPO_SELECTED : TEMPO,
                               probe::SMALL_TEXT) > 0, c.height == 48);
        // The line is the last pixel row of the row box, y 47, 31 or 19, and must run unbroken
        // over the full 326 pixels.
        EXPECT_TRUE(probe::filled(shot, QRect(0, int(c.height) - 1, 326, 1), BOTTOM_LINE));
    }
}

TEST_F(LibraryList, NumbersTempoArpAndCategoryComeFromTheRecordAndTheModel)
{
    EXPECT_EQ(LibraryRows::get_BPM(lib(), 4, 0), QStringLiteral("BPM 120"));
    EXPECT_TRUE(LibraryRows::getPar_Arp(lib(), 4, 1));
    EXPECT_FALSE(LibraryRows::getPar_Arp(lib(), 4, 0));
    // Items run from 0 to 2 here, so item 3 lies one past the end. It gives an empty string, as
    // does category 40 below.
    EXPECT_EQ(LibraryRows::get_BPM(lib(), 4, 3), QString()) << "no such record";
    EXPECT_EQ(LibraryRows::get_BPM(lib(), 40, 0), QString());
    // The model is static and outlives this test, so it is set back to Desktop below. EXPECT
    // checks carry on after a failure, which means that line is still reached.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    EXPECT_EQ(LibraryRows::get_BPM(lib(), 4, 0), QStringLiteral("BPM 60"));
    EXPECT_TRUE(LibraryRows::getPar_Arp(lib(), 4, 0));
    EXPECT_FALSE(LibraryRows::getPar_Arp(lib(), 4, 1));
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;

    // A renamed category shows at the next paint; the number is the row + 1.
    const QImage before = row(32, false);
    // The probed area starts at x 180, well to the right of the label's start, so twelve wide
    // letters put more category ink there than the old label did.
    lib().Cat_Label[4] = QStringLiteral("WWWWWWWWWWWW");
    const QImage after = row(32, false);
    EXPECT_GT(probe::count(after, QRect(180, 17, 100, 14), CATEGORY, probe::SMALL_TEXT),
              probe::count(before, QRect(180, 17, 100, 14), CATEGORY, probe::SMALL_TEXT));
    // Fills the category up to 128 records, which makes 127 the last item and "128" its number.
    for (int n = 3; n < 128; ++n) {
        QByteArray r = record(n, 4);
        lib().AddItem(r, 4);
    }
    QImage one(326, 20, QImage::Format_ARGB32), last(326, 20, QImage::Format_ARGB32);
    for (auto [image, item] : {std::pair{&one, 0}, std::pair{&last, 127}}) {
        image->fill(Qt::transparent);
        QPainter g(image);
        LibraryRows::ROW_BOX_nn(lib(), false, 4, item, g, 326, 20);
    }
    const int narrow = probe::count(one, QRect(0, 0, 60, 20), NUMBER, probe::SMALL_TEXT);
    EXPECT_GT(probe::count(last, QRect(0, 0, 60, 20), NUMBER, probe::SMALL_TEXT), 2 * narrow)
        << "\"128\" against \"1\"";
}

// The zone is 43 wide and its limits lie outside it. At height 20 and width 326 it starts at 326 -
// 80 = 246, so 247 is in while 246 and 289 are out; downwards it runs from 2.5 to 17.5, both out.
TEST_F(LibraryList, TheSendArrowsZoneIsOpenAtEveryEdge)
{
    struct Case {
        long long height;
        int width;
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {48, 326, 241, 8, true},   {48, 326, 240, 8, false},   {48, 326, 283, 8, false}, {48, 326, 282, 22.5, true},
        {48, 326, 250, 7, false},  {48, 326, 250, 23, false},  {48, 600, 241, 8, true},  {48, 600, 530, 8, false},
        {20, 326, 247, 10, true},  {20, 326, 246, 10, false},  {20, 326, 289, 10, false}, {20, 326, 260, 2.5, false},
        {20, 326, 260, 3, true},   {20, 326, 260, 17.4, true}, {20, 326, 260, 17.5, false}, {32, 326, 260, 8.6, true},
        {32, 326, 260, 8.5, false}, {32, 326, 260, 23.4, true}, {32, 500, 421, 16, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBox_ProgLib_Class::InArrowZone(c.height, c.width, c.x, c.y), c.inside)
            << c.height << " " << c.width << " at " << c.x << "," << c.y;
    // The expanded layout keeps its arrow at (240, 8) whatever the width. The others place it 80
    // from the right edge and centre its 15 pixels: (20 - 15) / 2 = 2.5 and (32 - 15) / 2 = 8.5.
    EXPECT_EQ(ListBox_ProgLib_Class::ArrowAt(48, 600), QPointF(240, 8));
    EXPECT_EQ(ListBox_ProgLib_Class::ArrowAt(20, 326), QPointF(246, 2.5));
    EXPECT_EQ(ListBox_ProgLib_Class::ArrowAt(32, 326), QPointF(246, 8.5));
}

TEST_F(LibraryList, WithAutoAuditionEachPickSendsTheRecordOnceAndNoArrowIsDrawn)
{
    EXPECT_FALSE(probe::drawnAt(probe::shot(list), SendPh_up(), 240, 8));
    // With rows of 48, y 60 falls in row 1.
    probe::click(list, QPoint(100, 60));
    EXPECT_EQ(editDumps(), 1);
    // getItem takes the item first and the category second, the reverse of the LibraryRows
    // functions.
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), lib().getItem(1, 4)) << "the editor holds it";
    probe::click(list, arrowClick(2, {250, 12}));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(editDumps(), 2) << "the arrow of another row selects it and sends it once";
    probe::click(list, arrowClick(2, {250, 12}));
    EXPECT_EQ(editDumps(), 2) << "the arrow of the selected row sends nothing";
    // Row 0 joins row 2 in the selection and is sent, which makes three dumps. The count is read
    // after RefreshMe, so it also shows that restoring the selection does not send again.
    probe::click(list, QPoint(100, 10), Qt::ControlModifier);
    list.RefreshMe();
    EXPECT_EQ(list.get_Selected(), (std::vector<long long>{0, 2}));
    EXPECT_EQ(editDumps(), 3) << "the refresh sends nothing";
    probe::click(list, QPoint(100, 10), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(editDumps(), 3);
    EXPECT_EQ(list.get_Selected(), (std::vector<long long>{0, 2}));
}

TEST_F(LibraryList, WithoutAutoAuditionOnlyTheArrowSends)
{
    // Now selecting a row and sending it are separate: a click beside the arrow selects without a
    // dump, and each click on an arrow sends one, even on a row already selected.
    autoOn = false;
    const QImage shot = probe::shot(list);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(probe::drawnAt(shot, SendPh_up(), 240, r * 48 + 8)) << r;
    probe::click(list, QPoint(100, 60));
    EXPECT_EQ(editDumps(), 0);
    probe::click(list, arrowClick(2, {241, 8}));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(editDumps(), 1);
    probe::click(list, arrowClick(2, {241, 8}));
    EXPECT_EQ(editDumps(), 2) << "the arrow of the selected row sends again";
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), lib().getItem(2, 4));

    list.SetDefaultRowHeight(20);
    const QImage nameOnly = probe::shot(list);
    EXPECT_TRUE(probe::drawnAt(nameOnly, SendPh_up(), 326 - 80, 20 + 2) || probe::drawnAt(nameOnly, SendPh_up(), 326 - 80, 20 + 3))
        << "2.5 falls on a whole pixel";
}

TEST_F(LibraryList, FillingShowsTheCategoryAndFitsTheHeight)
{
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.fun_getCatSizeString(4), QStringLiteral("(3)"));
    EXPECT_EQ(list.fun_getCatSizeString(5), QStringLiteral("-"));
    // An empty category still becomes the current one, but the list hides itself until a category
    // with records is shown.
    list.fun_DisplayCat(5);
    EXPECT_EQ(lib().Current_Cat, 5);
    EXPECT_TRUE(list.isHidden());
    list.fun_DisplayCat(4);
    EXPECT_FALSE(list.isHidden());

    list.SetDefaultRowHeight(20);
    for (const auto& [records, height] : {std::pair{10, 204}, std::pair{40, 534}}) {
        // Without this the second round would add its 40 records to the 10 already there.
        lib().ClearCat(6);
        for (int n = 0; n < records; ++n) {
            QByteArray r = record(n, 6);
            lib().AddItem(r, 6);
        }
        list.fun_DisplayCat(6);
        // Ten rows of 20 need 200 and get a height of 204. Forty would need 800, so the height
        // stops at 534, within the 600 that getParentHeight reports.
        EXPECT_EQ(list.height(), height) << records;
        EXPECT_TRUE(list.ScrollBarVertical());
    }

    // The spy starts after the fun_DisplayCat calls above, so it counts just what the two
    // fun_Add_Program calls emit.
    QSignalSpy changed(&list, &ListBox_ProgLib_Class::ChangeCategory);
    auto block = std::make_shared<QByteArray>(record(9, 1));
    // The record's own category byte says 1, but it is filed under the 5 passed with it. The
    // 255-byte block further down is refused: category 7 stays empty and no second signal comes.
    list.fun_Add_Program(block, 5);
    EXPECT_EQ(lib().getCatSize(5), 1);
    EXPECT_EQ(lib().Current_Cat, 5);
    list.fun_Add_Program(std::make_shared<QByteArray>(255, '\0'), 7);
    EXPECT_EQ(lib().getCatSize(7), 0);
    EXPECT_EQ(changed.size(), 1);

    // True means the row does not exist: valid rows run from 0 to RowCount() - 1.
    EXPECT_TRUE(list.notAsserted(-1));
    EXPECT_TRUE(list.notAsserted(list.RowCount()));
    EXPECT_FALSE(list.notAsserted(0));
}

// The whole list in each layout, with and without Auto Audition: every row
// drawn in its place in the colours of its state, the send arrows only
// without Auto Audition, and black below the last row. ZV_SHOTS names a
// folder to keep the pictures in, for a person to look at.
TEST_F(LibraryList, RendersEachOfItsLayouts)
{
    // The folder is deleted when the test ends, so pictures last only if ZV_SHOTS names another
    // place.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    list.SetListIndex(1);
    for (const auto& [height, name] : {std::pair{48, "expanded"}, std::pair{32, "ncat"}, std::pair{20, "nameonly"}})
        for (const bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (on ? " auto" : " arrows"));
            autoOn = on;
            list.SetDefaultRowHeight(height);
            // A height of 200 leaves room below three rows in each layout: 56, 104 or 140 pixels,
            // which must be black.
            list.resize(326, 200);
            const QImage shot = probe::shot(list);
            const QImage strip = height == 20 ? ZuLCD_sm() : ZuLCD_2();
            const int line = height == 20 ? 13 : 15;
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE(testing::Message() << "row " << r);
                const int top = r * height;
                const bool selected = r == 1;
                EXPECT_EQ(probe::at(shot, 0, top + 3), (selected ? (height == 20 ? 0x000000u : 0x0078D7u)
                                                                 : strip.pixel(0, 3)) | 0xFF000000u);
                EXPECT_GT(probe::count(shot, QRect(0, top + line - 12, 60, 14),
                                       selected ? NUMBER_SELECTED : NUMBER, probe::SMALL_TEXT), 0);
                EXPECT_GT(probe::count(shot, QRect(60, top + line - 12, 120, 14), selected ? NAME_SELECTED : NAME), 0);
                EXPECT_TRUE(probe::filled(shot, QRect(0, top + height - 1, 326, 1), BOTTOM_LINE));
                // The arrow's top: 8 in the expanded layout, else (H - 15) / 2,
                // which falls between two pixels.
                const int left = height == 48 ? 240 : 326 - 80;
                const double arrowTop = height == 48 ? 8 : (height - 15) / 2.0;
                // A top of 2.5 may be painted at 2 or 3, and 8.5 at 8 or 9, so either is accepted;
                // for 8 both tries look at the same place.
                const bool arrow = probe::drawnAt(shot, SendPh_up(), left, top + int(arrowTop))
                    || probe::drawnAt(shot, SendPh_up(), left, top + int(arrowTop + 0.5));
                EXPECT_EQ(arrow, !on);
            }
            EXPECT_TRUE(probe::filled(shot, QRect(0, 3 * height, 326, 200 - 3 * height), 0x000000))
                << "no rows there";
            EXPECT_TRUE(shot.save(QStringLiteral("%1/library_%2_%3.png").arg(folder, name, on ? "auto" : "arrows")));
        }
}
