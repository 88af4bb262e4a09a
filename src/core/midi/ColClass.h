#pragma once
// The received-NRPN queue: pending (parameter, value) pairs in arrival order,
// oldest in slot 0.

#include <array>

class ColClass {
public:
    static constexpr int SLOTS = 2001;

    // Parameter (NRPN number) and value of each pending pair, in step.
    std::array<long long, SLOTS> A{};
    std::array<long long, SLOTS> B{};
    // Pairs pending; slots 0 to Count - 1 are in use.
    long long Count = 0;

    // Appends a pair. When every slot is taken the new pair is dropped, so the
    // pending ones stay as they are.
    void Add(long long parameter, long long value);
    // Drops the oldest pair; the others move down one slot.
    void Remove();
    // Drops the oldest count pairs at once (all of them when count is larger);
    // the others move down as many slots.
    void RemoveFirst(long long count);
};
