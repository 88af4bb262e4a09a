#pragma once
// Reading and writing a file whole.
//
// A read tells a missing file apart from one that is there but cannot be read,
// so that a caller never takes an unreadable file for an absent one (and later
// writes defaults over it). A write goes to a temporary file in the same
// folder that is renamed over the old file only once every byte is written, so
// the old file survives any failure; only a regular file is ever replaced.

#include <QByteArray>
#include <QString>

namespace WholeFile {

enum class Status {
    Ok,         // read whole (an empty file reads as no bytes)
    Missing,    // nothing at the path
    Unreadable, // something is there, but its bytes could not be read
};

struct ReadResult {
    Status status = Status::Missing;
    QByteArray data;
};

// The whole content of the file at path.
ReadResult read(const QString& path);

// Replaces the file at path (or creates it) with exactly these bytes. False
// when nothing was written: the path names a folder or another non-file, the
// folder cannot take the file, or writing failed; the old file is then intact.
bool write(const QString& path, const QByteArray& data);

} // namespace WholeFile
