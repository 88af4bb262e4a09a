#pragma once
// The program library: 32 categories of 256-byte program records, each with a
// name, its file format (the library file and the autosave share it), and the
// program copy buffer shared by bank lists, library, snapshots and phantom
// banks.
//
// Library file: "Zuvov  Libr >", the records of categories 0 to 31 back to
// back, "< Zuvov  Libr", then for each category "CATEGORY", two digits and its
// name. Each record carries its category in byte 117; nothing else says where a
// category ends.

#include "core/base/Formats.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

class Library_Class {
public:
    static constexpr int CATEGORY_COUNT = Categories::COUNT;
    // The file name of the autosave in the program's per-model folder.
    static QString AutosaveName() { return QStringLiteral("viruverizu2lib.ini"); }

    // Gives the library its 32 empty categories with their default names and
    // loads the autosave.
    Library_Class();

    // Record size in bytes.
    static constexpr int ItemSize = 256;
    // The records of category n, one after the other; entries 0 to 31 used.
    std::array<QByteArray, 33> DATAS;
    // The whole content of the last library file handed to file_Load.
    QByteArray DATA_FILE;
    // Category names, entries 0 to 31 used (declared 0 to 50).
    std::array<QString, 51> Cat_Label;
    // The category the library list shows and acts on.
    long long Current_Cat = 0;
    // The program copy buffer and the number of programs in it.
    QList<ProgramRef> COPY;
    long long COPY_COUNT = 0;
    // The category headers of the last loaded library file, from "CATEGORY00"
    // up to the header of category 29.
    QByteArray CAT_DATA;

    // The default name of a category; the empty text outside 0 to 31.
    static QString Default_Category(long long category);

    // Writes the category into byte 117 of the record itself, then appends it
    // to the category; a category outside 0 to 31 is ignored.
    void AddItem(QByteArray& record, long long category);
    // A copy of the record; no bytes when the category has no such record.
    QByteArray getItem(long long item, long long category) const;
    // The record's 16 name bytes (not trimmed); bytes below 20 become blanks,
    // in the stored record too. Empty when there is no such record.
    QByteArray get_Name(long long category, long long item);
    // Whole records in the category; 0 outside 0 to 31.
    long long getCatSize(long long category) const;
    // Empties the category; its name stays.
    void ClearCat(long long category);
    // Empties categories 0 to 31; names, Current_Cat and the copy buffer stay.
    void ClearAll();
    // Whether categories 0 to 25 hold a record (26 to 31 are not offered to
    // the user and are not looked at).
    bool hasData() const;
    // Byte 117 of the record; 0 when there is no such record.
    long long get_Cat(long long category, long long item) const;

    // Library file.
    // Collects the library and saves it through a save dialog; false when it
    // holds too little to save (after "Nothing to save.") or the user cancelled.
    bool file_Save_Library_As(const QString& suggestedName);
    // "CATEGORY", the category as two digits, its current name.
    QByteArray cat_FormatHeader(long long category) const;
    // The name of the category in CAT_DATA, or its default name.
    QString get_CategoryName(long long category) const;
    // Asks for a library file and loads it.
    bool file_Load_Library_As();
    // Adds the records of a whole library file's content and takes the names of
    // categories 0 to 25 from it; false, with nothing changed but DATA_FILE,
    // when it holds no record.
    bool file_Load(const QByteArray& content);
    // Writes the autosave. A file that was there at start-up but could not be
    // read, or did not hold a library, is first kept beside itself.
    void PreSave_Lib();
    // The 32 category headers.
    QByteArray cat_getCategories() const;
    // The bytes between the first start marker and the first end marker found
    // from the fifth byte on; empty when there is no such pair.
    QByteArray GET_DATA_FROM_BLOCK(const QByteArray& startMarker, const QByteArray& endMarker,
                                   const QByteArray& data) const;
    // An open dialog; the chosen file's whole content, or no bytes.
    QByteArray File_Load_As(const QString& title, const QString& filter, const QString& suggestedName);
    // The whole library as its file.
    QByteArray file_Collect() const;

    // Appends the program to the copy buffer (emptied first when clear is true);
    // the entry takes the program's block.
    void copy_Add_OneProgram(const MH_Program& program, bool clear);
    // Asks the instrument for its edit buffer; the answer becomes the copy
    // buffer's only program (the receive path adds it). Nothing changes until then.
    void copy_Add_EditProgram();
    // Writes the copy buffer into the current bank from the program slot on,
    // never beyond slot 127, after the write question; then the bank lists
    // show bank memory again. Nothing for an empty buffer or a slot below 0.
    void copy_PasteToBank(long long bank, long long program);
    // Entry 0 becomes the edit buffer, is shown and is sent to the instrument
    // as its edit buffer; nothing when the buffer is empty.
    void copy_PasteToEdit();

private:
    // Loads the autosave when it holds more than 99 bytes.
    void PreLoad_Lib();
    // Adds the records of DATA_FILE; false when it holds none.
    bool file_Load_Data();
    // Takes the names of categories 0 to 25 from DATA_FILE.
    void file_Load_LibCaps();
    bool validCategory(long long category) const { return category >= 0 && category < CATEGORY_COUNT; }
    // Set when the autosave could not be read or held no library at start-up:
    // it is moved aside before it is first replaced.
    bool keepAutosave_ = false;
};
