/*
 * Draws program list rows from a program's raw bytes and a look that the caller passes in. For a
 * strip list, PaintStripCell settles whether the cell is black, gets the slot and bytes from the
 * row source and hands them to PaintStrip, which lays background, texts and bottom line in that
 * order. For a column list, PaintColumnBackground comes first and SetColumnText second, since the
 * latter may fill over the background and leaves the pen for the list's own text. Lengths are
 * checked before bytes are read, so a short or empty program gives blank texts. The fonts kept by
 * rowFont are the only state held between calls.
 */
#include "core/program/ProgramRows.h"

#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/program/ProgramLayout.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace ProgramRows {

// ---------------------------------------------------------------------------
// Reading the program

namespace {

int byteOf(QByteArrayView program, long long offset)
{
    // The cast keeps a byte such as 0xF0 at 240; as a signed char it would be negative and pass
    // for the -1 of a missing byte.
    return offset >= 0 && offset < program.size() ? static_cast<unsigned char>(program[qsizetype(offset)]) : -1;
}

const ProgramLayout::Layout& layout()
{
    // Looked up on each call instead of being kept, so the offsets match what ZUVOV_MODEL holds at
    // that moment.
    return ProgramLayout::OfBlock(ModuleNew::ZUVOV_MODEL);
}

QString nameOf(QByteArrayView program)
{
    // sliced needs an offset within the view. A program of exactly NAME bytes passes this test and
    // gives an empty name below.
    if (program.size() < ProgramLayout::NAME)
        return QString();
    return QString::fromLatin1(program.sliced(ProgramLayout::NAME).first(
        std::min<qsizetype>(ProgramLayout::NAME_LENGTH, program.size() - ProgramLayout::NAME)));
}

// The category a program names, as the library calls it now; a byte that
// names none (or no byte) stands for the first, where such a program is filed.
QString categoryOf(QByteArrayView program)
{
    // A missing byte comes back as -1 and max lifts it to 0; the test below brings large values to
    // 0 too, so Name gets an index within 0..COUNT-1.
    long long category = std::max(0, byteOf(program, ProgramLayout::CATEGORY));
    if (category >= Categories::COUNT)
        category = 0;
    return Categories::Name(category);
}

QString labelOf(const StripLook& look, const ProgramSlot& slot)
{
    if (look.label == Label::RecordNumber)
        return QString::number(slot.index + 1);
    return Module_GenSupport::FormatPrg(slot.list, slot.index);
}

// One font per size for the whole run, never destroyed, so that no font
// outlives the font database at exit; made as the drawn controls make theirs.
QFont rowFont(int size)
{
    static auto* const kept = new QHash<int, QFont>;
    // The font goes out by value, because a later insert may rehash and would break a reference
    // into the hash.
    if (auto it = kept->constFind(size); it != kept->constEnd())
        return *it;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt wants a pixel size above 0, so 0 and negative sizes become 1, while the hash key stays
    // the size asked for.
    font.setPixelSize(size > 0 ? size : 1); // sizes are points on a 72-dpi screen
    font.setBold(false);
    // Past 64 sizes a font is still made and returned, just not kept, which bounds the hash.
    if (kept->size() < 64)
        kept->insert(size, font);
    return font;
}

// x is passed apart from t.x because texts at the right end work theirs out from the row's width.
void drawText(QPainter& g, const Text& t, int x, bool selected, const QString& text)
{
    g.setFont(rowFont(t.size));
    // QColor made from a QRgb ignores the alpha bits and is opaque, so the looks can hold plain
    // 0xRRGGBB values.
    g.setPen(QColor(selected ? t.selected : t.normal));
    g.drawText(QPointF(x, t.y), text); // y is the baseline
}

const StripForm& formOf(const StripLook& look, Form form)
{
    switch (form) {
    case Form::Expanded:
        return look.expanded;
    case Form::NameOnly:
        return look.nameOnly;
    case Form::NamesAndCategory:
        break;
    }
    return look.namesAndCategory;
}

QImage pictureOf(const Pictures& pictures, Picture picture)
{
    const std::function<QImage()>& accessor = picture == Picture::SmallStrip ? pictures.SmallStrip : pictures.Strip;
    // Calling an empty std::function throws, so an accessor that is not set gives a null image,
    // which the callers treat as a missing picture.
    return accessor ? accessor() : QImage();
}

// The strip picture's left 240 pixels, one row high, stretched over the cell.
void drawStrip(QPainter& g, const QImage& strip, int w, int h)
{
    // Source and target are both h high, so the stretch is horizontal only: a cell 480 wide
    // doubles the 240 pixels.
    g.drawImage(QRect(0, 0, w, h), strip, QRect(0, 0, 240, h));
}

} // namespace

Form FormFor(long long rowHeight)
{
    // Only exact heights match: 47 and 49 both give NamesAndCategory. ArrowAt and InArrowZone
    // choose through this function too, which keeps the arrow in step with the form drawn.
    if (rowHeight == 48)
        return Form::Expanded;
    if (rowHeight == 20)
        return Form::NameOnly;
    return Form::NamesAndCategory;
}

bool ArpOn(QByteArrayView program)
{
    return byteOf(program, layout().arpeggiatorMode) > 0;
}

QString TempoText(const StripLook& look, QByteArrayView program)
{
    const int tempo = byteOf(program, layout().tempo);
    // A tempo byte of 0 still shows as a number; only the -1 of a missing byte gives no text. With
    // the prefix "BPM ", a byte of 120 reads "BPM 120".
    return tempo < 0 ? QString() : QString::fromLatin1(look.tempoPrefix) + QString::number(tempo);
}

// ---------------------------------------------------------------------------
// Strip rows

void PaintStrip(QPainter& g, const RowLook& look, const Pictures& pictures, Form form, QByteArrayView program,
                const ProgramSlot& slot, bool selected, int w, int h, long long rightInset)
{
    const StripLook& s = look.strip;
    const StripForm& f = formOf(s, form);
    // Paired with restore at the end, so the font and pen set here do not leak into what the list
    // draws next.
    g.save();
    if (selected) {
        g.fillRect(QRect(0, 0, w, h), QColor(f.selectedBack));
    } else {
        if (s.blackUnderStrip)
            g.fillRect(QRect(0, 0, w, h), QColor(QRgb(0x000000))); // shows where the strip is missing
        // The picture is fetched only for unselected rows. If it is null, black is already there
        // or is filled below, so the texts have a background either way.
        const QImage strip = pictureOf(pictures, f.picture);
        if (!strip.isNull())
            drawStrip(g, strip, w, h);
        else if (!s.blackUnderStrip)
            g.fillRect(QRect(0, 0, w, h), Qt::black);
    }
    drawText(g, f.label, f.label.x, selected, labelOf(s, slot));
    drawText(g, f.name, f.name.x, selected, nameOf(program));
    if (f.category)
        drawText(g, *f.category, f.category->x, selected, categoryOf(program));
    // Both x values count back from the right edge. In a BANK_ROWS row 300 wide with inset 24, the
    // mark stands at 300 - 74 - 24 = 202 and the tempo at 300 - 30 - 24 = 246. The tempo does not
    // depend on the arpeggiator being on.
    if (f.arpAndTempo) {
        const int inset = int(rightInset);
        if (ArpOn(program))
            drawText(g, s.arp, w - s.arp.x - inset, selected, QStringLiteral("ARP"));
        drawText(g, s.tempo, w - s.tempo.x - inset, selected, TempoText(s, program));
    }
    g.setPen(QColor(BOTTOM_LINE));
    // Drawn after strip and texts so that they do not cover it; h - 1 is the last pixel row inside
    // the cell.
    g.drawLine(0, h - 1, w, h - 1); // the row's bottom separator
    g.restore();
}

void PaintStripCell(QPainter& g, const RowLook& look, const Pictures& pictures, const Cell& cell,
                    const ProgramRowSource* rows, bool arrowShown, int listWidth)
{
    const StripLook& s = look.strip;
    if (!cell.exists) {
        g.fillRect(0, 0, cell.width, cell.height, Qt::black);
        return;
    }
    // rows may be null and SlotOf may give nothing; either way slot stays empty, ProgramAt is not
    // called and the program view is empty.
    const std::optional<ProgramSlot> slot = rows ? rows->SlotOf(cell.row) : std::nullopt;
    const QByteArrayView program = slot ? rows->ProgramAt(cell.row) : QByteArrayView();
    if (s.blackWithoutProgram && program.isEmpty()) {
        g.fillRect(0, 0, cell.width, cell.height, Qt::black);
        return;
    }
    // PaintStrip needs a slot for its label, but copes with an empty program.
    if (slot)
        PaintStrip(g, look, pictures, FormFor(cell.height), program, *slot, cell.selected, cell.width, cell.height,
                   s.rightInset);
    // Comes last so that the arrow lies on top of the strip.
    if (s.arrow && arrowShown && pictures.SendArrow) {
        const QImage arrow = pictures.SendArrow();
        if (!arrow.isNull())
            g.drawImage(ArrowAt(*s.arrow, cell.height, listWidth), arrow);
    }
}

QPointF ArrowAt(const SendArrow& arrow, long long rowHeight, int listWidth)
{
    if (FormFor(rowHeight) == Form::Expanded)
        return arrow.expandedAt;
    // With LIBRARY_ROWS, a row 20 high in a list 300 wide puts the arrow at x = 300 - 80 = 220 and
    // y = (20 - 15) / 2 = 2.5.
    return QPointF(listWidth - arrow.fromRight, (double(rowHeight) - arrow.zone.height()) / 2);
}

bool InArrowZone(const SendArrow& arrow, long long rowHeight, int listWidth, double x, double y)
{
    const QRectF zone = FormFor(rowHeight) == Form::Expanded
                            ? arrow.expandedZone
                            : QRectF(ArrowAt(arrow, rowHeight, listWidth), arrow.zone);
    // QRectF::contains would also accept points on the edge. For the same row, 20 high and 300
    // wide, the zone runs from 220 to 263 across, so x = 220 misses and 221 can hit.
    return x > zone.left() && x < zone.right() && y > zone.top() && y < zone.bottom();
}

// ---------------------------------------------------------------------------
// Column rows

bool PaintColumnBackground(QPainter& g, const RowLook& look, const Pictures& pictures, const Cell& cell)
{
    const ColumnLook& c = look.columns;
    // Without blackBelowRows a cell below the rows goes on and gets its row colour like the
    // others.
    if (!cell.exists && c.blackBelowRows) {
        g.fillRect(0, 0, cell.width, cell.height, QColor::fromRgb(0x000000));
        return true;
    }
    const QRgb rowColour = cell.row % 2 == 0 ? c.even : c.odd;
    bool handled = true;
    switch (c.mark) {
    case Mark::Own: {
        // Needs the row to be both current and selected; where only one holds, SetColumnText lays
        // the mark when the text's turn comes.
        const bool marked = cell.column < c.markedColumns && cell.exists && cell.current && cell.selected;
        g.fillRect(0, 0, cell.width, cell.height, QColor::fromRgb(marked ? c.markColour : rowColour));
        break;
    }
    case Mark::Platform:
        if (cell.selected)
            g.fillRect(0, 0, cell.width, cell.height, cell.highlight);
        else if (!cell.dark)
            g.fillRect(0, 0, cell.width, cell.height, QColor(rowColour));
        // False only for an unselected cell in the dark mode, the one case that fills nothing here
        // and leaves the platform's look.
        handled = cell.selected || !cell.dark;
        break;
    case Mark::PlatformOverStrip:
        handled = false; // the list lays the platform's selection over a selected row
        break;
    }
    // Follows the switch because the strip covers the whole cell, including a colour filled there.
    if (c.strip) {
        const QImage strip = pictureOf(pictures, Picture::Strip);
        if (strip.isNull())
            g.fillRect(0, 0, cell.width, cell.height, QColor::fromRgb(c.stripMissing));
        else
            drawStrip(g, strip, cell.width, cell.height);
    }
    // A negative arrowRows lifts the limit, while 128 keeps the arrow to rows 0 to 127. An
    // arrowColumn of -1 matches no column counted from 0.
    if (cell.column == c.arrowColumn && cell.exists && (c.arrowRows < 0 || cell.row < c.arrowRows)
        && pictures.SendArrow) {
        // Read once by the program's resources and shared from there.
        if (const QImage arrow = pictures.SendArrow(); !arrow.isNull())
            g.drawImage(c.arrowAt, arrow);
    }
    return handled;
}

void SetColumnText(QPainter& g, const RowLook& look, const Cell& cell)
{
    const ColumnLook& c = look.columns;
    switch (c.mark) {
    case Mark::Own:
        if (cell.column < c.markedColumns && (cell.current || cell.selected)) {
            g.fillRect(0, 0, cell.width, cell.height, QColor::fromRgb(c.markColour));
            g.setPen(QColor::fromRgb(c.markedText));
            return;
        }
        break;
    case Mark::Platform:
        // In the dark mode a selected cell does not stop here and takes its column's colour below.
        if (cell.selected && !cell.dark) {
            g.setPen(QColor::fromRgb(c.markedText));
            return;
        }
        break;
    case Mark::PlatformOverStrip:
        // Only the current row stops here; other selected rows keep their column colours.
        if (cell.current) {
            g.setPen(QColor::fromRgb(c.currentText));
            return;
        }
        break;
    }
    if (cell.column < 0 || cell.column >= (long long)c.text.size())
        return;
    // Returning before setPen keeps the colour the painter already has. With SNAPSHOT_ROWS,
    // columns 0 and 2 still take their gold and blue in the dark mode.
    if (cell.column == 1 && cell.dark && c.darkKeepsName)
        return;
    g.setPen(QColor::fromRgb(c.text[size_t(cell.column)]));
}

} // namespace ProgramRows
