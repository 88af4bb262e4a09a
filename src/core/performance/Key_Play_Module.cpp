#include "performance/Key_Play_Module.h"

namespace Key_Play_Module {

bool PlayNoteON(const QString& key)
{
    (void)key;
    return false;
}

} // namespace Key_Play_Module
