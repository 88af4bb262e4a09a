#include "core/app/appMode_Module.h"

#include "core/app/BundleItems.h"

#include <QFile>

#include <algorithm>

namespace appMode_Module {

namespace {

// The packs' files, those of the data items knapslpak and ebkgpak.
constexpr const char* kKnobsAndSplashes = "knapslpak.dat";
constexpr const char* kBackgrounds = "ebkgpak.dat";

} // namespace

QImage CutPicture(const QByteArray& pack, PackRange range)
{
    const qsizetype at = range.first - 1;
    if (at < 0 || range.length <= 0 || at >= pack.size())
        return QImage();
    const qsizetype length = std::min(range.length, pack.size() - at);
    // The cut is decoded straight from the pack's bytes; no copy of them.
    const QByteArray cut = QByteArray::fromRawData(pack.constData() + at, length);
    return QImage::fromData(cut);
}

QImage ReadPicture(const char* packFile, PackRange range)
{
    if (range.first < 1 || range.length <= 0)
        return QImage();
    // Unbuffered: the range comes straight into the one block it is decoded from.
    QFile pack(BundleItems::ResourcesFolder() + QLatin1String(packFile));
    if (!pack.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !pack.seek(range.first - 1))
        return QImage();
    return QImage::fromData(pack.read(range.length));
}

QImage get_Knob_Zuvov_dk()
{
    return ReadPicture(kKnobsAndSplashes, KNOB_FILM);
}

QImage get_m_dsk_spl()
{
    return ReadPicture(kKnobsAndSplashes, DESKTOP_SPLASH);
}

QImage get_m_kbd_spl()
{
    return ReadPicture(kKnobsAndSplashes, KEYBOARD_SPLASH);
}

QImage get_ZubackSnd()
{
    return ReadPicture(kBackgrounds, PROGRAM_BACKGROUND);
}

QImage get_ZubackSeq()
{
    return ReadPicture(kBackgrounds, SEQUENCER_BACKGROUND);
}

} // namespace appMode_Module
