#pragma once
// The library's records as the rows of the library list: row r stands for
// record r of the library's current category, drawn from the record as it is
// painted in the library list's look (ProgramRows::LIBRARY_ROWS): its number
// and name; its category in "Names and Category"; its category, arpeggiator
// mark and tempo in "Expanded". Nothing is kept: each row is read from the
// library when asked.

#include "core/program/ProgramRowSource.h"

#include <QPainter>
#include <QString>

class Library_Class;

// The records of the current category of the program library in use
// (new_sup_module::PLIB); no rows while there is none. Its drags are the
// library list's, of the current category.
class LibraryCategoryRows final : public ProgramRowSource {
public:
    long long RowCount() const override;
    // Reading a record's name turns its bytes below 20 into blanks, in the
    // record too, as the library's get_Name does.
    QByteArrayView ProgramAt(long long row) const override;
    std::optional<ProgramSlot> SlotOf(long long row) const override;
    std::optional<RowDrag> Drag() const override;
};

namespace LibraryRows {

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

// "BPM " and the record's tempo byte (where ProgramLayout keeps it for the
// selected model); empty when there is no such record.
QString get_BPM(const Library_Class& library, long long category, long long item);
// Whether the record's arpeggiator is on, as a program reads it.
bool getPar_Arp(const Library_Class& library, long long category, long long item);

} // namespace LibraryRows
