#pragma once
// The arithmetic of the sound generators, over plain program bytes: breeding
// 128 offspring from two parents and blending two programs in 101 steps.
// Only the bytes of the rows that take part change; every other byte is the
// first parent's (program A's), unclamped. A value a row takes part with is
// held to its parameter's range (above Max gives Max, then below Min gives Min).

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Breeding {

using Bytes = std::array<std::uint8_t, 256>;

enum Function : long long { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };

constexpr int OFFSPRING = 128;
constexpr int MORPH_STEPS = 101; // steps 0 (A) to 100 (B)

// The lowest and highest value of every program byte.
struct Ranges {
    std::array<long long, 256> Min{};
    std::array<long long, 256> Max{};
    // Every byte 0 to 255.
    Ranges();
    // The editor's descriptors of the selected model; a byte without one keeps 0 to 255.
    static Ranges FromDescriptors();
};

// Offspring i of 128, row by row over `bytes` (the program bytes of the rows
// that take part, in row order):
// - Mix and Mutate draw 0 or 1 per row from `random` and take parent 1's or
//   parent 2's value; Mutate is Mix, draw for draw;
// - Morph takes p1 + floor((p2 - p1) * i / 127), drawing nothing;
// - Random draws a value in the row's range, both ends included; a row whose
//   Min exceeds Max keeps parent 1's value;
// - any other function keeps parent 1's value, held to the range.
std::array<Bytes, OFFSPRING> Offspring(long long function, const Bytes& p1, const Bytes& p2,
                                       const std::vector<long long>& bytes, const Ranges& ranges,
                                       std::mt19937_64& random);

// Step s of 101: a + (b - a) * (s / 100), truncated toward zero, in this order
// of double-precision operations (step 29 from 0 to 100 is 28).
std::array<Bytes, MORPH_STEPS> MorphSteps(const Bytes& a, const Bytes& b, const std::vector<long long>& bytes,
                                          const Ranges& ranges);

} // namespace Breeding
