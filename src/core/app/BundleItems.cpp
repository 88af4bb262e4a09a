/*
 * Reads the program's pictures and data blocks from the resources folder when they are first asked
 * for, and keeps them for later calls. Each item is a small function made by a macro, with its own
 * static cache that picture() or data() fills. Both compare the cache's load number with the
 * shared g_loading, so a single ResetForTest makes every item read its file again. PictureItems
 * lists the picture functions with their names and files, for code that goes through the whole
 * set.
 */
#include "core/app/BundleItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Raised when what was loaded is forgotten: every item loaded before loads again.
unsigned g_loading = 0;

// The cache behind one picture function. A null image means that nothing has loaded yet, so no
// separate flag is needed.
struct LoadedPicture {
    // The value of g_loading this cache belongs to; a different value there makes the image out of
    // date.
    unsigned loading = 0;
    QImage image;
};

// Each picture item keeps its own picture once one has loaded; while none has,
// every request tries the file again.
QImage picture(LoadedPicture& cache, const char* file)
{
    // After a reset the numbers differ, so the old image is dropped and the cache joins the
    // current round with a null image, which the next test then loads.
    if (cache.loading != g_loading)
        cache = LoadedPicture{g_loading, {}};
    // QImage gives a null image when the file is missing or cannot be decoded, so a failed load
    // leaves the cache as it was and the caller gets a null image.
    if (cache.image.isNull())
        cache.image = QImage(BundleItems::ResourcesFolder() + QLatin1String(file));
    // The copy is cheap: QImage shares its pixels until one side changes them, so a caller that
    // paints on its copy leaves the cached picture alone.
    return cache.image;
}

// The cache behind one data function. Unlike a picture it needs a flag, because empty bytes may be
// the real result of a finished attempt.
struct DataItem {
    unsigned loading = 0;
    // True once a read was tried in this round, whether or not it succeeded.
    bool loaded = false;
    QByteArray bytes;
};

// Gives the item's bytes, reading the file at most once per round. A file that cannot be opened
// gives empty bytes, and these are kept until the next reset.
QByteArray data(DataItem& item, const char* file)
{
    // Clearing the flag along with the bytes is what makes the read below run again after a reset.
    if (item.loading != g_loading)
        item = DataItem{g_loading, false, {}};
    if (item.loaded)
        return item.bytes;
    // Set before the file is opened, so a failed open also counts as the one attempt.
    item.loaded = true;
    QFile f(BundleItems::ResourcesFolder() + QString::fromLatin1(file));
    if (f.open(QIODevice::ReadOnly))
        item.bytes = f.readAll();
    return item.bytes;
}

} // namespace

namespace BundleItems {

// Builds the folder path afresh on each call, always ending in "/", because picture() and data()
// append the bare file name to it.
QString ResourcesFolder()
{
    // An unset variable and an empty one both come back empty, and both fall through to the folder
    // beside the executable's.
    const QByteArray overridden = qgetenv("ZUVOV_VARNEL_RESOURCES");
    if (!overridden.isEmpty()) {
        QString folder = QString::fromLocal8Bit(overridden);
        // Both "/tmp/res" and "/tmp/res/" come out as "/tmp/res/".
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    }
    // The application folder is only known once the QCoreApplication object exists, so without the
    // override no item should be requested before that.
    QDir dir(QCoreApplication::applicationDirPath());
    // Goes from the executable's folder to its parent, as a macOS bundle is laid out:
    // ".../Contents/MacOS" leads to ".../Contents/Resources/".
    dir.cdUp();
    return dir.absolutePath() + QStringLiteral("/Resources/");
}

void ResetForTest()
{
    // Nothing is freed here; each cache notices the new number at its next request. An item loaded
    // in round 0 sees 1, clears itself and reads its file again, perhaps from a folder the
    // environment variable has named since.
    ++g_loading;
}

} // namespace BundleItems

// The static sits inside the generated function, so each item has a cache of its own, created at
// the first call. Sharing one between items would return the wrong picture.
#define ZV_PICTURE_ITEM(name, file)   \
    QImage name()                     \
    {                                 \
        static LoadedPicture cache;   \
        return picture(cache, file);  \
    }
// The function name and the file name can differ: IledR01 reads IledR0.png. A picture added or
// renamed here needs the same change in the table of PictureItems, since the compiler does not
// notice a missing row.
ZV_PICTURE_ITEM(ButtSlvL, "ButtSlvL.png")
ZV_PICTURE_ITEM(ButtSlvR, "ButtSlvR.png")
ZV_PICTURE_ITEM(ButtSlvL18, "ButtSlvL18.png")
ZV_PICTURE_ITEM(ButtSlvR18, "ButtSlvR18.png")
ZV_PICTURE_ITEM(ButtOrgL, "ButtOrgL.png")
ZV_PICTURE_ITEM(ButtOrgR, "ButtOrgR.png")
ZV_PICTURE_ITEM(msButtSlvL, "msButtSlvL.png")
ZV_PICTURE_ITEM(msButtSlvR, "msButtSlvR.png")
ZV_PICTURE_ITEM(msButtSlvL18, "msButtSlvL18.png")
ZV_PICTURE_ITEM(msButtSlvR18, "msButtSlvR18.png")
ZV_PICTURE_ITEM(bbbut, "bbbut.bmp")
ZV_PICTURE_ITEM(bbbutdn, "bbbutdn.bmp")
ZV_PICTURE_ITEM(Arrowleft, "Arrowleft.png")
ZV_PICTURE_ITEM(Arrowright, "Arrowright.png")
ZV_PICTURE_ITEM(IledR01, "IledR0.png")
ZV_PICTURE_ITEM(IledR11, "IledR1.png")
ZV_PICTURE_ITEM(IledR21, "IledR2.png")
ZV_PICTURE_ITEM(IledY01, "IledY0.png")
ZV_PICTURE_ITEM(IledY11, "IledY1.png")
ZV_PICTURE_ITEM(IledY21, "IledY2.png")
ZV_PICTURE_ITEM(LED_Ch0, "LED_Ch0.bmp")
ZV_PICTURE_ITEM(LED_Ch1, "LED_Ch1.bmp")
ZV_PICTURE_ITEM(msLED_Ch0, "msLED_Ch0.bmp")
ZV_PICTURE_ITEM(msLED_Ch1, "msLED_Ch1.bmp")
ZV_PICTURE_ITEM(LED_Rect0, "LED_Rect0.png")
ZV_PICTURE_ITEM(LED_Rect1, "LED_Rect1.png")
ZV_PICTURE_ITEM(LabelBoxL, "LabelBoxL.png")
ZV_PICTURE_ITEM(LabelBoxR, "LabelBoxR.png")
ZV_PICTURE_ITEM(Left_Hor, "Left_Hor.png")
ZV_PICTURE_ITEM(right_Hor, "right_Hor.png")
ZV_PICTURE_ITEM(Thumb_Hor, "Thumb_Hor.bmp")
ZV_PICTURE_ITEM(Top_Ver, "Top_Ver.png")
ZV_PICTURE_ITEM(Bottom_Ver, "Bottom_Ver.png")
ZV_PICTURE_ITEM(Thumb_Ver, "Thumb_Ver.bmp")
ZV_PICTURE_ITEM(Plistrow, "Plistrow.bmp")
ZV_PICTURE_ITEM(ZuLCD_2, "ZuLCD_2.bmp")
ZV_PICTURE_ITEM(ZuLCD_sm, "ZuLCD_sm.bmp")
ZV_PICTURE_ITEM(SendPh_up, "SendPh_up.png")
ZV_PICTURE_ITEM(ZuLCD, "ZuLCD.png")
ZV_PICTURE_ITEM(kbdlcdblk, "kbdlcdblk.bmp")
ZV_PICTURE_ITEM(ZuvovDsk_pLogo, "ZuvovDsk_pLogo.png")
ZV_PICTURE_ITEM(ZuvovKbd_pLogo, "ZuvovKbd_pLogo.png")
ZV_PICTURE_ITEM(ZOR_Logo_White_p, "ZOR_Logo_White_p.png")
ZV_PICTURE_ITEM(Zuvov_x4_Wood_L, "Zuvov_x4_Wood_L.png")
ZV_PICTURE_ITEM(Zuvov_x4_Wood_R, "Zuvov_x4_Wood_R.png")
ZV_PICTURE_ITEM(EnvBkNew, "EnvBkNew.png")
ZV_PICTURE_ITEM(SeqSuvBack, "SeqSuvBack.png")
ZV_PICTURE_ITEM(SeqSuvBackCol, "SeqSuvBackCol.png")
ZV_PICTURE_ITEM(SeqLedNew, "SeqLedNew.png")
ZV_PICTURE_ITEM(littlbut, "littlbut.png")
ZV_PICTURE_ITEM(SliderVBlue, "SliderVBlue.bmp")
ZV_PICTURE_ITEM(ThumbBlue, "ThumbBlue.bmp")
ZV_PICTURE_ITEM(RoundT, "RoundT.bmp")
ZV_PICTURE_ITEM(OctaveLG127, "OctaveLG127.bmp")
ZV_PICTURE_ITEM(keyGC, "keyGC.bmp")
ZV_PICTURE_ITEM(keyGD, "keyGD.bmp")
ZV_PICTURE_ITEM(keyGB, "keyGB.bmp")
ZV_PICTURE_ITEM(keyGS, "keyGS.bmp")
ZV_PICTURE_ITEM(key_Cd, "key_Cd.png")
ZV_PICTURE_ITEM(key_Cu, "key_Cu.png")
ZV_PICTURE_ITEM(key_Dd, "key_Dd.png")
ZV_PICTURE_ITEM(key_Du, "key_Du.png")
ZV_PICTURE_ITEM(key_Ed, "key_Ed.png")
ZV_PICTURE_ITEM(key_Eu, "key_Eu.png")
ZV_PICTURE_ITEM(key_Fd, "key_Fd.png")
ZV_PICTURE_ITEM(key_Fu, "key_Fu.png")
ZV_PICTURE_ITEM(key_Gd, "key_Gd.png")
ZV_PICTURE_ITEM(key_Gu, "key_Gu.png")
ZV_PICTURE_ITEM(key_Ad, "key_Ad.png")
ZV_PICTURE_ITEM(key_Au, "key_Au.png")
ZV_PICTURE_ITEM(key_Bd, "key_Bd.png")
ZV_PICTURE_ITEM(key_Bu, "key_Bu.png")
ZV_PICTURE_ITEM(key_Sd, "key_Sd.bmp")
ZV_PICTURE_ITEM(key_Su, "key_Su.bmp")
ZV_PICTURE_ITEM(morphpic, "morphpic.png")
#undef ZV_PICTURE_ITEM

#define ZV_DATA_ITEM(name, file)       \
    QByteArray name()                  \
    {                                  \
        static DataItem item;          \
        return data(item, file);       \
    }
ZV_DATA_ITEM(InitialProgramDK, "InitialProgramDK.m_p")
ZV_DATA_ITEM(InitialProgramKB, "InitialProgramKB.m_p")
ZV_DATA_ITEM(zuvovbanksDK, "zuvovbanksDK.dat")
ZV_DATA_ITEM(zuvovbanksKB, "zuvovbanksKB.zuv")
ZV_DATA_ITEM(X4_AllBanks, "X4_AllBanks.zuv")
ZV_DATA_ITEM(ebkgpak, "ebkgpak.dat")
ZV_DATA_ITEM(knapslpak, "knapslpak.dat")
#undef ZV_DATA_ITEM

const QCursor* MousePointer_Cross()
{
    // There is no cursor object behind this item, so a caller must test for null before using the
    // result.
    return nullptr;
}

namespace BundleItems {

// Gives the first row of the picture table and, when count is not null, its length. The table
// belongs to this function and lasts for the rest of the run, so callers must not free it.
const PictureItem* PictureItems(int* count)
{
    // Rows hold function addresses, so building the table loads no picture; each loads when its
    // function is called. The leading "::" names the functions in the global namespace, where the
    // macro defined them.
    static const PictureItem items[] = {
        {"ButtSlvL", "ButtSlvL.png", &::ButtSlvL},
        {"ButtSlvR", "ButtSlvR.png", &::ButtSlvR},
        {"ButtSlvL18", "ButtSlvL18.png", &::ButtSlvL18},
        {"ButtSlvR18", "ButtSlvR18.png", &::ButtSlvR18},
        {"ButtOrgL", "ButtOrgL.png", &::ButtOrgL},
        {"ButtOrgR", "ButtOrgR.png", &::ButtOrgR},
        {"msButtSlvL", "msButtSlvL.png", &::msButtSlvL},
        {"msButtSlvR", "msButtSlvR.png", &::msButtSlvR},
        {"msButtSlvL18", "msButtSlvL18.png", &::msButtSlvL18},
        {"msButtSlvR18", "msButtSlvR18.png", &::msButtSlvR18},
        {"bbbut", "bbbut.bmp", &::bbbut},
        {"bbbutdn", "bbbutdn.bmp", &::bbbutdn},
        {"Arrowleft", "Arrowleft.png", &::Arrowleft},
        {"Arrowright", "Arrowright.png", &::Arrowright},
        {"IledR01", "IledR0.png", &::IledR01},
        {"IledR11", "IledR1.png", &::IledR11},
        {"IledR21", "IledR2.png", &::IledR21},
        {"IledY01", "IledY0.png", &::IledY01},
        {"IledY11", "IledY1.png", &::IledY11},
        {"IledY21", "IledY2.png", &::IledY21},
        {"LED_Ch0", "LED_Ch0.bmp", &::LED_Ch0},
        {"LED_Ch1", "LED_Ch1.bmp", &::LED_Ch1},
        {"msLED_Ch0", "msLED_Ch0.bmp", &::msLED_Ch0},
        {"msLED_Ch1", "msLED_Ch1.bmp", &::msLED_Ch1},
        {"LED_Rect0", "LED_Rect0.png", &::LED_Rect0},
        {"LED_Rect1", "LED_Rect1.png", &::LED_Rect1},
        {"LabelBoxL", "LabelBoxL.png", &::LabelBoxL},
        {"LabelBoxR", "LabelBoxR.png", &::LabelBoxR},
        {"Left_Hor", "Left_Hor.png", &::Left_Hor},
        {"right_Hor", "right_Hor.png", &::right_Hor},
        {"Thumb_Hor", "Thumb_Hor.bmp", &::Thumb_Hor},
        {"Top_Ver", "Top_Ver.png", &::Top_Ver},
        {"Bottom_Ver", "Bottom_Ver.png", &::Bottom_Ver},
        {"Thumb_Ver", "Thumb_Ver.bmp", &::Thumb_Ver},
        {"Plistrow", "Plistrow.bmp", &::Plistrow},
        {"ZuLCD_2", "ZuLCD_2.bmp", &::ZuLCD_2},
        {"ZuLCD_sm", "ZuLCD_sm.bmp", &::ZuLCD_sm},
        {"SendPh_up", "SendPh_up.png", &::SendPh_up},
        {"ZuLCD", "ZuLCD.png", &::ZuLCD},
        {"kbdlcdblk", "kbdlcdblk.bmp", &::kbdlcdblk},
        {"ZuvovDsk_pLogo", "ZuvovDsk_pLogo.png", &::ZuvovDsk_pLogo},
        {"ZuvovKbd_pLogo", "ZuvovKbd_pLogo.png", &::ZuvovKbd_pLogo},
        {"ZOR_Logo_White_p", "ZOR_Logo_White_p.png", &::ZOR_Logo_White_p},
        {"Zuvov_x4_Wood_L", "Zuvov_x4_Wood_L.png", &::Zuvov_x4_Wood_L},
        {"Zuvov_x4_Wood_R", "Zuvov_x4_Wood_R.png", &::Zuvov_x4_Wood_R},
        {"EnvBkNew", "EnvBkNew.png", &::EnvBkNew},
        {"SeqSuvBack", "SeqSuvBack.png", &::SeqSuvBack},
        {"SeqSuvBackCol", "SeqSuvBackCol.png", &::SeqSuvBackCol},
        {"SeqLedNew", "SeqLedNew.png", &::SeqLedNew},
        {"littlbut", "littlbut.png", &::littlbut},
        {"SliderVBlue", "SliderVBlue.bmp", &::SliderVBlue},
        {"ThumbBlue", "ThumbBlue.bmp", &::ThumbBlue},
        {"RoundT", "RoundT.bmp", &::RoundT},
        {"OctaveLG127", "OctaveLG127.bmp", &::OctaveLG127},
        {"keyGC", "keyGC.bmp", &::keyGC},
        {"keyGD", "keyGD.bmp", &::keyGD},
        {"keyGB", "keyGB.bmp", &::keyGB},
        {"keyGS", "keyGS.bmp", &::keyGS},
        {"key_Cd", "key_Cd.png", &::key_Cd},
        {"key_Cu", "key_Cu.png", &::key_Cu},
        {"key_Dd", "key_Dd.png", &::key_Dd},
        {"key_Du", "key_Du.png", &::key_Du},
        {"key_Ed", "key_Ed.png", &::key_Ed},
        {"key_Eu", "key_Eu.png", &::key_Eu},
        {"key_Fd", "key_Fd.png", &::key_Fd},
        {"key_Fu", "key_Fu.png", &::key_Fu},
        {"key_Gd", "key_Gd.png", &::key_Gd},
        {"key_Gu", "key_Gu.png", &::key_Gu},
        {"key_Ad", "key_Ad.png", &::key_Ad},
        {"key_Au", "key_Au.png", &::key_Au},
        {"key_Bd", "key_Bd.png", &::key_Bd},
        {"key_Bu", "key_Bu.png", &::key_Bu},
        {"key_Sd", "key_Sd.bmp", &::key_Sd},
        {"key_Su", "key_Su.bmp", &::key_Su},
        {"morphpic", "morphpic.png", &::morphpic},
    };
    // The length comes from the array itself, so a new row is counted without further change. The
    // rows have no end marker, so a caller that passes null must know the length some other way.
    if (count)
        *count = int(sizeof(items) / sizeof(items[0]));
    return items;
}

} // namespace BundleItems
