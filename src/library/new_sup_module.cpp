#include "library/new_sup_module.h"

#include "library/Library_Class.h"

namespace new_sup_module {

Library_Class* PLIB = nullptr;
bool BANK_WIN = false;

QString FormatBank(long long bank)
{
    return QString(QChar(char16_t(65 + bank)));
}

} // namespace new_sup_module
