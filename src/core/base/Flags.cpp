#include "core/base/Flags.h"

namespace Declarations {

bool GONOT = false;
QByteArray QHEAD;

} // namespace Declarations

namespace on_line_module {

bool ON_LINE = false;

} // namespace on_line_module
