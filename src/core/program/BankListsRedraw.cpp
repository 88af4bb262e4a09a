/*
 * Keeps one shared hook set, built empty on first use.
 */
#include "core/program/BankListsRedraw.h"

namespace BankListsRedraw {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace BankListsRedraw
