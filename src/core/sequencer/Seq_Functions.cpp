// The sequence functions window's work on the edit buffer's steps: the
// functions and arrows, the chord patterns, the "Move <>" rotation and undo.
// The arithmetic is in pure functions over a track's values; the named
// routines read the edit buffer, record the undo entry and write each step
// through ChangeStep.

#include "core/sequencer/Seq_Module.h"

#include "core/base/EditorView.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"

#include <algorithm>

namespace Seq_Module {

std::optional<QList<QByteArray>> SeqFunUndo;

namespace {

constexpr long long TRACKS = 4;
constexpr long long PANEL_STEPS = TRACKS * STEPS;
// The functions keep their values within 0..FUNCTION_TOP.
constexpr long long FUNCTION_TOP = 101;

bool isTrack(long long track)
{
    return track >= 0 && track < TRACKS;
}

// The steps from..to that lie on a track.
bool rangeOnTrack(long long& from, long long& to)
{
    from = std::max<long long>(from, 0);
    to = std::min<long long>(to, STEPS - 1);
    return from <= to;
}

struct Chord {
    long long period;
    long long lastStart;
    std::vector<long long> intervals; // semitones above the root, which starts each period
};

const Chord kChords[9] = {
    {2, 14, {4}},                // "Basic"
    {3, 13, {4, 7}},             // "Major"
    {3, 13, {3, 7}},             // "Minor"
    {5, 11, {7, 12, 16, 19}},    // "Major(2)"
    {5, 11, {7, 12, 15, 19}},    // "Minor(2)"
    {4, 12, {4, 7, 10}},         // "Major 7"
    {4, 12, {3, 7, 10}},         // "Minor 7"
    {6, 12, {7, 10, 12, 16, 19}}, // "Major 7 (2)"
    {6, 12, {7, 10, 12, 15, 19}}, // "Minor 7 (2)"
};

std::mt19937_64 seededFromSystem()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

void writeAll(long long track, const std::vector<StepWrite>& writes)
{
    for (const StepWrite& w : writes)
        ChangeStep(STEPS * track + w.step, w.value);
}

} // namespace

std::mt19937_64& Random()
{
    static std::mt19937_64 generator = seededFromSystem();
    return generator;
}

void SeedRandom(std::uint64_t seed)
{
    Random().seed(seed);
}

std::vector<StepWrite> FunctionWrites(long long n, const Track& values, long long from, long long to,
                                      const Track& copyBuffer, std::mt19937_64& random)
{
    std::vector<StepWrite> writes;
    if (!rangeOnTrack(from, to))
        return writes;
    std::uniform_int_distribution<long long> anyValue(0, FUNCTION_TOP);
    std::uniform_int_distribution<long long> evenHalf(0, FUNCTION_TOP / 2);
    const auto each = [&](auto value) {
        for (long long s = from; s <= to; ++s)
            writes.push_back({s, value(s)});
    };
    const auto ramp = [&](long long by) {
        long long x = values[0];
        for (long long s = from; s <= to && x <= FUNCTION_TOP; ++s, x += by)
            writes.push_back({s, x});
    };
    switch (n) {
    case 1: // "Paste": the copied steps at their own places
        each([&](long long s) { return copyBuffer[size_t(s)]; });
        break;
    case 2: // "Reverse": the mirrored place of the whole track
        each([&](long long s) { return values[size_t(STEPS - 1 - s)]; });
        break;
    case 3: // "Invert"
        each([&](long long s) { return FUNCTION_TOP - values[size_t(s)]; });
        break;
    case 4: // "Randomize"
        each([&](long long) { return anyValue(random); });
        break;
    case 5: // "Randomize Q": even values only
        each([&](long long) { return 2 * evenHalf(random); });
        break;
    case 6: // "Step Up": from step 1's value, stopping above the top
        ramp(1);
        break;
    case 7: // "Step Q"
        ramp(2);
        break;
    case 101: // up arrow
        each([&](long long s) { return std::min(values[size_t(s)] + 1, FUNCTION_TOP); });
        break;
    case 102: // down arrow
        each([&](long long s) { return std::max<long long>(values[size_t(s)] - 1, 0); });
        break;
    default: // "Copy" and the rows after "Step Q" write nothing
        break;
    }
    return writes;
}

std::vector<StepWrite> ChordWrites(long long n, long long from, long long to)
{
    std::vector<StepWrite> writes;
    if (n < 0 || n >= static_cast<long long>(std::size(kChords)) || !rangeOnTrack(from, to))
        return writes;
    const Chord& chord = kChords[n];
    // Room for the patterns that run past the last step.
    std::array<long long, 21> table{};
    for (long long p = 0; p <= chord.lastStart; p += chord.period)
        for (size_t k = 0; k < chord.intervals.size(); ++k)
            table[size_t(p) + 1 + k] = chord.intervals[k];
    for (long long k = 0; k <= to - from; ++k)
        writes.push_back({from + k, 2 * table[size_t(k)]});
    return writes;
}

std::vector<StepWrite> MoveWrites(const Track& snapshot, long long from, long long to, long long v)
{
    std::vector<StepWrite> writes;
    if (!rangeOnTrack(from, to))
        return writes;
    const long long length = to - from + 1;
    // A rotation by the range's length or more leaves it as it was.
    if (v < 0 || v >= length)
        v = ((v % length) + length) % length;
    for (long long k = 0; k < length; ++k)
        writes.push_back({from + k, snapshot[size_t(from + (k + v) % length)]});
    return writes;
}

Track TrackValues(long long track)
{
    Track values{};
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (!edit || !isTrack(track))
        return values;
    for (long long s = 0; s < STEPS; ++s)
        values[size_t(s)] = edit->byteAt(int(MH_Program::SEQUENCE_OFFSET + STEPS * track + s));
    return values;
}

void ChangeStep(long long step, long long value)
{
    if (step < 0 || step >= PANEL_STEPS)
        return;
    const long long index = MH_Program::SEQUENCE_OFFSET + step;
    SendStep(step, std::clamp<long long>(value, 0, Declaration_Module::sp_max[size_t(index)]), true);
}

void SendStep(long long step, long long value, bool redraw)
{
    if (step < 0 || step >= PANEL_STEPS)
        return;
    if (EditorView* editor = EditorView::Installed()) {
        editor->SQ().Seq_SetValue(step, value, true, redraw);
        return;
    }
    const long long index = MH_Program::SEQUENCE_OFFSET + step;
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, index, 0, index,
                               std::clamp<long long>(value, 0, Declaration_Module::sp_max[size_t(index)]), true);
}

void PushUndo(long long track)
{
    if (!isTrack(track))
        return;
    QByteArray entry(1, char(track));
    for (long long v : TrackValues(track))
        entry.append(char(v));
    if (!SeqFunUndo)
        SeqFunUndo = QList<QByteArray>();
    SeqFunUndo->append(entry);
}

void ApplyFunction(long long n, Track& copyBuffer)
{
    // The track and range as they are now; the writes cannot change them.
    const long long track = SeqFunSeq;
    const long long from = SeqFunFrom;
    const long long to = SeqFunTo;
    if (!isTrack(track))
        return;
    const Track values = TrackValues(track);
    PushUndo(track);
    if (n == 0) {
        copyBuffer = values;
        return;
    }
    writeAll(track, FunctionWrites(n, values, from, to, copyBuffer, Random()));
}

void ApplyChord(long long n)
{
    const long long track = SeqFunSeq;
    const long long from = SeqFunFrom;
    const long long to = SeqFunTo;
    if (!isTrack(track))
        return;
    PushUndo(track);
    writeAll(track, ChordWrites(n, from, to));
}

void MoveRange(const Track& snapshot, long long v)
{
    const long long track = SeqFunSeq;
    if (isTrack(track))
        writeAll(track, MoveWrites(snapshot, SeqFunFrom, SeqFunTo, v));
}

bool Undo()
{
    if (!SeqFunUndo)
        SeqFunUndo = QList<QByteArray>();
    if (SeqFunUndo->isEmpty())
        return false;
    const QByteArray entry = SeqFunUndo->takeLast();
    const long long track = entry.isEmpty() ? -1 : static_cast<unsigned char>(entry.at(0));
    if (!isTrack(track) || entry.size() < 1 + STEPS)
        return true;
    for (long long s = 0; s < STEPS; ++s)
        ChangeStep(STEPS * track + s, static_cast<unsigned char>(entry.at(int(1 + s))));
    return true;
}

bool CanUndo()
{
    return SeqFunUndo && !SeqFunUndo->isEmpty();
}

} // namespace Seq_Module
