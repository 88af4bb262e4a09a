#pragma once
// The bank manager on screen with its bank view, as the File menu opens it,
// and put away again after a test, for the window tests of bank memory.

#include "banks/P_BANK.h"
#include "core/library/new_sup_module.h"

#include <QTest>

#include <gtest/gtest.h>

namespace bank_manager {

// Shown on its bank view and known as open; every list painted once.
inline P_BANK& showBankView()
{
    P_BANK& manager = P_BANK::instance();
    manager.showBank();
    manager.show();
    new_sup_module::BANK_WIN = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&manager));
    return manager;
}

// Hidden, if it was made, and known as closed.
inline void putAway()
{
    if (P_BANK::exists())
        P_BANK::instance().hide();
    new_sup_module::BANK_WIN = false;
}

} // namespace bank_manager
