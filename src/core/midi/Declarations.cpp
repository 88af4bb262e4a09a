/*
 * Defines program-wide flags and builds the three-byte header: F0, 01 and the model's low byte.
 */
#include "core/midi/Declarations.h"

namespace Declarations {

bool MACX = false;
bool Debugon = false;
bool XP_ON = false;

QByteArray BuildHeader(long long model)
{
    QByteArray h;
    h.append(char(0xF0));
    h.append(char(0x01));
    h.append(char(model & 0xFF));
    return h;
}

} // namespace Declarations
