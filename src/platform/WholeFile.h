#pragma once
// Reading and writing a file whole.
//
// A read tells a missing file apart from one that is there but cannot be read,
// so that a caller never takes an unreadable file for an absent one (and later
// writes defaults over it). A write goes to a temporary file in the same
// folder that is renamed over the old file only once every byte has reached
// the disk, so the old file survives any failure (a full disk included); only
// a regular file is ever replaced.

#include <QByteArray>
#include <QString>

namespace WholeFile {

enum class Status {
    Ok,         // read whole (an empty file reads as no bytes)
    Missing,    // nothing at the path, or a link that leads to nothing
    Unreadable, // something is there, but its bytes could not be read (a folder,
                // a link that leads round in a loop, no access, an I/O error)
};

struct ReadResult {
    Status status = Status::Missing;
    QByteArray data;
};

// The whole content of the file at path.
ReadResult read(const QString& path);

// Replaces the file at path (or creates it) with exactly these bytes. Before
// it writes, it deletes the temporary files that interrupted writes left in
// that folder (those no write has touched for ten seconds). False
// when the file was not replaced: the path names a folder or another non-file,
// the folder cannot take the file, or not every byte could be written; the old
// file is then intact. A symbolic link is followed: the file it leads to is
// replaced. The replaced file keeps its permissions.
bool write(const QString& path, const QByteArray& data);

// Whether a file name is that of the temporary file of a write: ".", the name
// of the file being written, ".zvsave-" and six letters or digits.
bool isTemporaryName(const QString& fileName);

// Deletes the temporary files that interrupted writes left in the folder
// (regular files with a temporary name only; nothing else is touched).
// Returns how many were deleted. Call it only while no write of this program
// can be running in that folder.
int removeLeftovers(const QString& folder);

} // namespace WholeFile
