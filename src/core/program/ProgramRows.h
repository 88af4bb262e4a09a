#pragma once
// The one painter of program list rows, and the table of the lists' looks.
//
// Strip lists (the bank lists, the category view and the library list) draw
// each row whole from its program's bytes, a strip in the look of the
// instrument's display, in one of three forms that the row height chooses:
// label, name, category, "ARP" mark and tempo when expanded; label, name and
// category; or label and name alone. The label is the bank and program of
// the row's slot, or the record's number.
//
// Column lists (the phantom programs, the snapshots, the offspring and the
// write dialog's lists) keep their texts in their cells: the painter gives
// each cell its background, its mark when selected, its send arrow and the
// colour of its text, and the list draws the text in that colour.
//
// What tells the lists apart is data of the table below; the painter keeps
// no state, and reads the program's name, category, arpeggiator and tempo
// where ProgramLayout places them.

#include "core/program/ProgramRowSource.h"

#include <QBrush>
#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>

namespace ProgramRows {

// The forms of a strip row.
enum class Form { Expanded, NamesAndCategory, NameOnly };
// The form a row height chooses: 48 Expanded, 20 Name Only, any other
// height Names and Category.
Form FormFor(long long rowHeight);

// The bundle's pictures that rows are drawn with, as their accessors give
// them: the program's floor of the core does not reach the bundle itself.
struct Pictures {
    std::function<QImage()> Strip;      // the display strip, its left 240 pixels used
    std::function<QImage()> SmallStrip; // the narrower strip of the library's Name Only rows
    std::function<QImage()> SendArrow;  // the send arrow
};
enum class Picture { Strip, SmallStrip };

// A text at (x, y), y its baseline, of a size in points on a 72-dpi screen,
// in one colour on a selected row and another on the others.
struct Text {
    int x;
    int y;
    int size;
    QRgb selected;
    QRgb normal;
};

struct StripForm {
    QRgb selectedBack;
    Picture picture;
    Text label;
    Text name;
    std::optional<Text> category;
    // The "ARP" mark (only for a program whose arpeggiator is on) and the
    // tempo, at the right end.
    bool arpAndTempo;
};

enum class Label {
    BankAndProgram, // the slot's bank and program as Module_GenSupport::FormatPrg shows them
    RecordNumber,   // the slot's record counted from 1
};

// The library's send arrow and its click zone: a fixed place in the
// Expanded form, elsewhere a place from the list's right edge, centred on
// the row (the top a real number, (height - 15) / 2). The zone is open at
// every edge.
struct SendArrow {
    QPointF expandedAt;
    QRectF expandedZone;
    int fromRight;
    QSizeF zone;
};

struct StripLook {
    StripForm expanded;
    StripForm namesAndCategory;
    StripForm nameOnly;
    Label label;
    // x of these two counts from the row's right edge, further in by the
    // inset the drawing is given.
    Text arp;
    Text tempo;
    // What stands before the tempo's number. A tempo shows only while the
    // program's bytes reach its byte.
    const char* tempoPrefix;
    // The inset a list of this look gives its rows.
    long long rightInset;
    // An unselected row is first filled black under its strip (else black
    // stands only where the strip picture is missing).
    bool blackUnderStrip;
    // A row whose slot holds no program is black (else the row is drawn
    // without one: its number, a blank name and the first category).
    bool blackWithoutProgram;
    std::optional<SendArrow> arrow;
};

// How a column list marks its selected rows.
enum class Mark {
    // Its own colour in the first columns, behind black text: the
    // background where the row is the current one and selected, the text's
    // cell where it is either.
    Own,
    // The platform's selection over the whole row, behind black text; in
    // the dark mode the platform's look stands instead of the rows' own.
    Platform,
    // The platform's selection laid by the list over the strip; the current
    // row's text in its own colour.
    PlatformOverStrip,
};

struct ColumnLook {
    Mark mark;
    // Row backgrounds: alternating colours from row 0 (also below the last
    // row), or the strip picture with a colour where it is missing.
    QRgb even;
    QRgb odd;
    bool strip;
    QRgb stripMissing;
    // Below the last row: black, or the rows' alternation.
    bool blackBelowRows;
    // The mark: its colour and the columns it covers (Own), the text on it
    // (Own, Platform), the current row's text (PlatformOverStrip).
    QRgb markColour;
    int markedColumns;
    QRgb markedText;
    QRgb currentText;
    // The text colour of columns 0 to 2; other columns keep the list's.
    std::array<QRgb, 3> text;
    // In the dark mode the name column keeps the list's colour.
    bool darkKeepsName;
    // The send arrow's column (-1: none), its place in the cell, and how
    // many rows from the first carry it (-1: every row).
    int arrowColumn;
    QPoint arrowAt;
    long long arrowRows;
};

struct RowLook {
    enum class Kind { Strip, Columns } kind;
    StripLook strip;
    ColumnLook columns;
};

// ---------------------------------------------------------------------------
// The table: the bank lists and the category view (BANK_ROWS), the library
// list (LIBRARY_ROWS), the phantom program list (PHANTOM_ROWS), the snapshot
// list (SNAPSHOT_ROWS), the offspring lists and the write dialog's lists
// (LCD_ROWS).

// The strip rows' shared colours (RRGGBB).
inline constexpr QRgb SELECTED_BLUE = 0x0078D7;
inline constexpr QRgb SELECTED_BLACK = 0x000000;
inline constexpr Text STRIP_LABEL{6, 15, 12, 0xF0C646, 0xECB613};
inline constexpr Text STRIP_NAME{66, 15, 12, 0xFFFFFE, 0xF4F4F4};
inline constexpr Text STRIP_LABEL_LOW{6, 13, 12, 0xF0C646, 0xECB613};
inline constexpr Text STRIP_NAME_LOW{66, 13, 12, 0xFFFFFE, 0xF4F4F4};
inline constexpr QRgb CATEGORY_COLOUR = 0x8BB5E2;
inline constexpr Text CATEGORY_BESIDE_NAME{100, 28, 11, CATEGORY_COLOUR, CATEGORY_COLOUR};
inline constexpr QRgb ARP_COLOUR = 0xE18324;
inline constexpr QRgb TEMPO_SELECTED_COLOUR = 0xC4ECFF;
inline constexpr QRgb TEMPO_COLOUR = 0x51C7FF;
inline constexpr QRgb BOTTOM_LINE = 0x8F8F8F;

// The column rows' shared colours.
inline constexpr QRgb EVEN_ROW = 0x353535;
inline constexpr QRgb ODD_ROW = 0x242424;
inline constexpr QRgb NUMBER_GOLD = 0xEEC139;
inline constexpr QRgb CATEGORY_BLUE = 0x6098D7;

inline constexpr RowLook BANK_ROWS{
    .kind = RowLook::Kind::Strip,
    .strip =
        {
            .expanded = {SELECTED_BLUE, Picture::Strip, STRIP_LABEL, STRIP_NAME,
                         Text{8, 42, 11, CATEGORY_COLOUR, CATEGORY_COLOUR}, true},
            .namesAndCategory = {SELECTED_BLUE, Picture::Strip, STRIP_LABEL, STRIP_NAME, CATEGORY_BESIDE_NAME, false},
            .nameOnly = {SELECTED_BLACK, Picture::Strip, STRIP_LABEL_LOW, STRIP_NAME_LOW, std::nullopt, false},
            .label = Label::BankAndProgram,
            .arp = {74, 42, 10, ARP_COLOUR, ARP_COLOUR},
            .tempo = {30, 42, 10, TEMPO_SELECTED_COLOUR, TEMPO_COLOUR},
            .tempoPrefix = "",
            .rightInset = 24,
            .blackUnderStrip = true,
            .blackWithoutProgram = true,
            .arrow = std::nullopt,
        },
    .columns = {},
};

inline constexpr RowLook LIBRARY_ROWS{
    .kind = RowLook::Kind::Strip,
    .strip =
        {
            .expanded = {SELECTED_BLUE, Picture::Strip, STRIP_LABEL, STRIP_NAME,
                         Text{16, 42, 11, CATEGORY_COLOUR, CATEGORY_COLOUR}, true},
            .namesAndCategory = {SELECTED_BLUE, Picture::Strip, STRIP_LABEL, STRIP_NAME, CATEGORY_BESIDE_NAME, false},
            .nameOnly = {SELECTED_BLACK, Picture::SmallStrip, STRIP_LABEL_LOW, STRIP_NAME_LOW, std::nullopt, false},
            .label = Label::RecordNumber,
            .arp = {100, 42, 10, ARP_COLOUR, ARP_COLOUR},
            .tempo = {54, 42, 10, TEMPO_SELECTED_COLOUR, TEMPO_COLOUR},
            .tempoPrefix = "BPM ",
            .rightInset = 0,
            .blackUnderStrip = false,
            .blackWithoutProgram = false,
            .arrow = SendArrow{QPointF(240, 8), QRectF(240, 7, 43, 16), 80, QSizeF(43, 15)},
        },
    .columns = {},
};

inline constexpr RowLook PHANTOM_ROWS{
    .kind = RowLook::Kind::Columns,
    .strip = {},
    .columns =
        {
            .mark = Mark::Own,
            .even = EVEN_ROW,
            .odd = ODD_ROW,
            .strip = false,
            .stripMissing = 0,
            .blackBelowRows = false,
            .markColour = 0x0093D9,
            .markedColumns = 2,
            .markedText = 0x000000,
            .currentText = 0,
            .text = {NUMBER_GOLD, 0xFFFFFF, CATEGORY_BLUE},
            .darkKeepsName = false,
            .arrowColumn = 3,
            .arrowAt = QPoint(4, 4),
            .arrowRows = 128,
        },
};

inline constexpr RowLook SNAPSHOT_ROWS{
    .kind = RowLook::Kind::Columns,
    .strip = {},
    .columns =
        {
            .mark = Mark::Platform,
            .even = EVEN_ROW,
            .odd = ODD_ROW,
            .strip = false,
            .stripMissing = 0,
            .blackBelowRows = false,
            .markColour = 0,
            .markedColumns = 0,
            .markedText = 0x000000,
            .currentText = 0,
            .text = {NUMBER_GOLD, 0xFFFFFF, CATEGORY_BLUE},
            .darkKeepsName = true,
            .arrowColumn = 3,
            .arrowAt = QPoint(2, 2),
            .arrowRows = -1,
        },
};

inline constexpr RowLook LCD_ROWS{
    .kind = RowLook::Kind::Columns,
    .strip = {},
    .columns =
        {
            .mark = Mark::PlatformOverStrip,
            .even = 0,
            .odd = 0,
            .strip = true,
            .stripMissing = 0x1A2420,
            .blackBelowRows = true,
            .markColour = 0,
            .markedColumns = 0,
            .markedText = 0,
            .currentText = 0xFFFFEE,
            .text = {0xD3A412, 0xFFFFFF, CATEGORY_BLUE},
            .darkKeepsName = false,
            .arrowColumn = -1,
            .arrowAt = QPoint(),
            .arrowRows = -1,
        },
};

// A cell as the list that paints it knows it.
struct Cell {
    long long row;
    long long column;
    int width;
    int height;
    bool exists;   // the row is one of the list's rows
    bool selected; // the row is selected
    bool current;  // the row is the list's selected row (the first of several)
    bool dark;     // the platform is in its dark mode
    QBrush highlight; // the platform's selection
};

// A strip row drawn whole over (0, 0, w, h) from the program's bytes (none
// for a row without a program) in a form of the look; the slot names the
// label.
void PaintStrip(QPainter& g, const RowLook& look, const Pictures& pictures, Form form, QByteArrayView program,
                const ProgramSlot& slot, bool selected, int w, int h, long long rightInset);

// One cell of a strip list, the row place's only cell: black below the rows
// and where the look wants a row without a program black; else the row drawn
// from the source in the form of the cell's height; then the send arrow
// where the look has one and the list shows it. The list draws nothing more.
void PaintStripCell(QPainter& g, const RowLook& look, const Pictures& pictures, const Cell& cell,
                    const ProgramRowSource* rows, bool arrowShown, int listWidth);

// The background of one cell of a column list; true when the list is to lay
// no selection of its own over it.
bool PaintColumnBackground(QPainter& g, const RowLook& look, const Pictures& pictures, const Cell& cell);
// The colour of one cell's text of a column list, set as the painter's pen,
// with the mark's fill under the text where the look wants one. The list
// then draws the cell's text.
void SetColumnText(QPainter& g, const RowLook& look, const Cell& cell);

// The send arrow's top left in a row of this height in a list of this
// width, and whether a point of the row lies in its zone.
QPointF ArrowAt(const SendArrow& arrow, long long rowHeight, int listWidth);
bool InArrowZone(const SendArrow& arrow, long long rowHeight, int listWidth, double x, double y);

// The tempo text of the look for the program's bytes: empty when the look
// wants the byte and the bytes do not reach it.
QString TempoText(const StripLook& look, QByteArrayView program);
// Whether the program's arpeggiator is on (its mode byte above 0); false
// for bytes that do not reach it.
bool ArpOn(QByteArrayView program);

} // namespace ProgramRows
