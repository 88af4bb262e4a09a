#pragma once
// The two picture packs: the knob film and the splash pictures in one, the two
// panel backgrounds in the other. Each picture is a complete image file that
// fills its fixed byte range of the pack exactly.

#include "core/app/appMode_Module.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Packs {

// The pictures.
QImage KnobFilm();
QImage Splash(bool keyboard);
QImage ProgramBackground();
QImage SequencerBackground();

// The image encoded in exactly length bytes (a BMP when that size fits, else a
// PNG padded with a private chunk); empty when it cannot be made to fit.
QByteArray EncodeToLength(const QImage& image, qsizetype length);

// Writes "knapslpak.dat" and "ebkgpak.dat" into the folder.
bool WriteAll(const QString& folder, QStringList& errors);

} // namespace Packs
