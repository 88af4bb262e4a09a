#pragma once
// One library record drawn as a row of the library list, a strip in the look
// of the instrument's display, in the layout of the list's view mode: the
// record's number and name; its category in "Names and Category"; its
// category, arpeggiator mark and tempo in "Expanded". The "ARP" mark and the
// tempo keep their distance from the right edge, everything else from the
// left. Nothing is kept: each row is read from the library as it is drawn.

#include <QPainter>
#include <QString>

class Library_Class;

namespace LibraryRows {

// The row heights of the three view modes.
constexpr int EXPANDED = 48;
constexpr int NAMES_AND_CATEGORY = 32;
constexpr int NAME_ONLY = 20;

// The colours of a row (RRGGBB).
constexpr QRgb SELECTED_BACK = 0x0078D7;
constexpr QRgb SELECTED_BACK_NAME_ONLY = 0x000000;
constexpr QRgb NUMBER = 0xECB613;
constexpr QRgb NUMBER_SELECTED = 0xF0C646;
constexpr QRgb NAME = 0xF4F4F4;
constexpr QRgb NAME_SELECTED = 0xFFFFFE;
constexpr QRgb CATEGORY = 0x8BB5E2;
constexpr QRgb ARP = 0xE18324;
constexpr QRgb TEMPO = 0x51C7FF;
constexpr QRgb TEMPO_SELECTED = 0xC4ECFF;
constexpr QRgb BOTTOM_LINE = 0x8F8F8F;

// Each draws record `item` of `category` over (0, 0, w, h) of the painter.
void ROW_BOX_exp(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                 int h);
void ROW_BOX_ncat(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                  int h);
void ROW_BOX_nn(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                int h);
// The drawing that belongs to a row height: 48 Expanded, 20 Name Only, any
// other Names and Category.
void ROW_BOX(Library_Class& library, long long rowHeight, bool selected, long long category, long long item,
             QPainter& g, int w, int h);

// "BPM " and the record's tempo byte (95 on the Desktop, 101 on the others);
// empty when the record does not reach it.
QString get_BPM(const Library_Class& library, long long category, long long item);
// Whether the record's arpeggiator is on (byte 97 on the Desktop, 103 on the
// others, above 0), as a program reads it.
bool getPar_Arp(const Library_Class& library, long long category, long long item);

} // namespace LibraryRows
