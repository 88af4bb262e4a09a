/*
 * Serves the program's pictures and data files from a resources folder on disk. The picture
 * functions hand a file name to one shared loader, which keeps decoded images by name for the rest
 * of the run; each data function keeps its file's bytes in a static record of its own. Both
 * loaders ask ResourcesFolder for the place only when they go to disk, so a later change of the
 * environment variable does not touch what is already held. A table at the end pairs each picture
 * function with its name and file, so that a caller can walk them in a loop.
 */
#include "app/BundleItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// Goes to disk only when the name is not in the cache. The image returned shares its pixels with
// the cached one until either is written to; QImage then makes a copy, so a caller that paints on
// its image leaves the cache as it was.
QImage picture(const char* file)
{
    // One cache for all the picture functions, with no lock around it: calls must not overlap from
    // different threads.
    static QHash<QString, QImage> cache;
    const QString name = QString::fromLatin1(file);
    // constFind adds nothing on a miss, where the [] operator would leave a null image under the
    // name and make the next lookup a hit.
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    QImage image(BundleItems::ResourcesFolder() + name);
    // A file that is missing or cannot be decoded gives a null image. It is returned but not
    // stored, so the next call for that name tries the disk again.
    if (!image.isNull())
        cache.insert(name, image);
    return image;
}

struct DataItem {
    // Needed beside the bytes, because an empty array alone could mean a file not yet tried, an
    // empty file or a failed open.
    bool loaded = false;
    QByteArray bytes;
};

// The file name counts only in the first call for an item; after that the held bytes are returned
// whatever name is passed. An item must therefore stay tied to one file.
QByteArray data(DataItem& item, const char* file)
{
    if (item.loaded)
        return item.bytes;
    // Set before the open, so a failure is remembered too: the item stays empty until the program
    // ends, unlike a picture, which is tried again.
    item.loaded = true;
    QFile f(BundleItems::ResourcesFolder() + QString::fromLatin1(file));
    if (f.open(QIODevice::ReadOnly))
        item.bytes = f.readAll();
    return item.bytes;
}

} // namespace

namespace BundleItems {

// The result ends in "/" on both paths, and the loaders rely on it, since they append the bare
// file name.
QString ResourcesFolder()
{
    // qgetenv gives an empty array for a variable that is unset as well as for one set to nothing;
    // both lead to the folder beside the executable's own.
    const QByteArray overridden = qgetenv("ZUVOV_VARNEL_RESOURCES");
    if (!overridden.isEmpty()) {
        QString folder = QString::fromLocal8Bit(overridden);
        // With "/tmp/res" in the variable the result is "/tmp/res/"; "/tmp/res/" is kept as it is,
        // without a second slash.
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    }
    // Qt knows this path only once the application object exists, so without the variable no
    // picture or data file may be asked for earlier. In a macOS bundle, ".../Contents/MacOS" goes
    // up to ".../Contents" and gives ".../Contents/Resources/".
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.absolutePath() + QStringLiteral("/Resources/");
}

} // namespace BundleItems

// The string is both the cache key and the file name, extension included, so it has to match the
// file on disk. A function's name and file are repeated in its row of PictureItems; change both
// places together.
QImage ButtSlvL() { return picture("ButtSlvL.png"); }
QImage ButtSlvR() { return picture("ButtSlvR.png"); }
QImage ButtSlvL18() { return picture("ButtSlvL18.png"); }
QImage ButtSlvR18() { return picture("ButtSlvR18.png"); }
QImage ButtOrgL() { return picture("ButtOrgL.png"); }
QImage ButtOrgR() { return picture("ButtOrgR.png"); }
QImage msButtSlvL() { return picture("msButtSlvL.png"); }
QImage msButtSlvR() { return picture("msButtSlvR.png"); }
QImage msButtSlvL18() { return picture("msButtSlvL18.png"); }
QImage msButtSlvR18() { return picture("msButtSlvR18.png"); }
QImage bbbut() { return picture("bbbut.bmp"); }
QImage bbbutdn() { return picture("bbbutdn.bmp"); }
QImage Arrowleft() { return picture("Arrowleft.png"); }
QImage Arrowright() { return picture("Arrowright.png"); }
// In this group of six the function name has one more digit than the file: IledR01 reads
// IledR0.png and IledY21 reads IledY2.png.
QImage IledR01() { return picture("IledR0.png"); }
QImage IledR11() { return picture("IledR1.png"); }
QImage IledR21() { return picture("IledR2.png"); }
QImage IledY01() { return picture("IledY0.png"); }
QImage IledY11() { return picture("IledY1.png"); }
QImage IledY21() { return picture("IledY2.png"); }
QImage LED_Ch0() { return picture("LED_Ch0.bmp"); }
QImage LED_Ch1() { return picture("LED_Ch1.bmp"); }
QImage msLED_Ch0() { return picture("msLED_Ch0.bmp"); }
QImage msLED_Ch1() { return picture("msLED_Ch1.bmp"); }
QImage LED_Rect0() { return picture("LED_Rect0.png"); }
QImage LED_Rect1() { return picture("LED_Rect1.png"); }
QImage LabelBoxL() { return picture("LabelBoxL.png"); }
QImage LabelBoxR() { return picture("LabelBoxR.png"); }
QImage Left_Hor() { return picture("Left_Hor.png"); }
QImage right_Hor() { return picture("right_Hor.png"); }
QImage Thumb_Hor() { return picture("Thumb_Hor.bmp"); }
QImage Top_Ver() { return picture("Top_Ver.png"); }
QImage Bottom_Ver() { return picture("Bottom_Ver.png"); }
QImage Thumb_Ver() { return picture("Thumb_Ver.bmp"); }
QImage Plistrow() { return picture("Plistrow.bmp"); }
QImage ZuLCD_2() { return picture("ZuLCD_2.bmp"); }
QImage ZuLCD_sm() { return picture("ZuLCD_sm.bmp"); }
QImage SendPh_up() { return picture("SendPh_up.png"); }
QImage ZuLCD() { return picture("ZuLCD.png"); }
QImage kbdlcdblk() { return picture("kbdlcdblk.bmp"); }
QImage ZuvovDsk_pLogo() { return picture("ZuvovDsk_pLogo.png"); }
QImage ZuvovKbd_pLogo() { return picture("ZuvovKbd_pLogo.png"); }
QImage ZOR_Logo_White_p() { return picture("ZOR_Logo_White_p.png"); }
QImage Zuvov_x4_Wood_L() { return picture("Zuvov_x4_Wood_L.png"); }
QImage Zuvov_x4_Wood_R() { return picture("Zuvov_x4_Wood_R.png"); }
QImage EnvBkNew() { return picture("EnvBkNew.png"); }
QImage SeqSuvBack() { return picture("SeqSuvBack.png"); }
QImage SeqSuvBackCol() { return picture("SeqSuvBackCol.png"); }
QImage SeqLedNew() { return picture("SeqLedNew.png"); }
QImage littlbut() { return picture("littlbut.png"); }
QImage SliderVBlue() { return picture("SliderVBlue.bmp"); }
QImage ThumbBlue() { return picture("ThumbBlue.bmp"); }
QImage RoundT() { return picture("RoundT.bmp"); }
QImage OctaveLG127() { return picture("OctaveLG127.bmp"); }
QImage keyGC() { return picture("keyGC.bmp"); }
QImage keyGD() { return picture("keyGD.bmp"); }
QImage keyGB() { return picture("keyGB.bmp"); }
QImage keyGS() { return picture("keyGS.bmp"); }
QImage key_Cd() { return picture("key_Cd.png"); }
QImage key_Cu() { return picture("key_Cu.png"); }
QImage key_Dd() { return picture("key_Dd.png"); }
QImage key_Du() { return picture("key_Du.png"); }
QImage key_Ed() { return picture("key_Ed.png"); }
QImage key_Eu() { return picture("key_Eu.png"); }
QImage key_Fd() { return picture("key_Fd.png"); }
QImage key_Fu() { return picture("key_Fu.png"); }
QImage key_Gd() { return picture("key_Gd.png"); }
QImage key_Gu() { return picture("key_Gu.png"); }
QImage key_Ad() { return picture("key_Ad.png"); }
QImage key_Au() { return picture("key_Au.png"); }
QImage key_Bd() { return picture("key_Bd.png"); }
QImage key_Bu() { return picture("key_Bu.png"); }
QImage key_Sd() { return picture("key_Sd.bmp"); }
QImage key_Su() { return picture("key_Su.bmp"); }
QImage morphpic() { return picture("morphpic.png"); }

// Each expansion has its own static item, so the files are loaded and remembered apart. The item
// cannot move into the shared loader, where the first file read would answer for all the others.
#define ZV_DATA_ITEM(name, file)       \
    QByteArray name()                  \
    {                                  \
        static DataItem item;          \
        return data(item, file);       \
    }
// The file is passed whole because its extension does not follow from the name: zuvovbanksDK is a
// .dat, zuvovbanksKB a .zuv.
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
    // The result is null on every call, so a caller has to test it before using it as a cursor.
    return nullptr;
}

namespace BundleItems {

// The table is static: the pointer stays valid for the whole run and the caller must not delete
// it. No end marker closes the rows, so a caller that loops over them needs the count; one that
// passes null gets the table alone.
const PictureItem* PictureItems(int* count)
{
    // The rows hold function addresses, not images, so asking for the table decodes nothing; a
    // picture is read when its function is called. The leading :: names the global functions
    // defined above, outside this namespace.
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
    // Worked out from the array itself, now 75 rows, so an added or removed row changes the count
    // without an edit here.
    if (count)
        *count = int(sizeof(items) / sizeof(items[0]));
    return items;
}

} // namespace BundleItems
