/*
 * Paints one library record as one list row. The ROW_BOX functions settle only which mode applies;
 * drawRow then does the painting for all of them, fetching the name, category, arpeggiator state
 * and tempo from the library as it goes. Bytes read directly here go through recordByte, which
 * turns anything outside the category's block into -1, so a short block yields an empty text and
 * no stray read.
 */
#include "library/LibraryRows.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"
#include "core/base/Model.h"
#include "core/library/Library_Class.h"

namespace LibraryRows {

namespace {

enum class Mode { Expanded, NameCategory, NameOnly };

// Byte `offset` of the record, -1 where the category's block ends first.
int recordByte(const Library_Class& library, long long category, long long item, int offset)
{
    // A negative item has to be refused here: it would make a negative position, which passes the
    // size test below.
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT || item < 0)
        return -1;
    const QByteArray& block = library.DATAS[size_t(category)];
    const long long at = item * Library_Class::ItemSize + offset;
    // The cast keeps bytes above 127 positive: 0xFF reads as 255 and cannot be mistaken for the -1
    // of a missing byte.
    return at < block.size() ? (unsigned char)block[qsizetype(at)] : -1;
}

bool desktop()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP;
}

void text(QPainter& g, int size, QRgb colour, int x, int y, const QString& s)
{
    g.setFont(ControlSupport::SystemFont(size)); // sizes are points on a 72-dpi screen
    // QColor built from a QRgb ignores the alpha byte, so the header's RRGGBB constants paint
    // opaque.
    g.setPen(QColor(colour));
    g.drawText(QPointF(x, y), s); // y is the baseline
}

QString categoryName(const Library_Class& library, long long category, long long item)
{
    long long named = library.get_Cat(category, item);
    if (named < 0 || named >= Library_Class::CATEGORY_COUNT)
        named = 0; // a byte from elsewhere names no category: shown as the first, where it is filed
    return library.Cat_Label[size_t(named)];
}

void drawRow(Library_Class& library, Mode mode, bool selected, long long category, long long item, QPainter& g,
             int w, int h)
{
    // Font and pen change below; the save and restore pair keeps them from leaking into whatever
    // the painter draws next.
    g.save();
    if (selected) {
        g.fillRect(QRect(0, 0, w, h), QColor(mode == Mode::NameOnly ? SELECTED_BACK_NAME_ONLY : SELECTED_BACK));
    } else {
        // Only the width is stretched: 240 pixels of the strip are spread over w, while h source
        // lines fill h target lines.
        const QImage strip = mode == Mode::NameOnly ? ZuLCD_sm() : ZuLCD_2();
        if (strip.isNull())
            g.fillRect(QRect(0, 0, w, h), Qt::black);
        else
            g.drawImage(QRect(0, 0, w, h), strip, QRect(0, 0, 240, h));
    }
    const int line = mode == Mode::NameOnly ? 13 : 15;
    text(g, 12, selected ? NUMBER_SELECTED : NUMBER, 6, line, QString::number(item + 1));
    text(g, 12, selected ? NAME_SELECTED : NAME, 66, line, QString::fromLatin1(library.get_Name(category, item)));
    if (mode == Mode::Expanded) {
        text(g, 11, CATEGORY, 16, 42, categoryName(library, category, item));
        if (getPar_Arp(library, category, item))
            text(g, 10, ARP, w - 100, 42, QStringLiteral("ARP"));
        // With w at 300 the ARP mark starts at 200 and the tempo at 246.
        text(g, 10, selected ? TEMPO_SELECTED : TEMPO, w - 54, 42, get_BPM(library, category, item));
    } else if (mode == Mode::NameCategory) {
        text(g, 11, CATEGORY, 100, 28, categoryName(library, category, item));
    }
    g.setPen(QColor(BOTTOM_LINE));
    g.drawLine(0, h - 1, w, h - 1);
    g.restore();
}

} // namespace

void ROW_BOX_exp(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                 int h)
{
    drawRow(library, Mode::Expanded, selected, category, item, g, w, h);
}

void ROW_BOX_ncat(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                  int h)
{
    drawRow(library, Mode::NameCategory, selected, category, item, g, w, h);
}

void ROW_BOX_nn(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                int h)
{
    drawRow(library, Mode::NameOnly, selected, category, item, g, w, h);
}

// rowHeight picks the layout and h the painted height, so the two have to be passed in agreement.
void ROW_BOX(Library_Class& library, long long rowHeight, bool selected, long long category, long long item,
             QPainter& g, int w, int h)
{
    const Mode mode = rowHeight == EXPANDED ? Mode::Expanded
                    : rowHeight == NAME_ONLY ? Mode::NameOnly
                                             : Mode::NameCategory;
    drawRow(library, mode, selected, category, item, g, w, h);
}

QString get_BPM(const Library_Class& library, long long category, long long item)
{
    // A tempo byte of 0 still gives "BPM 0"; only a missing byte gives the empty string.
    const int tempo = recordByte(library, category, item, desktop() ? 95 : 101);
    return tempo < 0 ? QString() : QStringLiteral("BPM ") + QString::number(tempo);
}

bool getPar_Arp(const Library_Class& library, long long category, long long item)
{
    return library.getPar_Arp(category, item);
}

} // namespace LibraryRows
