#pragma once
// The instrument's global settings as the program mirrors them.

#include <array>
#include <QByteArray>

namespace PGlobals_Module {

// One value per global index, as the instrument encodes it.
extern std::array<long long, 51> MAIN_PAR;

// Decodes a received global dump (opcode 0F) into MAIN_PAR.
void Main_Dump(const QByteArray& message);

// A received global NRPN: mapped back to its index and stored; never sent.
void MAIN_ParameterMapDK(long long nrpn, long long value);
void MAIN_ParameterMapKB(long long nrpn, long long value);
void MAIN_ParameterMapX4(long long nrpn, long long value);

// The global index of a received NRPN number by model; -1 when it has none.
long long GlobalIndexDK(long long nrpn);
long long GlobalIndexKB(long long nrpn);
long long GlobalIndexX4(long long nrpn);

} // namespace PGlobals_Module
