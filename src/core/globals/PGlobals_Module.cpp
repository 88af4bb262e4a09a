#include "globals/PGlobals_Module.h"

#include "params/ModuleNew.h"

#include <algorithm>
#include <utility>

namespace PGlobals_Module {

std::array<long long, 51> MAIN_PAR{};

namespace {

// Global index and its NRPN number, per model.
constexpr std::pair<int, int> kDesktop[] = {
    {0, 384}, {1, 385}, {2, 386}, {3, 388}, {4, 390}, {5, 391}, {6, 394},
    {7, 395}, {8, 405}, {9, 406}, {14, 396}, {21, 392},
    // Balance Tweak (20, 403) is sent but not taken back on the Desktop.
};
constexpr std::pair<int, int> kKeyboard[] = {
    {0, 384}, {1, 385}, {2, 386}, {3, 388}, {4, 390}, {5, 391}, {6, 394}, {7, 395}, {8, 406},
    {9, 387}, {10, 389}, {11, 400}, {12, 404}, {13, 397}, {14, 396}, {15, 393}, {16, 399}, {17, 398}, {20, 403},
};
constexpr std::pair<int, int> kX4[] = {
    {0, 384}, {1, 385}, {2, 386}, {3, 388}, {4, 390}, {5, 391}, {6, 394}, {7, 395}, {8, 406},
    {9, 387}, {10, 389}, {11, 400}, {12, 404}, {13, 397}, {14, 396}, {15, 393}, {16, 399}, {17, 398}, {18, 414},
};

template <std::size_t N>
long long lookup(const std::pair<int, int> (&table)[N], long long nrpn)
{
    for (const auto& [index, number] : table)
        if (number == nrpn)
            return index;
    return -1;
}

void store(long long index, long long value)
{
    if (index >= 0 && index < static_cast<long long>(MAIN_PAR.size()))
        MAIN_PAR[index] = value;
}

inline int byteAt(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}

} // namespace

long long GlobalIndexDK(long long nrpn)
{
    return lookup(kDesktop, nrpn);
}

long long GlobalIndexKB(long long nrpn)
{
    return lookup(kKeyboard, nrpn);
}

long long GlobalIndexX4(long long nrpn)
{
    return lookup(kX4, nrpn);
}

void Main_Dump(const QByteArray& message)
{
    const int payload = ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP ? 34 : 42;
    const int end = std::min<int>(int(message.size()), 4 + payload);
    for (int k = 0; 4 + 2 * k < end; ++k) {
        const int low = byteAt(message, 4 + 2 * k);
        // A message cut short may leave a value without its second byte: read it as 0.
        const int high = 5 + 2 * k < end ? byteAt(message, 5 + 2 * k) : 0;
        MAIN_PAR[k] = low + 16 * high;
    }
}

void MAIN_ParameterMapDK(long long nrpn, long long value)
{
    store(GlobalIndexDK(nrpn), value);
}

void MAIN_ParameterMapKB(long long nrpn, long long value)
{
    store(GlobalIndexKB(nrpn), value);
}

void MAIN_ParameterMapX4(long long nrpn, long long value)
{
    store(GlobalIndexX4(nrpn), value);
}

} // namespace PGlobals_Module
