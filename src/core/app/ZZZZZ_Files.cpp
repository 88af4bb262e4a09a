// The whole-file reader and writer of the ZZZZZ module; the rest of the module
// (dumps and sending) lives with the MIDI code. They read and write exactly as
// the file dialogs' own routines do.

#include "core/midi/ZZZZZ.h"

#include "core/app/FileH.h"

namespace ZZZZZ {

QByteArray Open_File(const QString& path, WholeFile::Status* status)
{
    return FileH::Load_Binary_File(path, status);
}

bool Save_Settings(const QString& path, const QByteArray& data)
{
    return FileH::Save_a_File(path, data);
}

} // namespace ZZZZZ
