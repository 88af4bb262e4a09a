#pragma once
// The record operations of the library in use (new_sup_module::PLIB), as the
// library list, its view's buttons and category boxes and the bank manager's
// library menu call them: each takes the category or bank it acts on and the
// rows (record indexes, or program numbers of a bank) it takes, so that none
// needs a window. Without a library each does nothing.
//
// Every record added is a copy, filed under its category in byte 117 (a
// category outside the library's 32 files it under the first): bank memory,
// the copy buffer and any program handed in keep their bytes. Each operation
// that changes the library ends in one LibraryNotice; those that change
// nothing raise none.

#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace LibraryOperations {

// The write question asked before programs are written into bank slots
// first to last: "Write/Replace Program: " and the slot with the trimmed name
// of the program now there (none for a bank outside bank memory) for one
// slot, "Write/Replace Programs: " and the first and last slot for several.
struct WriteQuestion {
    QString upper;
    QString lower;
};
WriteQuestion WriteQuestionFor(long long bank, long long first, long long last);

// What the library list shows of the category.
// "-" for an empty category, else the count in brackets, "(12)".
QString CategorySizeText(long long category);
// "3  <16 name bytes>" for record 2 (the name bytes as get_Name gives them).
QString RecordLabel(long long category, long long item);
// The label of the first record, and for several also " ... " and the label
// of the last; empty without items.
QString RangeLabel(long long category, const QList<long long>& items);

// Adding.
// A 256-byte block into the category, which becomes current; a block of any
// other size changes nothing.
void fun_Add_Program(const MH_Program::Block& block, long long category);
// Programs of the bank, by number, into the category, or each into its own
// category when the category is negative; one program with a category given
// makes that category current. Noticed also when no program is given.
void fun_Add_ProgramsFromBankToLIB(const QList<long long>& programs, long long bank, long long category);
// The two that ask first take the current bank (Program_Module::Cur_SBn) as
// it is once the question is answered: a bank selected on the instrument
// while the question waited is the one filed.
// The bank-to-library arrow: one program of the current bank is filed under
// its own category, which becomes current; several after asking "Sort
// programs into corresponding library categories?": Yes each under its own
// category, No under the first; Cancel, or no programs, changes nothing.
void Add_FromBankToLib(const QList<long long>& programs);
// Asks "Sort bank programs into corresponding library categories?", then
// files all 128 programs of the current bank by their own categories (Yes) or
// under the first category (No); false, with nothing changed, after Cancel.
bool fun_Add_BankToLib();
// The copy buffer's programs into the category; the buffer keeps them.
// Noticed also when the buffer is empty.
void fun_Add_FromCopyToLib(long long category);
// The same from a category box: a buffer of one program makes the category
// current first.
void PasteToCategory(long long category);
// Copies of the programs, in order, into the category; no programs change
// nothing and raise no notice.
void fun_Add_ProgramsToCat(const QList<ProgramRef>& programs, long long category);

// The copy buffer becomes copies of the category's records at the rows, in
// row order (no rows: an empty buffer). The library does not change.
void fun_CopyProgramsFromLib(long long category, const QList<long long>& rows);
// Removes the records at the rows; no rows change nothing.
void fun_DeleteSelected(long long category, const QList<long long>& rows);
// Empties the category; its name stays.
void ClearCategory(long long category);
// The records at the rows go, in row order, to the end of the target; one
// moved record makes the target current. A target that is the category
// itself does nothing.
void fun_MoveFromCurCatToOtherCat(long long category, const QList<long long>& rows, long long target);
// Makes the category current.
void SelectCategory(long long category);
// Offers to save, then empties the library (Library_Class::file_New_Library).
void fun_New_Library();

// Readers of a file's content; true when the content was taken.
// A bank, a library file, one program or a collection: the first reader that
// takes it; a file none takes is reported once.
bool Import_Data(const QByteArray& content);
// The open dialogs of LOAD (library files) and IMPORT (any of the four
// kinds); a cancelled dialog changes nothing and answers true.
bool Load_LibraryPrg_As();
bool Load_LibraryPrg_Import_As();
// Imports a file by its path; an empty path or a file under 256 bytes does
// nothing.
void Drop_File_toLib(const QString& path);

// Writes the category's records at the rows into the bank from the program
// slot on, never beyond its last program, after the write question. Nothing
// for a slot outside the bank or without rows; the copy buffer keeps what it
// holds.
void fun_WriteProgramsFromLib(long long bank, long long first, long long category, const QList<long long>& rows);

} // namespace LibraryOperations
