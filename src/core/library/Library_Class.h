#pragma once
// The program library: 32 categories of 256-byte program records, each with a
// name, read from and written to its file (the library file and the autosave
// share the format, which LibraryFile reads and writes), and the program copy
// buffer shared by bank lists, library, snapshots and phantom banks.
//
// The copy buffer holds copies: what was copied does not change when its
// source is renamed or edited afterwards, and pasting never changes it.

#include "core/base/Formats.h"
#include "core/library/CopyBuffer.h"
#include "core/library/LibraryFile.h"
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
    // The same, but the autosave waits for ReadAutosave: start-up reads it
    // once the splash is on screen.
    struct AutosaveLater {};
    explicit Library_Class(AutosaveLater);
    // Never copied: the read-only views below refer into its own members.
    Library_Class(const Library_Class&) = delete;
    Library_Class& operator=(const Library_Class&) = delete;
    // Loads the autosave if it has not been loaded yet; afterwards nothing.
    void ReadAutosave();

    // Record size in bytes.
    static constexpr int ItemSize = LibraryFile::RECORD_SIZE;
    // The records of category n, one after the other; entries 0 to 31 used.
    std::array<QByteArray, 33> DATAS;
    // The whole content of the library file that file_Load is reading; no
    // bytes once it has returned.
    QByteArray DATA_FILE;
    // Category names, entries 0 to 31 used (declared 0 to 50).
    std::array<QString, 51> Cat_Label;
    // The category the library list shows and acts on; read-only, changed
    // through SetCurrentCategory.
    const long long& Current_Cat = currentCat_;
    void SetCurrentCategory(long long category) { currentCat_ = category; }
    // The program copy buffer, and the number of programs in it (read-only:
    // only the buffer's own functions change it).
    CopyBuffer COPY;
    const long long& COPY_COUNT = COPY.Count();
    // The category headers of the last loaded library file, from "CATEGORY00"
    // to the end of the file.
    QByteArray CAT_DATA;

    // The default name of a category; the empty text outside 0 to 31.
    static QString Default_Category(long long category);

    // Writes the category into byte 117 of the record itself, then appends it
    // to the category; a category outside 0 to 31 is ignored.
    void AddItem(QByteArray& record, long long category);
    // Removes the record; nothing for a record that is not there.
    void DeleteItem(long long item, long long category);
    // Removes every record whose index is among the items, which may stand in
    // any order and repeat; indexes that name no record are ignored.
    void DeleteItemS(const QList<long long>& items, long long category);
    // Copies a whole record over the stored one, its byte 117 included; a
    // record of another size or a record that is not there changes nothing.
    void ReplaceItem(long long category, long long item, const QByteArray& record);
    // Writes the name as Latin-1, blank-padded and cut to 16 bytes, into the
    // record's name bytes; nothing for a record that is not there.
    void set_Name(long long category, long long item, const QString& name);
    // Sends the record to the instrument as its edit buffer, which takes a copy
    // and is shown in the editor; nothing for a record that is not there.
    void SEND_Item(long long item, long long category);
    // Whether the record's arpeggiator is on (the rule of MH_Program::Arp_ON);
    // false for a record that is not there.
    bool getPar_Arp(long long category, long long item) const;
    // No record is marked as in unison mode.
    bool getPar_Uni(long long category, long long item) const;
    // Pops up the 32 current category names at the mouse; the chosen
    // category, or -1 when the menu is closed without a choice.
    long long pop_Category() const;
    // A copy of the record; no bytes when the category has no such record.
    QByteArray getItem(long long item, long long category) const;
    // The record's 16 name bytes (not trimmed); bytes below 20 become blanks,
    // in the stored record too. Empty when there is no such record.
    QByteArray get_Name(long long category, long long item);
    // Whole records in the category; 0 outside 0 to 31.
    long long getCatSize(long long category) const;
    // Moves the records whose indexes are among the items (any order, repeats
    // and indexes that name no record ignored) from the category to the end of
    // the target, in their order, filed under the target; the number moved.
    // Nothing moves when either category is outside the library or both are
    // the same.
    long long MoveItems(const QList<long long>& items, long long category, long long target);
    // Empties the category; its name stays.
    void ClearCat(long long category);
    // Empties categories 0 to 31; names, Current_Cat and the copy buffer stay.
    void ClearAll();
    // Whether any of the 32 categories holds a record.
    bool hasData() const;
    // Byte 117 of the record; 0 when there is no such record.
    long long get_Cat(long long category, long long item) const;

    // Library file.
    // Collects the library and saves it through a save dialog, as a ".m_l"
    // file whatever name is typed (FileH::File_Save_As); false when no
    // category holds a record (after "Nothing to save."), when the user
    // cancelled or when the file could not be written (which is told).
    bool file_Save_Library_As(const QString& suggestedName);
    // Starts a new library: when a category holds a record, asks whether to
    // save it first. Cancel changes nothing; Yes empties the library only once
    // the save succeeded; No empties it at once. Emptied, every category is
    // cleared and the first one becomes current; the names and the copy
    // buffer stay. True when the library was emptied.
    bool file_New_Library();
    // "CATEGORY", the category as two digits, its current name as written in
    // the file.
    QByteArray cat_FormatHeader(long long category) const;
    // The name of the category in CAT_DATA, or its default name when its
    // header is missing or its name empty.
    QString get_CategoryName(long long category) const;
    // Asks for a library file and loads it.
    bool file_Load_Library_As();
    // Adds the records of a whole library file's content and takes the names of
    // all 32 categories from its headers, also when it holds no record. A file
    // cut short (no end marker after its records) gives the whole records
    // before the cut and leaves the names as they are, and one damaged at its
    // start (its start marker) the whole records after the damage and the
    // names; CutShortText then says so. False, with nothing changed, when it holds neither records nor
    // headers. The library keeps no copy of the content.
    bool file_Load(const QByteArray& content);
    // What the user is told when the file last handed to file_Load was cut
    // short or damaged at its start: how many whole programs were loaded and
    // what is lost. Empty when it was whole.
    QString CutShortText() const;
    // Writes the autosave, after loading it first should that still wait (so
    // that what it held is never replaced unread). A file that was there at
    // start-up but could not be read, did not hold a library or was cut
    // short, is first kept beside itself.
    void PreSave_Lib();
    // The 32 category headers.
    QByteArray cat_getCategories() const;
    // The bytes between the first start marker and the first end marker found
    // from the fifth byte on; empty when there is no such pair.
    QByteArray GET_DATA_FROM_BLOCK(const QByteArray& startMarker, const QByteArray& endMarker,
                                   const QByteArray& data) const;
    // An open dialog; the chosen file's whole content, or no bytes. A chosen
    // file that cannot be read (a folder too) or is empty is told.
    QByteArray File_Load_As(const QString& title, const QString& filter, const QString& suggestedName);
    // The whole library as its file.
    QByteArray file_Collect() const;

    // Empty the copy buffer first when clear is true, then append a copy of
    // each program given, in order.
    void copy_Add_Programs(const QList<ProgramRef>& programs, bool clear);
    // The same with the records of a library category, by index; an index
    // that names no record adds nothing.
    void copy_Add_ProgramsFromLib(const QList<long long>& items, long long category, bool clear);
    void copy_Add_OneProgram(const MH_Program& program, bool clear);
    // Empties the buffer, then appends a copy of each snapshot whose row of
    // the snapshot list is among the rows given (the list's selection), in
    // row order; a row that shows no snapshot adds nothing.
    void copy_Add_ProgramsFromSnap(const QList<long long>& selectedRows);
    // Appends a copy of each program of the buffer, entry 0 first, to the
    // snapshots; nothing for an empty buffer. The buffer keeps its programs.
    void copy_PasteToSnaps();
    // Takes nothing: the preset loader has no programs to give.
    void copy_Add_ProgramsFromPstLoader(long long) {}
    // Asks the instrument for its edit buffer; the answer becomes the copy
    // buffer's only program (the receive path adds it). Nothing changes until then.
    void copy_Add_EditProgram();
    // Writes the copy buffer into the bank from the program slot on, never
    // beyond slot 127, after the write question, which names that bank; then
    // the bank lists show bank memory again. Nothing for an empty buffer, a
    // slot outside the bank or a bank outside bank memory.
    void copy_PasteToBank(long long bank, long long program);
    // Writes the records of the category, by index, into the bank from the
    // program slot on, never beyond slot 127, after the same write question;
    // the copy buffer keeps what it holds. Nothing without items or for a
    // slot outside the bank; a bank outside bank memory names no program in
    // the question.
    void WriteRecordsToBank(long long bank, long long program, long long category, const QList<long long>& items);
    // Entry 0 becomes the edit buffer, is shown and is sent to the instrument
    // as its edit buffer; nothing when the buffer is empty.
    void copy_PasteToEdit();
    // What menus call the buffer's content: empty for an empty buffer; the
    // trimmed name of entry 0 when all is false or it holds one program;
    // "A and B" for two, "A ... Z" (first and last) for more.
    QString Copy_RangeString(bool all) const;

private:
    // Loads the autosave when it holds more than 99 bytes.
    void PreLoad_Lib();
    // Loads what was read from a whole library file, as file_Load says.
    bool loadReading(const LibraryFile::Reading& read);
    // Adds the records read; false when there are none.
    bool file_Load_Data(const LibraryFile::Reading& read);
    // Takes the names of the 32 categories from the headers read; false when
    // there were none.
    bool file_Load_LibCaps(const LibraryFile::Reading& read);
    // The library's records and names as its file holds them.
    LibraryFile::Content fileContent() const;
    // Removes the records whose indexes are among the items from the
    // category, in one pass; they are given back in their order.
    QByteArray takeItems(const QList<long long>& items, long long category);
    // What Current_Cat shows.
    long long currentCat_ = 0;
    bool validCategory(long long category) const { return category >= 0 && category < CATEGORY_COUNT; }
    // Set when the autosave could not be read, held no library or was cut
    // short at start-up: it is moved aside before it is first replaced.
    bool keepAutosave_ = false;
    // Where the file last handed to file_Load was cut short.
    LibraryFile::Cut cut_ = LibraryFile::Cut::None;
    // The whole records read before the cut.
    qsizetype cutRecords_ = 0;
    // The autosave has not been loaded yet.
    bool autosaveWaits_ = false;
};
