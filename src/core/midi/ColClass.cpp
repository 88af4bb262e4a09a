#include "midi/ColClass.h"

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
    std::copy(A.begin() + 1, A.begin() + Count, A.begin());
    std::copy(B.begin() + 1, B.begin() + Count, B.begin());
    --Count;
}
