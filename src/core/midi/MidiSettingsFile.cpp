/*
 * Keeps the single hook set, built empty on the first call.
 */
#include "core/midi/MidiSettingsFile.h"

namespace MidiSettingsFile {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace MidiSettingsFile
