#pragma once
// The five large pictures kept in the two picture packs: the knob film and the
// two splash pictures in "knapslpak.dat", the two panel backgrounds in
// "ebkgpak.dat". Each picture is a complete image file at a fixed byte range of
// its pack. Every call reads its range from the pack file and decodes it anew;
// nothing is kept here, not even the pack's bytes: the pictures are decoded
// once each by the callers that keep them (or on each paint of a splash), and
// the 5 MB of packs kept for the whole run would serve nothing else.
//
// A pack that is missing, too short or damaged gives a null picture, never a
// failure: the caller draws a plain fall-back.

#include <QByteArray>
#include <QImage>

namespace appMode_Module {

// A picture's place in its pack: its first byte counted from 1, and its length.
struct PackRange {
    qsizetype first;
    qsizetype length;
};
inline constexpr PackRange KNOB_FILM{4097, 423414};
inline constexpr PackRange DESKTOP_SPLASH{427511, 117460};
inline constexpr PackRange KEYBOARD_SPLASH{544971, 105918};
inline constexpr PackRange PROGRAM_BACKGROUND{4097, 2416454};
inline constexpr PackRange SEQUENCER_BACKGROUND{2420551, 2416454};

// Decodes the bytes of the range (as many of them as the pack holds; none when
// it ends before the range begins). The image format is told by the data.
QImage CutPicture(const QByteArray& pack, PackRange range);
// The same for the pack file of that name in the Resources folder, reading the
// range's bytes alone; a missing or unreadable file gives a null picture.
QImage ReadPicture(const char* packFile, PackRange range);

QImage get_Knob_Zuvov_dk(); // the knob film: 61 frames of 48 x 48, one every 49 pixels
QImage get_m_dsk_spl();     // the Vazur Avizoru splash picture
QImage get_m_kbd_spl();     // the Viviz Izirodir splash picture
QImage get_ZubackSnd();     // the background of the program editor panel
QImage get_ZubackSeq();     // the background of the sequencer panel

} // namespace appMode_Module
