/*
 * Derives new programs from two parent byte rows, either as offspring by a chosen function or as
 * steps on the straight line between them. Both routines start a work row as the first parent,
 * rewrite only the listed bytes, hold them to the ranges and copy the row out once per round, so
 * unlisted bytes stay the first parent's. Randomness comes solely from the caller's generator,
 * which the draws advance.
 */
#include "core/generators/Breeding.h"

#include "core/params/Module_GenSupport.h"

#include <cmath>

namespace Breeding {

namespace {

long long held(long long value, long long min, long long max)
{
    if (value > max)
        value = max;
    // The minimum is applied last, so it wins when min exceeds max: held(5, 9, 3) gives 9.
    if (value < min)
        value = min;
    return value;
}

long long inRange(std::mt19937_64& random, long long low, long long high)
{
    return std::uniform_int_distribution<long long>(low, high)(random);
}

// The work row: starts as the first program and keeps what earlier rounds
// wrote; every row that takes part is computed afresh each round.
struct WorkRow {
    std::array<long long, 256> w{};
    explicit WorkRow(const Bytes& first)
    {
        for (size_t b = 0; b < w.size(); ++b)
            w[b] = first[b];
    }
    Bytes bytes() const
    {
        Bytes out{};
        // Only the low eight bits are kept, so a work value of 256 would come out as 0.
        for (size_t b = 0; b < w.size(); ++b)
            out[b] = std::uint8_t(w[b] & 0xFF);
        return out;
    }
};

} // namespace

Ranges::Ranges()
{
    Min.fill(0);
    Max.fill(255);
}

Ranges Ranges::FromDescriptors()
{
    Ranges r;
    // Parameters without a descriptor keep the constructor's full range of 0-255.
    for (size_t k = 0; k < Module_GenSupport::ParV.size() && k < r.Min.size(); ++k)
        if (const auto& d = Module_GenSupport::ParV[k]) {
            r.Min[k] = d->Min;
            r.Max[k] = d->Max;
        }
    return r;
}

std::array<Bytes, OFFSPRING> Offspring(long long function, const Bytes& p1, const Bytes& p2,
                                       const std::vector<long long>& bytes, const Ranges& ranges,
                                       std::mt19937_64& random)
{
    std::array<Bytes, OFFSPRING> kids{};
    WorkRow work(p1);
    for (int i = 0; i < OFFSPRING; ++i) {
        for (long long k : bytes) {
            if (k < 0 || k > 255)
                continue;
            const size_t K = size_t(k);
            long long& w = work.w[K];
            const long long a = p1[K], b = p2[K];
            switch (function) {
            case Mix:
            case Mutate:
                // Mutate adds no change of its own: p1 + floor(q - p1) is q.
                w = inRange(random, 0, 1) == 0 ? a : b;
                break;
            case Morph: {
                const double t = double(i) / 127.0;
                const double x = double(b - a) * t;
                // Falling values are rounded down too: a = 10, b = 5, i = 64 gives floor(-2.52) +
                // 10 = 7, where truncating the change would give 8.
                w = (long long)(std::floor(x) + double(a));
                break;
            }
            case Random:
                // uniform_int_distribution requires low <= high. The continue also passes over
                // held, which would force the byte to Min when the range is reversed.
                if (ranges.Min[K] > ranges.Max[K]) {
                    w = a;
                    continue; // no range to draw from or hold to
                }
                w = inRange(random, ranges.Min[K], ranges.Max[K]);
                break;
            default:
                break;
            }
            w = held(w, ranges.Min[K], ranges.Max[K]);
        }
        kids[size_t(i)] = work.bytes();
    }
    return kids;
}

std::array<Bytes, MORPH_STEPS> MorphSteps(const Bytes& a, const Bytes& b, const std::vector<long long>& bytes,
                                          const Ranges& ranges)
{
    std::array<Bytes, MORPH_STEPS> steps{};
    WorkRow work(a);
    for (int s = 0; s < MORPH_STEPS; ++s) {
        for (long long k : bytes) {
            if (k < 0 || k > 255)
                continue;
            const size_t K = size_t(k);
            const double t = double(s) / 100.0;
            const double x = double(b[K] - a[K]) * t; // the difference taken as an integer first
            const double y = x + double(a[K]);
            // Step 25 from 20 to 50 gives 7.5 + 20 = 27.5, which the cast cuts to 27.
            work.w[K] = held((long long)y, ranges.Min[K], ranges.Max[K]);
        }
        steps[size_t(s)] = work.bytes();
    }
    return steps;
}

} // namespace Breeding
