#pragma once
// The X-Y pad window's file "soundPad.prfn" in the model's own folder: one
// 100-byte pad record, read whole when the window is created and written
// whole when the program quits.

#include <QByteArray>
#include <optional>

namespace PadFile {

// The file's bytes when it begins with a whole record as the pad writes one
// (a longer file's bytes past the record read as zeros); nothing for a
// missing, short, damaged or unreadable file. A file that is there but short,
// damaged or unreadable is told to the user once, and kept beside itself
// before it is first replaced.
std::optional<QByteArray> File_Load_Pad();
// Replaces the file with the record; a file that cannot be written (or
// cannot be moved aside first) is reported to Migration_Module::FileNotWritten.
void File_Save_Pad(const QByteArray& record);

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetForTest();

} // namespace PadFile
