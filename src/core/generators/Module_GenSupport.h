#pragma once

#include <QString>

namespace Module_GenSupport {

// A bank slot as shown to the user: "A: 001" for bank 0, program 0; for a
// bank beyond D only the program number counted from 1.
QString FormatPrg(long long bank, long long program);

} // namespace Module_GenSupport
