/*
 * Gives the shared outgoing message and answer their storage; the message starts empty.
 */
#include "core/base/OutBuffer.h"

namespace Declaration_Module {

QByteArray MIDIOutXBuffer;
long long OKSelect = 0;

} // namespace Declaration_Module
