/*
 * Compares two folders of PNG files by name and reports the differences on standard output.
 * Folders merges the names from both sides, loads each pair and hands it to Pictures, which counts
 * differing pixels and bounds them with a rectangle. Every name ends as identical, different or
 * missing, and those counts give the summary and the return value.
 */
#include "Compare.h"

#include <QDir>
#include <QTextStream>

#include <set>

namespace Compare {

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString describe(const QImage& image)
{
    return QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
}

} // namespace

Difference Pictures(const QImage& a, const QImage& b)
{
    Difference d;
    // This early return leaves pixels at 0, so a caller must look at sameSize before it reads a
    // zero as equality.
    if (a.size() != b.size()) {
        d.sameSize = false;
        return d;
    }
    // One common format lets the scan lines be read as QRgb, whatever depth each file was stored
    // in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first differing pixel sets all four. QRect takes both
    // corners as inside: columns 3 to 7 give a width of 5.
    int top = left.height(), bottom = -1, first = left.width(), last = -1;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            if (l[x] != r[x]) {
                ++d.pixels;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    if (d.pixels > 0)
        d.box = QRect(QPoint(first, top), QPoint(last, bottom));
    return d;
}

int Folders(const QString& a, const QString& b)
{
    const QDir dirA(a), dirB(b);
    for (const QDir& dir : {dirA, dirB})
        if (!dir.exists()) {
            out() << "no such folder: " << dir.path() << Qt::endl;
            return 2;
        }
    const QStringList filter{QStringLiteral("*.png")};
    const QStringList namesA = dirA.entryList(filter, QDir::Files, QDir::Name);
    const QStringList namesB = dirB.entryList(filter, QDir::Files, QDir::Name);
    // The set drops names found on both sides and keeps the report in sorted order.
    std::set<QString> names(namesA.begin(), namesA.end());
    names.insert(namesB.begin(), namesB.end());
    if (names.empty()) {
        out() << "neither folder holds a picture" << Qt::endl;
        return 2;
    }

    int missing = 0, different = 0;
    for (const QString& name : names) {
        const bool inA = namesA.contains(name), inB = namesB.contains(name);
        if (!inA || !inB) {
            ++missing;
            out() << name << ": missing in " << (inA ? b : a) << Qt::endl;
            continue;
        }
        const QImage left(dirA.filePath(name)), right(dirB.filePath(name));
        if (left.isNull() || right.isNull()) {
            ++different;
            out() << name << ": cannot be read in " << (left.isNull() ? a : b) << Qt::endl;
            continue;
        }
        const Difference d = Pictures(left, right);
        if (!d.sameSize) {
            ++different;
            out() << name << ": size " << describe(left) << " against " << describe(right) << Qt::endl;
        } else if (d.pixels > 0) {
            ++different;
            out() << name << ": " << d.pixels << " pixels differ, within x " << d.box.left() << "-" << d.box.right()
                  << ", y " << d.box.top() << "-" << d.box.bottom() << Qt::endl;
        }
    }
    // The continues above let a name count once at most, so the subtraction cannot wrap: 10 names
    // with 1 missing and 2 different leave 7 identical.
    out() << names.size() << " pictures: " << names.size() - size_t(missing + different) << " identical, "
          << different << " different, " << missing << " missing on one side" << Qt::endl;
    return missing + different == 0 ? 0 : 1;
}

} // namespace Compare
