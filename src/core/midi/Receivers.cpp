/*
 * Shares one table by reference; members start empty, so test before calling.
 */
#include "core/midi/Receivers.h"

namespace Receivers {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace Receivers
