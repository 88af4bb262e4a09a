#pragma once
// Compares two folders of window pictures, file by file and pixel by pixel.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace Compare {

// How one picture differs from the other.
struct Difference {
    bool sameSize = true;
    long long pixels = 0; // differing pixels, when the sizes agree
    QRect box;            // the smallest rectangle holding them
};

// Compares two pictures pixel by pixel, transparency included.
Difference Pictures(const QImage& a, const QImage& b);

// Writes one line for each picture missing on one side, unreadable or
// different, and a summary; 0 when both folders hold the same pictures and
// every one is identical, 1 when any differs or is missing, 2 when a folder
// cannot be read or neither holds a picture.
int Folders(const QString& a, const QString& b);

} // namespace Compare
