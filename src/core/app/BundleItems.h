#pragma once
// The pictures and data files kept in the Resources folder beside the program's
// folder. Each item has one accessor named like it: a picture is loaded on first
// use and kept (while it cannot be loaded every call tries again); a data file
// is read once per run, and a missing or unreadable one reads as empty bytes.

#include <QByteArray>
#include <QImage>
#include <QString>

class QCursor;

namespace BundleItems {
// The Resources folder: ZUVOV_VARNEL_RESOURCES when set, otherwise the folder
// "Resources" beside the folder that holds the executable. Ends in "/".
QString ResourcesFolder();
// Forgets every picture and data file loaded, as a new process starts; the
// test programs call it between tests, the program never does.
void ResetForTest();
// Every picture item with its file name, in the order of the bundle list.
struct PictureItem {
    const char* item;
    const char* file;
    QImage (*accessor)();
};
const PictureItem* PictureItems(int* count);
} // namespace BundleItems

// Pictures (a null image when the file is missing or cannot be decoded).
QImage ButtSlvL();
QImage ButtSlvR();
QImage ButtSlvL18();
QImage ButtSlvR18();
QImage ButtOrgL();
QImage ButtOrgR();
QImage msButtSlvL();
QImage msButtSlvR();
QImage msButtSlvL18();
QImage msButtSlvR18();
QImage bbbut();
QImage bbbutdn();
QImage Arrowleft();
QImage Arrowright();
QImage IledR01();
QImage IledR11();
QImage IledR21();
QImage IledY01();
QImage IledY11();
QImage IledY21();
QImage LED_Ch0();
QImage LED_Ch1();
QImage msLED_Ch0();
QImage msLED_Ch1();
QImage LED_Rect0();
QImage LED_Rect1();
QImage LabelBoxL();
QImage LabelBoxR();
QImage Left_Hor();
QImage right_Hor();
QImage Thumb_Hor();
QImage Top_Ver();
QImage Bottom_Ver();
QImage Thumb_Ver();
QImage Plistrow();
QImage ZuLCD_2();
QImage ZuLCD_sm();
QImage SendPh_up();
QImage ZuLCD();
QImage kbdlcdblk();
QImage ZuvovDsk_pLogo();
QImage ZuvovKbd_pLogo();
QImage ZOR_Logo_White_p();
QImage Zuvov_x4_Wood_L();
QImage Zuvov_x4_Wood_R();
QImage EnvBkNew();
QImage SeqSuvBack();
QImage SeqSuvBackCol();
QImage SeqLedNew();
QImage littlbut();
QImage SliderVBlue();
QImage ThumbBlue();
QImage RoundT();
QImage OctaveLG127();
QImage keyGC();
QImage keyGD();
QImage keyGB();
QImage keyGS();
QImage key_Cd();
QImage key_Cu();
QImage key_Dd();
QImage key_Du();
QImage key_Ed();
QImage key_Eu();
QImage key_Fd();
QImage key_Fu();
QImage key_Gd();
QImage key_Gu();
QImage key_Ad();
QImage key_Au();
QImage key_Bd();
QImage key_Bu();
QImage key_Sd();
QImage key_Su();
QImage morphpic();

// Data files (empty when missing or unreadable).
QByteArray InitialProgramDK();
QByteArray InitialProgramKB();
QByteArray zuvovbanksDK();
QByteArray zuvovbanksKB();
QByteArray X4_AllBanks();
// The picture packs whole; the pictures in them are read range by range from
// the files (appMode_Module), without keeping the packs.
QByteArray ebkgpak();
QByteArray knapslpak();

// The cross-hair cursor item carries no cursor: always none.
const QCursor* MousePointer_Cross();
