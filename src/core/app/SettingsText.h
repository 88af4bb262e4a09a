#pragma once
// The plain-text settings files: one value per line, read whole and rewritten
// whole. The pure part (lines and numbers) works on bytes so that lines the
// program only carries through come back exactly as they were read.

#include <QByteArray>
#include <QList>
#include <QString>

namespace SettingsText {

// How a settings file was found when it was read.
enum class ReadStatus {
    Missing,    // no file: the defaults stand and the next write creates it
    Read,       // read and taken
    Unreadable, // something is there but could not be read (a folder, no access,
                // an I/O error): its content is unknown, so it must not be replaced
    Damaged,    // read, but it holds more lines than the reader keeps: only the
                // first ones are at hand, and each file decides what that means
};

struct Lines {
    QList<QByteArray> lines;
    bool overflow = false; // more lines than the limit: only the first ones are kept
};

// Splits file content into lines the way a line reader does: the first line is
// read before the end is tested, so empty content is one empty line; a line end
// after the last line does not start another. "\n" and "\r\n" both end a line.
// At most maxLines lines are kept.
Lines SplitLines(const QByteArray& content, int maxLines);

// The number a line begins with: optional blanks, an optional sign, digits; a
// fraction is dropped toward zero; 0 when the line does not begin with a number.
// Numbers beyond the 64-bit range saturate at its ends.
long long LeadingNumber(const QByteArray& line);

// Joins lines, each followed by "\n".
QByteArray JoinLines(const QList<QByteArray>& lines);

// The decimal text of a number: a minus sign when negative, no blanks.
QByteArray NumberText(long long value);

// The line at index, empty beyond the end.
inline QByteArray LineAt(const QList<QByteArray>& lines, int index)
{
    return index >= 0 && index < lines.size() ? lines.at(index) : QByteArray();
}

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    QList<QByteArray> lines;
};

// Reads the settings file at path; at most maxLines lines are kept, and a file
// with more is Damaged (its first maxLines lines are still given).
FileContent ReadFile(const QString& path, int maxLines);

// Replaces the file at path with the content through a temporary file renamed
// over it, so the old file survives any failure. Only a regular file (or
// nothing) is replaced; a folder or other item at the path is left alone.
// True when written.
bool WriteFile(const QString& path, const QByteArray& content);

} // namespace SettingsText
