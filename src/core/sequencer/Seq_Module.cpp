#include "sequencer/Seq_Module.h"

namespace Seq_Module {

std::optional<QList<QByteArray>> SEQ_COL;

} // namespace Seq_Module
