// The picture packs and their cutter: each picture decodes from exactly its
// byte range of the generated packs, and a missing, short or damaged pack gives
// null pictures without stopping anything.

#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/appMode_Module.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace appMode_Module;

namespace {

QByteArray generated(const char* file)
{
    QFile f(QStringLiteral(ZV_TEST_RESOURCES_DIR "/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Resources folder of our own holding the given pack bytes.
class PackFolder {
public:
    PackFolder() { qputenv("ZUVOV_VARNEL_RESOURCES", m_dir.path().toUtf8()); }
    void put(const char* file, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

private:
    QTemporaryDir m_dir;
};

qsizetype end(PackRange r)
{
    return r.first - 1 + r.length;
}

} // namespace

TEST(PicturePacks, TheRangesFollowOneAnother)
{
    EXPECT_EQ(KNOB_FILM.first, 4097);
    EXPECT_EQ(DESKTOP_SPLASH.first, end(KNOB_FILM) + 1);
    EXPECT_EQ(KEYBOARD_SPLASH.first, end(DESKTOP_SPLASH) + 1);
    EXPECT_EQ(PROGRAM_BACKGROUND.first, 4097);
    EXPECT_EQ(SEQUENCER_BACKGROUND.first, end(PROGRAM_BACKGROUND) + 1);
    EXPECT_EQ(SEQUENCER_BACKGROUND.length, PROGRAM_BACKGROUND.length);
}

TEST(PicturePacks, EveryPictureDecodesFromExactlyItsRange)
{
    const QByteArray knobs = generated("knapslpak.dat");
    const QByteArray backgrounds = generated("ebkgpak.dat");
    EXPECT_EQ(knobs.size(), end(KEYBOARD_SPLASH));
    EXPECT_EQ(backgrounds.size(), end(SEQUENCER_BACKGROUND));
    const struct {
        const QByteArray& pack;
        PackRange range;
        QImage (*accessor)();
        int minWidth;
        int minHeight;
    } pictures[] = {
        {knobs, KNOB_FILM, get_Knob_Zuvov_dk, 2988, 48}, {knobs, DESKTOP_SPLASH, get_m_dsk_spl, 550, 260},
        {knobs, KEYBOARD_SPLASH, get_m_kbd_spl, 550, 260}, {backgrounds, PROGRAM_BACKGROUND, get_ZubackSnd, 1150, 700},
        {backgrounds, SEQUENCER_BACKGROUND, get_ZubackSeq, 1150, 700},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.range.first);
        // The range alone, as a file of its own, is a whole image.
        QImage alone;
        ASSERT_TRUE(alone.loadFromData(p.pack.mid(p.range.first - 1, p.range.length)));
        EXPECT_GE(alone.width(), p.minWidth);
        EXPECT_GE(alone.height(), p.minHeight);
        // The accessor gives that picture, a new object on every call.
        const QImage first = p.accessor();
        const QImage second = p.accessor();
        EXPECT_EQ(first, alone);
        EXPECT_EQ(second, alone);
        EXPECT_NE(first.cacheKey(), second.cacheKey());
    }
}

TEST(PicturePacks, TheFirst4096BytesAndTheBytesAfterTheLastPictureAreNotRead)
{
    QByteArray knobs = generated("knapslpak.dat");
    const QImage film = CutPicture(knobs, KNOB_FILM);
    ASSERT_FALSE(film.isNull());
    knobs.replace(0, 4096, QByteArray(4096, '\x5A'));
    knobs += QByteArray(1000, '\xEE');
    PackFolder folder;
    folder.put("knapslpak.dat", knobs);
    EXPECT_EQ(get_Knob_Zuvov_dk(), film);
    EXPECT_FALSE(get_m_kbd_spl().isNull());
}

TEST(PicturePacks, APackThatEndsEarlyGivesThePicturesItHolds)
{
    PackFolder folder;
    folder.put("knapslpak.dat", generated("knapslpak.dat").left(end(DESKTOP_SPLASH)));
    EXPECT_FALSE(get_Knob_Zuvov_dk().isNull());
    EXPECT_FALSE(get_m_dsk_spl().isNull());
    EXPECT_TRUE(get_m_kbd_spl().isNull());
}

TEST(PicturePacks, AMissingPackGivesNullPictures)
{
    PackFolder folder;
    EXPECT_TRUE(get_Knob_Zuvov_dk().isNull());
    EXPECT_TRUE(get_m_dsk_spl().isNull());
    EXPECT_TRUE(get_ZubackSnd().isNull());
    EXPECT_TRUE(get_ZubackSeq().isNull());
}

TEST(PicturePacks, ADamagedPictureGivesANullPictureAndLeavesTheOthers)
{
    QByteArray knobs = generated("knapslpak.dat");
    // Overwrite the middle of the knob film's image data.
    const qsizetype middle = KNOB_FILM.first - 1 + 2000;
    knobs.replace(middle, 4000, QByteArray(4000, '\x55'));
    PackFolder folder;
    folder.put("knapslpak.dat", knobs);
    EXPECT_TRUE(get_Knob_Zuvov_dk().isNull());
    EXPECT_FALSE(get_m_dsk_spl().isNull());
}

TEST(PicturePacks, TheCutterTakesWhatThePackHolds)
{
    const QByteArray knobs = generated("knapslpak.dat");
    EXPECT_TRUE(CutPicture(QByteArray(), KNOB_FILM).isNull());
    EXPECT_TRUE(CutPicture(knobs.left(KNOB_FILM.first - 1), KNOB_FILM).isNull()); // ends before the range
    EXPECT_TRUE(CutPicture(knobs.left(KNOB_FILM.first + 100), KNOB_FILM).isNull()); // a truncated image
    EXPECT_TRUE(CutPicture(knobs, {0, 10}).isNull());
    EXPECT_TRUE(CutPicture(knobs, {knobs.size() + 1, 10}).isNull());
    // One byte off the range is no image.
    EXPECT_TRUE(CutPicture(knobs, {KNOB_FILM.first + 1, KNOB_FILM.length}).isNull());
}

TEST(SkinColor, SetsTheKnobFilmAndThePanelColour)
{
    Declaration_Module::PanelColor = Qt::red;
    Declaration_Module::GetSkinColor();
    const QImage& film = Declaration_Module::KnobFilmImage;
    ASSERT_FALSE(film.isNull());
    EXPECT_GE(film.width(), 49 * 60 + 48);
    EXPECT_EQ(film.height(), 48);
    EXPECT_EQ(Declaration_Module::PanelColor, QColor(0x2A, 0x2C, 0x30));
    // Every frame shows a knob: its centre column is drawn, the corner beyond the scale is clear.
    for (int frame : {0, 30, 59, 60}) {
        EXPECT_EQ(qAlpha(film.pixel(49 * frame + 17, 17)), 255) << frame;
        EXPECT_EQ(qAlpha(film.pixel(49 * frame + 46, 1)), 0) << frame;
    }
}

TEST(SkinColor, WithoutThePackStartUpGoesOnWithAPlainKnob)
{
    PackFolder folder;
    Declaration_Module::KnobFilmImage = QImage(10, 10, QImage::Format_ARGB32);
    Declaration_Module::PanelColor = Qt::red;
    Declaration_Module::GetSkinColor();
    EXPECT_TRUE(Declaration_Module::KnobFilmImage.isNull());
    EXPECT_EQ(Declaration_Module::PanelColor, QColor(0x2A, 0x2C, 0x30));
}
