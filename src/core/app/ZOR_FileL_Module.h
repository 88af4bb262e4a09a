#pragma once
// The program's data-file formats: the all-banks file (also the body of the
// factory banks and of the application data file), program bank files and
// the splitting of system-exclusive files, single program files, sequence
// template files and snapshot files (core/startup), and the application data
// file.
//
// Writers return the whole file as bytes (empty: nothing to write); readers
// take a whole file's bytes and change nothing when the content is not what
// they expect. Every program they put into bank memory or a list holds a
// block of exactly 256 bytes, and no writer produces a misaligned file.

#include "core/base/SysexCollection.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZOR_FileL_Module {

// Section markers, 13 bytes each.
inline const QByteArray DATA_START = QByteArrayLiteral("Zuvov  Data >");
inline const QByteArray DATA_END = QByteArrayLiteral("< Zuvov  Data");
inline const QByteArray LIBR_START = QByteArrayLiteral("Zuvov  Libr >");
inline const QByteArray LIBR_END = QByteArrayLiteral("< Zuvov  Libr");
// The x4's fourth bank follows the first section in a second one.
inline const QByteArray X4_START = QByteArrayLiteral("Zuvovx4Data >");
inline const QByteArray X4_END = QByteArrayLiteral("< Zuvovx4Data");

constexpr int BLOCK_SIZE = 256;
constexpr int BANK_DATA_SIZE = 128 * BLOCK_SIZE;      // 32768
constexpr int ALL_BANKS_SIZE = 3 * BANK_DATA_SIZE;    // 98304

// The full path of the file last chosen in a dispatcher dialog.
extern QString FILEMANFileName;
// The title of the dispatcher's last dialog.
extern QString FILEMANDialogTitle;
// Set when the application data file was there at start-up but could not be
// read whole: before it is first replaced, it is kept beside itself.
extern bool DataFileUnreadable;

// The bytes strictly between the first start marker and the first end marker
// found from byte 15 (counted from 1) on; empty when there is no such pair.
QByteArray GET_DATA_FROM_FILE(const QByteArray& startMarker, const QByteArray& endMarker,
                              const QByteArray& data);
// The records a writer put between two markers: the bytes after the first
// start marker up to the end marker that follows a whole number of records of
// recordSize bytes, at the end of the data or, when more follows, the first
// such one. Text inside the records that reads like the end marker is data.
// Data laid out otherwise is cut as GET_DATA_FROM_FILE cuts it.
QByteArray GET_RECORDS_FROM_FILE(const QByteArray& startMarker, const QByteArray& endMarker,
                                 const QByteArray& data, qsizetype recordSize);

// All-banks file.
// Banks 0 to 2 of bank memory, 128 blocks each, as held.
QByteArray FormatZuvov();
// The whole all-banks file; empty, after a message, when bank memory does not
// hold 256-byte programs throughout.
QByteArray Save_Zuvov_All_Banks();
// Loads banks 0 to 2 from a file whose section is exactly 98304 bytes; true
// when it did. Says nothing: Load All tells a file it cannot take.
bool Load_Zuvov_All(const QByteArray& data);
// Puts all-banks data into banks 0 to Program_Module::BankCount(); a program
// that the data does not wholly hold becomes an initialised program.
void Load_Zuvov_Data(const QByteArray& allBanksData);
// Puts one bank's data into a bank, the same way.
void Load_Zuvov_Bank_Data(long long bank, const QByteArray& bankData);

// Program bank file: 128 program dumps of 300 bytes.
// The bank file of a bank; empty after "Program Bank not complete!".
QByteArray Save_Program_Bank(long long bank);
// What makes data no bank file of the model with this device id, as the end
// of a sentence ("its program dump 5 is of the Viviz Izirodir."); empty when
// it is one: 128 program dumps of 300 bytes back to back (or 256, two banks),
// each F0 01 <device id> 02 ... F7 with only data bytes between.
QString BankFileProblem(const QByteArray& data, int deviceId);
// The one loader of a bank file into a bank of bank memory, whatever route the
// file came by. A file that BankFileProblem finds fault with is refused whole
// with a message that names the fault, and bank memory stays as it was;
// otherwise its first 128 programs replace the bank's (the bank and program
// bytes inside the dumps are not read), and the bank lists show them. True
// when the bank was loaded.
bool Load_Program_Bank(const QByteArray& data, long long bank);
// Splits into SysexCol; returns the number of messages.
long long SortSysexFile(const QByteArray& data);
// The messages of data, each from an F0 to the first F7 after it; they also
// become SysexCol.
QList<QByteArray> SplitSysex(const QByteArray& data);

// Single program file.
// Hands data of 256, 257 or 298 to 301 bytes to Load_Program_Single_File;
// true when a program was loaded. Says nothing: Load Single Program tells a
// file it cannot take.
bool Filter_Program_Single(const QByteArray& data);
// Makes the file's program the edit buffer, shown and sent to the instrument;
// true when the file held one.
bool Load_Program_Single_File(const QByteArray& data);
// The 256-byte block of a single program file's message, or empty (also for
// a dump of another maker).
QByteArray SingleProgramBlock(const QByteArray& data);

// Library entries of the dispatcher: the library reads its own files, through
// Files_Module::Hooks().ReadLibrary; without it nothing is read.
void Load_ProgramLibrary(const QByteArray& data);
QByteArray Save_Library();
// Shows the operating-system update dialog modally.
void OSUPDATER();

// The sequence template and snapshot files are read and written in
// core/startup/ZOR_FileL_Module.h.

// Application data file.
// The whole file for bank memory; empty when a program of banks 0 to 2 has no block.
QByteArray CollectAllData();
// Writes the file at quit; a file that could not be written is reported to
// Migration_Module::FileNotWritten.
void PreSave_App();
// Restores bank memory from the file's content, or from the factory banks.
void PreLoad_App(const QByteArray& content);

} // namespace ZOR_FileL_Module
