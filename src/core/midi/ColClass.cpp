/*
 * Keeps a bounded first-in, first-out queue in two parallel arrays, moving the remaining pairs
 * down on removal.
 */
#include "core/midi/ColClass.h"

#include <algorithm>

void ColClass::Add(long long parameter, long long value)
{
    if (Count < 0 || Count >= SLOTS)
        return;
    A[Count] = parameter;
    B[Count] = value;
    ++Count;
}

void ColClass::Remove()
{
    if (Count <= 0)
        return;
    // Both arrays must shift alike, or parameters would meet the wrong values.
    std::copy(A.begin() + 1, A.begin() + Count, A.begin());
    std::copy(B.begin() + 1, B.begin() + Count, B.begin());
    --Count;
}

void ColClass::RemoveFirst(long long count)
{
    if (count <= 0 || Count <= 0)
        return;
    if (count >= Count) {
        Count = 0;
        return;
    }
    // With Count 5 and count 2, slots 2 to 4 move to 0 to 2 and Count becomes 3.
    std::copy(A.begin() + count, A.begin() + Count, A.begin());
    std::copy(B.begin() + count, B.begin() + Count, B.begin());
    Count -= count;
}
