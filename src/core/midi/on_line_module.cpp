#include "midi/on_line_module.h"

#include "editor/EditX.h"

#include <QTimer>

namespace on_line_module {

bool ON_LINE = false;

void OnLine_test()
{
    ON_LINE = false;
    EditX::instance().TimerONLINE->start();
}

} // namespace on_line_module
