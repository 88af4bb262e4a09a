#pragma once
// Shared helpers of the sound generators.

#include <QString>

namespace Module_GenSupport {

// A bank and program as the lists show them: "A: 001" for bank 0, program 0;
// outside banks 0-3 the program number alone.
QString FormatPrg(long long bank, long long program);

} // namespace Module_GenSupport
