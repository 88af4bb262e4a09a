// The pictures and data files of the Resources folder: the generated files have
// the names and sizes their users draw from, and the accessors load each item
// once and keep it (pictures retried while missing, data files read once).

#include "core/app/BundleItems.h"

#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

namespace {

// The size each picture's users need: the source rectangles and own-size
// drawing of the controls and panels that draw it.
struct NeededSize {
    const char* item;
    int width;
    int height;
    bool exact; // false: at least this size
};

const NeededSize kNeeded[] = {
    // Button ends: the left part is drawn from x 0 and cut at the button's width,
    // the right end over the last ten columns; heights as the buttons.
    {"ButtSlvL", 150, 16, false}, {"ButtSlvR", 10, 16, true},  {"ButtSlvL18", 150, 18, false},
    {"ButtSlvR18", 10, 18, true}, {"ButtOrgL", 150, 16, false}, {"ButtOrgR", 10, 16, true},
    {"msButtSlvL", 198, 16, false}, {"msButtSlvR", 10, 16, true}, {"msButtSlvL18", 198, 18, false},
    {"msButtSlvR18", 10, 18, true}, {"bbbut", 60, 18, true},      {"bbbutdn", 60, 18, true},
    {"Arrowleft", 28, 31, true},    {"Arrowright", 28, 31, true},
    // LEDs: the switch draws their top-left 20 x 11; the check boxes centre a
    // 12-pixel band and the pad places one at 16 x 12; the MIDI setup box is 20 x 20.
    {"IledR01", 20, 11, false}, {"IledR11", 20, 11, false}, {"IledR21", 20, 11, false},
    {"IledY01", 20, 11, false}, {"IledY11", 20, 11, false}, {"IledY21", 20, 11, false},
    {"LED_Ch0", 16, 12, true},  {"LED_Ch1", 16, 12, true},  {"LED_Rect0", 20, 12, false},
    {"LED_Rect1", 20, 12, false}, {"LabelBoxL", 200, 18, false}, {"LabelBoxR", 14, 18, false},
    // Scroll bars: 16 across, thumbs 42 long.
    {"Left_Hor", 16, 16, true}, {"right_Hor", 16, 16, true}, {"Thumb_Hor", 42, 16, true},
    {"Top_Ver", 16, 16, true},  {"Bottom_Ver", 16, 16, true}, {"Thumb_Ver", 16, 42, true},
    // Rows: program grid 208 x 45; list rows up to 48 high from the left 240 columns.
    {"Plistrow", 208, 45, false}, {"ZuLCD_2", 240, 48, false}, {"ZuLCD_sm", 240, 22, false},
    {"SendPh_up", 43, 15, true},
    // The program panel's source rectangles.
    {"ZuLCD", 164, 43, false}, {"kbdlcdblk", 202, 71, false}, {"ZuvovDsk_pLogo", 155, 56, false},
    {"ZuvovKbd_pLogo", 162, 89, false}, {"ZOR_Logo_White_p", 180, 51, false},
    {"Zuvov_x4_Wood_L", 33, 687, false}, {"Zuvov_x4_Wood_R", 33, 687, false},
    {"EnvBkNew", 200, 58, false},
    // Sequencer steps.
    {"SeqSuvBack", 28, 157, false}, {"SeqSuvBackCol", 28, 157, false}, {"SeqLedNew", 27, 14, false},
    {"littlbut", 27, 13, false},
    // Virtual piano window: the wheel takes its track's size (laid out 19 x 90),
    // the transparency button is a 17 x 18 canvas.
    {"SliderVBlue", 19, 90, true}, {"RoundT", 17, 18, true},
    // Note picker strip: 676 x 48, keys on a 9-pixel pitch, black keys 8 columns.
    {"OctaveLG127", 676, 48, false}, {"keyGC", 9, 48, true}, {"keyGD", 9, 48, true},
    {"keyGB", 9, 48, true},
    // Piano keyboard: white keys on an 18-pixel pitch filling 94 rows, black keys
    // 11 wide over rows 0 to 62.
    {"key_Cd", 18, 94, true}, {"key_Cu", 18, 94, true}, {"key_Dd", 18, 94, true}, {"key_Du", 18, 94, true},
    {"key_Ed", 18, 94, true}, {"key_Eu", 18, 94, true}, {"key_Fd", 18, 94, true}, {"key_Fu", 18, 94, true},
    {"key_Gd", 18, 94, true}, {"key_Gu", 18, 94, true}, {"key_Ad", 18, 94, true}, {"key_Au", 18, 94, true},
    {"key_Bd", 18, 94, true}, {"key_Bu", 18, 94, true}, {"key_Sd", 11, 63, true}, {"key_Su", 11, 63, true},
    // Morph graph 607 x 130 and X-Y pad 170 x 170.
    {"morphpic", 607, 170, false},
};

const BundleItems::PictureItem* findItem(const char* name)
{
    int count = 0;
    const BundleItems::PictureItem* items = BundleItems::PictureItems(&count);
    for (int i = 0; i < count; ++i)
        if (std::strcmp(items[i].item, name) == 0)
            return &items[i];
    return nullptr;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(BundlePictures, EveryPictureOfTheTableLoadsAtTheSizeItsUsersDraw)
{
    int count = 0;
    BundleItems::PictureItems(&count);
    ASSERT_EQ(count, 75);
    int checked = 0;
    for (const NeededSize& n : kNeeded) {
        SCOPED_TRACE(n.item);
        const BundleItems::PictureItem* item = findItem(n.item);
        ASSERT_NE(item, nullptr);
        const QImage image = item->accessor();
        ASSERT_FALSE(image.isNull()) << item->file;
        if (n.exact) {
            EXPECT_EQ(image.size(), QSize(n.width, n.height));
        } else {
            EXPECT_GE(image.width(), n.width);
            EXPECT_GE(image.height(), n.height);
        }
        ++checked;
    }
    // The rest: the wheel thumb fits beside the track's 4-pixel margin and is
    // shorter than the track; the black strip key covers the black keys' rows.
    const QImage thumb = ThumbBlue();
    ASSERT_FALSE(thumb.isNull());
    EXPECT_LE(thumb.width(), SliderVBlue().width() - 4);
    EXPECT_LT(thumb.height(), SliderVBlue().height());
    EXPECT_EQ(keyGS().size(), QSize(8, 29));
    const QImage small = msLED_Ch1();
    ASSERT_FALSE(small.isNull());
    EXPECT_LE(small.width(), 20);
    EXPECT_LE(small.height(), 20);
    EXPECT_EQ(msLED_Ch0().size(), small.size());
    EXPECT_EQ(checked + 4, count);
}

TEST(BundlePictures, WhiteKeysLeaveTheBlackKeysUncovered)
{
    // D lies from x 18 to 35; C sharp covers 11-21 and D sharp 32-42, rows 0-62.
    const QImage d = key_Du();
    EXPECT_EQ(qAlpha(d.pixel(2, 10)), 0);   // under C sharp
    EXPECT_EQ(qAlpha(d.pixel(15, 10)), 0);  // under D sharp
    EXPECT_EQ(qAlpha(d.pixel(8, 10)), 255); // the key itself
    EXPECT_EQ(qAlpha(d.pixel(2, 80)), 255); // below the black keys
}

TEST(BundlePictures, TheSamePictureTwiceIsTheSameObject)
{
    const QImage first = ZuLCD_2();
    const QImage second = ZuLCD_2();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(IledR01().cacheKey(), IledR01().cacheKey());
}

TEST(BundlePictures, AMissingPictureIsTriedAgainOnEveryRequest)
{
    QTemporaryDir folder;
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.path().toUtf8());
    EXPECT_TRUE(morphpic().isNull());
    EXPECT_TRUE(morphpic().isNull());
    // The file appears: the next request loads it, and keeps it when it goes again.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TEST_RESOURCES_DIR "/morphpic.png"), folder.filePath("morphpic.png")));
    const QImage loaded = morphpic();
    EXPECT_FALSE(loaded.isNull());
    QFile::remove(folder.filePath("morphpic.png"));
    EXPECT_EQ(morphpic().cacheKey(), loaded.cacheKey());
    // A file that does not decode gives no picture either.
    writeFile(folder.filePath("EnvBkNew.png"), QByteArray("not a picture"));
    EXPECT_TRUE(EnvBkNew().isNull());
}

TEST(BundlePictures, TheSixLedItemsDropTheLastDigitOfTheirName)
{
    const struct {
        QImage (*accessor)();
        const char* file;
    } leds[] = {{IledR01, "IledR0.png"}, {IledR11, "IledR1.png"}, {IledR21, "IledR2.png"},
                {IledY01, "IledY0.png"}, {IledY11, "IledY1.png"}, {IledY21, "IledY2.png"}};
    QTemporaryDir folder;
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.path().toUtf8());
    for (const auto& led : leds) {
        SCOPED_TRACE(led.file);
        ASSERT_TRUE(led.accessor().isNull());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TEST_RESOURCES_DIR "/") + QLatin1String(led.file),
                                folder.filePath(QLatin1String(led.file))));
        EXPECT_FALSE(led.accessor().isNull());
    }
}

TEST(BundleData, ADataFileComesBackByteForByteAndIsReadOnce)
{
    QTemporaryDir folder;
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.path().toUtf8());
    QByteArray content;
    for (int i = 0; i < 256; ++i)
        content += char(i);
    content += "\r\n\n\r";
    content += QByteArray(3, '\0');
    writeFile(folder.filePath("zuvovbanksDK.dat"), content);
    EXPECT_EQ(zuvovbanksDK(), content);
    // One read per run: a changed or deleted file changes nothing.
    writeFile(folder.filePath("zuvovbanksDK.dat"), QByteArray("changed"));
    EXPECT_EQ(zuvovbanksDK(), content);
}

TEST(BundleData, MissingAndEmptyDataFilesAreEmptyForTheWholeRun)
{
    QTemporaryDir folder;
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.path().toUtf8());
    EXPECT_TRUE(InitialProgramKB().isEmpty());
    writeFile(folder.filePath("InitialProgramKB.m_p"), QByteArray("appears too late"));
    EXPECT_TRUE(InitialProgramKB().isEmpty());
    writeFile(folder.filePath("X4_AllBanks.zuv"), QByteArray());
    EXPECT_TRUE(X4_AllBanks().isEmpty());
}

TEST(BundleData, TheSevenDataItemsReadTheirOwnFiles)
{
    const struct {
        QByteArray (*accessor)();
        const char* file;
    } items[] = {{InitialProgramDK, "InitialProgramDK.m_p"}, {InitialProgramKB, "InitialProgramKB.m_p"},
                 {zuvovbanksDK, "zuvovbanksDK.dat"},         {zuvovbanksKB, "zuvovbanksKB.zuv"},
                 {X4_AllBanks, "X4_AllBanks.zuv"},           {ebkgpak, "ebkgpak.dat"},
                 {knapslpak, "knapslpak.dat"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.file);
        const QByteArray expected = readFile(QStringLiteral(ZV_TEST_RESOURCES_DIR "/") + QLatin1String(item.file));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(item.accessor(), expected);
    }
}

TEST(BundleCursor, TheCrossHairItemCarriesNoCursor)
{
    EXPECT_EQ(MousePointer_Cross(), nullptr);
    EXPECT_EQ(MousePointer_Cross(), nullptr);
}
