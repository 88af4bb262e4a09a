#include "banks/writesnd.h"

writesnd& writesnd::instance()
{
    static writesnd* dialog = new writesnd;
    return *dialog;
}

writesnd::writesnd()
{
    setWindowTitle(QStringLiteral("Write Program"));
}

void writesnd::ShowMe()
{
    show();
    raise();
}
