#include "banks/P_BANK.h"

#include "banks/PRBK_cont.h"
#include "controls/OnLineClass.h"
#include "library/LIBWIN.h"
#include "library/new_sup_module.h"

#include <QVBoxLayout>

namespace {
P_BANK* g_window = nullptr;
} // namespace

P_BANK& P_BANK::instance()
{
    if (!g_window)
        g_window = new P_BANK;
    return *g_window;
}

bool P_BANK::exists()
{
    return g_window != nullptr;
}

P_BANK::P_BANK()
{
    setWindowTitle(QStringLiteral("Bank Manager"));
    auto* layout = new QVBoxLayout(this);
    STAT_OnLine = new OnLineClass(this);
    PRX = new PRBK_cont(this);
    LIBW = new LIBWIN(this);
    layout->addWidget(STAT_OnLine);
    layout->addWidget(PRX);
    layout->addWidget(LIBW);
}

void P_BANK::showEvent(QShowEvent* event)
{
    new_sup_module::BANK_WIN = true;
    QWidget::showEvent(event);
}

void P_BANK::closeEvent(QCloseEvent* event)
{
    new_sup_module::BANK_WIN = false;
    QWidget::closeEvent(event);
}
