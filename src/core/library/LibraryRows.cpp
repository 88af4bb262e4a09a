/*
 * Turns the library's records into list rows and paints them. A row number is a record index in
 * Current_Cat, and the drawing functions all end in draw, which differs only by the form it is
 * given. Record bytes are passed as views into DATAS and not copied, so a view must be used before
 * that category changes.
 */
#include "core/library/LibraryRows.h"

#include "core/app/BundleItems.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/program/ProgramRows.h"

namespace {

const ProgramRows::Pictures PICTURES{&ZuLCD_2, &ZuLCD_sm, &SendPh_up};

// The whole record in place; none when the category holds no such record.
QByteArrayView recordOf(const Library_Class& library, long long category, long long item)
{
    // getCatSize gives 0 for a category outside the library, so this test also guards the index
    // into DATAS below.
    if (item < 0 || item >= library.getCatSize(category))
        return QByteArrayView();
    return QByteArrayView(library.DATAS[size_t(category)]).sliced(item * Library_Class::ItemSize,
                                                                  Library_Class::ItemSize);
}

// The record as a row shows it: its name read as the library reads it first.
QByteArrayView shownRecord(Library_Class& library, long long category, long long item)
{
    // Called for its effect on the record; the returned name is dropped. It has to come before
    // recordOf, because its write may move the array's bytes and leave an earlier view pointing at
    // the old ones.
    library.get_Name(category, item);
    return recordOf(library, category, item);
}

void draw(Library_Class& library, ProgramRows::Form form, bool selected, long long category, long long item,
          QPainter& g, int w, int h)
{
    ProgramRows::PaintStrip(g, ProgramRows::LIBRARY_ROWS, PICTURES, form, shownRecord(library, category, item),
                            ProgramSlot{category, item}, selected, w, h, ProgramRows::LIBRARY_ROWS.strip.rightInset);
}

Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

} // namespace

long long LibraryCategoryRows::RowCount() const
{
    const Library_Class* lib = library();
    return lib ? lib->getCatSize(lib->Current_Cat) : 0;
}

QByteArrayView LibraryCategoryRows::ProgramAt(long long row) const
{
    Library_Class* lib = library();
    // A row past the last record gives an empty view, the same as having no library.
    return lib ? shownRecord(*lib, lib->Current_Cat, row) : QByteArrayView();
}

std::optional<ProgramSlot> LibraryCategoryRows::SlotOf(long long row) const
{
    // A row that outlived its record still stands for its place.
    const Library_Class* lib = library();
    if (!lib || row < 0)
        return std::nullopt;
    // With three records, row 5 still gives a slot, while ProgramAt gives an empty view for it.
    return ProgramSlot{lib->Current_Cat, row};
}

std::optional<RowDrag> LibraryCategoryRows::Drag() const
{
    const Library_Class* lib = library();
    // Without a library the drag is still marked as the library's, with category 0.
    return RowDrag{DragSource::Library, lib ? lib->Current_Cat : 0};
}

namespace LibraryRows {

void ROW_BOX_exp(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                 int h)
{
    draw(library, ProgramRows::Form::Expanded, selected, category, item, g, w, h);
}

void ROW_BOX_ncat(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                  int h)
{
    draw(library, ProgramRows::Form::NamesAndCategory, selected, category, item, g, w, h);
}

void ROW_BOX_nn(Library_Class& library, bool selected, long long category, long long item, QPainter& g, int w,
                int h)
{
    draw(library, ProgramRows::Form::NameOnly, selected, category, item, g, w, h);
}

void ROW_BOX(Library_Class& library, long long rowHeight, bool selected, long long category, long long item,
             QPainter& g, int w, int h)
{
    draw(library, ProgramRows::FormFor(rowHeight), selected, category, item, g, w, h);
}

QString get_BPM(const Library_Class& library, long long category, long long item)
{
    // Uses recordOf and not shownRecord, so asking for the tempo leaves the name bytes alone.
    return ProgramRows::TempoText(ProgramRows::LIBRARY_ROWS.strip, recordOf(library, category, item));
}

bool getPar_Arp(const Library_Class& library, long long category, long long item)
{
    return library.getPar_Arp(category, item);
}

} // namespace LibraryRows
