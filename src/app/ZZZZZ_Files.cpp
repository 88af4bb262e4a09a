// The whole-file reader and writer of the ZZZZZ module; the rest of the module
// (dumps and sending) lives with the MIDI code.

#include "midi/ZZZZZ.h"

namespace ZZZZZ {

QByteArray Open_File(const QString& path, WholeFile::Status* status)
{
    WholeFile::ReadResult r = WholeFile::read(path);
    if (status)
        *status = r.status;
    return r.data;
}

bool Save_Settings(const QString& path, const QByteArray& data)
{
    return WholeFile::write(path, data);
}

} // namespace ZZZZZ
