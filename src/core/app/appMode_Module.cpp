#include "core/app/appMode_Module.h"

#include "core/app/BundleItems.h"

#include <algorithm>

namespace appMode_Module {

QImage CutPicture(const QByteArray& pack, PackRange range)
{
    const qsizetype at = range.first - 1;
    if (at < 0 || range.length <= 0 || at >= pack.size())
        return QImage();
    const qsizetype length = std::min(range.length, pack.size() - at);
    // The cut is decoded straight from the cached pack; no copy of its bytes.
    const QByteArray cut = QByteArray::fromRawData(pack.constData() + at, length);
    return QImage::fromData(cut);
}

QImage get_Knob_Zuvov_dk()
{
    return CutPicture(knapslpak(), KNOB_FILM);
}

QImage get_m_dsk_spl()
{
    return CutPicture(knapslpak(), DESKTOP_SPLASH);
}

QImage get_m_kbd_spl()
{
    return CutPicture(knapslpak(), KEYBOARD_SPLASH);
}

QImage get_ZubackSnd()
{
    return CutPicture(ebkgpak(), PROGRAM_BACKGROUND);
}

QImage get_ZubackSeq()
{
    return CutPicture(ebkgpak(), SEQUENCER_BACKGROUND);
}

} // namespace appMode_Module
