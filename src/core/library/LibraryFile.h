#pragma once
// The program library's file format, as values: the library's content turned
// into the file's bytes and a file's bytes turned back into that content. No
// library is read or changed here; Library_Class, its autosave and every
// reader of library files go through these.
//
// The file: "Zuvov  Libr >", the records of categories 0 to 31 back to back,
// "< Zuvov  Libr", then for each category "CATEGORY", two digits and its name
// (UTF-8; where a name holds "CATEGORY" itself, the byte FF follows its C, so
// that only the headers hold that word). Each record carries its category in
// byte 117; nothing else says where a category ends.

#include "core/base/Formats.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace LibraryFile {

constexpr int CATEGORY_COUNT = Categories::COUNT;
// Record size in bytes.
constexpr int RECORD_SIZE = MH_Program::BLOCK_SIZE;

using Names = std::array<QString, CATEGORY_COUNT>;

// What a library file holds.
struct Content {
    // The whole records of each category, one after the other, each with its
    // category in its byte 117.
    std::array<QByteArray, CATEGORY_COUNT> records;
    Names names;
};

// Where a file without an end marker after its records was cut short.
enum class Cut {
    None,     // it was whole
    Boundary, // after a whole record
    Record,   // inside a record
    Marker,   // inside the end marker: every record is whole
    // Not cut: the start marker is damaged and the end is whole; the records
    // after the one the damage may run into are read, with the names.
    Start,
};

// What Read found in a file's bytes.
struct Reading {
    // The records, each filed under the category in its byte 117 (one outside
    // 0 to 31 under 0, its byte rewritten), in file order; and the names of
    // the headers, the default name where a header is missing or its name is
    // empty (all default names when the file gives none).
    Content content;
    // The whole records read, the ones before a cut included.
    qsizetype records = 0;
    Cut cut = Cut::None;
    // The start marker is followed by an end marker somewhere.
    bool marked = false;
    // The end marker follows the start marker at once: a library of names
    // only, or nothing this writer made when no header follows.
    bool recordless = false;
    // At least one category header follows the records' end marker.
    bool headers = false;
    // Everything after the records' end marker; empty without one.
    QByteArray headerText;
};

// "CATEGORY", the category as two digits, and the name as written.
QByteArray Header(long long category, const QString& name);
// The 32 headers in category order.
QByteArray Headers(const Names& names);
// The whole file.
QByteArray Write(const Content& content);

// Reads the whole file's bytes. The start marker counts only at the first
// byte. A file cut short (no end marker after its records) gives the whole
// records before the cut and no names; one without the start marker that
// ends as a library does (EndsAsLibrary) is one whose start is damaged, and
// gives the whole records after the damage and the names.
Reading Read(const QByteArray& bytes);
// Whether the bytes end as a library file does: the end marker, the first
// category header and header text up to the end. Only the end is looked at.
bool EndsAsLibrary(const QByteArray& bytes);
// The names that the headers give, found by walking them in category order;
// found tells whether any header was there.
Names NamesFromHeaders(const QByteArray& headers, bool* found = nullptr);
// The bytes between the first start marker and the first end marker found
// from the fifth byte on; empty when there is no such pair.
QByteArray Between(const QByteArray& startMarker, const QByteArray& endMarker, const QByteArray& data);
// What the user is told about a file cut short, or damaged at its start,
// with that many whole records read; empty when it was whole.
QString CutShortText(Cut cut, qsizetype records);

} // namespace LibraryFile
