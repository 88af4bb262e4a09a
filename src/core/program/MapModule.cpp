/*
 * Rebuilds one shared lookup table for whichever layout was filled last; both fillers hand their
 * runs to the same helper, which clears the table first, so nothing of the previous layout
 * survives.
 */
#include "core/program/MapModule.h"

#include <initializer_list>

namespace MapModule {

// Starts at -1 throughout, so a lookup before either filler has run finds no parameter rather than
// index 0.
std::array<long long, 301> PAMP = [] {
    std::array<long long, 301> a{};
    a.fill(-1);
    return a;
}();

namespace {

// NRPN numbers first..last map to indices from `index` up.
struct Run {
    int first;
    int last;
    int index;
};

void fill(std::initializer_list<Run> runs)
{
    // Numbers without a run stay unmapped, so the dispatcher drops them
    // instead of changing parameter 0.
    PAMP.fill(-1);
    // Bounds are inclusive and unchecked, so a run must stay within 0..300. The Desktop run {30,
    // 36, 33} sends 30 to 33 and 36 to 39.
    for (const Run& r : runs)
        for (int n = r.first; n <= r.last; ++n)
            PAMP[n] = r.index + (n - r.first);
}

} // namespace

void ZuvPamDK()
{
    // Number 28 has no run here and stays -1, while the Keyboard table maps it to 40.
    fill({
        {0, 4, 0},      {5, 9, 6},       {10, 12, 12},   {13, 14, 17},   {15, 27, 20},
        {29, 29, 40},   {30, 36, 33},    {37, 64, 41},   {65, 76, 70},   {77, 80, 101},
        {81, 90, 82},   {91, 92, 95},    {93, 93, 15},   {94, 94, 99},   {96, 96, 16},
        {97, 97, 97},   {98, 98, 69},    {100, 100, 98}, {101, 101, 100}, {105, 108, 105},
        {111, 113, 92}, {114, 114, 5},   {115, 115, 11}, {116, 116, 19},
    });
}

void ZuvPamKB()
{
    fill({
        {0, 4, 0},      {5, 9, 6},       {10, 12, 12},   {13, 14, 16},   {15, 27, 20},
        {28, 29, 40},   {30, 36, 33},    {37, 64, 42},   {65, 76, 71},   {77, 80, 107},
        {81, 90, 83},   {91, 92, 101},   {93, 93, 15},   {94, 94, 105},  {95, 96, 93},
        {97, 97, 103},  {98, 98, 70},    {99, 99, 95},   {100, 100, 104}, {101, 101, 106},
        {110, 110, 19}, {111, 113, 96},  {114, 114, 5},  {115, 115, 11}, {116, 116, 18},
    });
}

} // namespace MapModule
