/*
 * Holds the one shared set of bank-send callbacks, built on first use.
 */
#include "core/midi/BankSends.h"

namespace BankSends {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace BankSends
