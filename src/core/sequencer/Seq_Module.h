#pragma once
// The sequencer tools without their windows: the sequence template list with
// its loads, the take-over of a template into the editor's sequencer, and the
// sequence functions window's track, range, functions, chords, move and undo.
// Every step these write goes the way a step drawn on the editor's sequencer
// panel goes: stored and shown there, written into the edit buffer and sent.

#include "core/base/SequenceFunctionsTrack.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class MH_Program;

namespace Seq_Module {

// ---- Sequence templates -----------------------------------------------------

// One byte for each template field: the 16-byte name, the 64 step values,
// tempo and clock divide.
constexpr int TEMPLATE_SIZE = 82;
constexpr int TEMPLATE_NAME_SIZE = 16;
constexpr int TEMPLATE_DATA_SIZE = TEMPLATE_SIZE - TEMPLATE_NAME_SIZE;
constexpr int TEMPLATE_STEPS = 64;

// The templates in list order, each TEMPLATE_SIZE bytes. Absent until the
// template window first fills it.

extern std::optional<QList<QByteArray>> SEQ_COL;

// Replaces every template by those of a sequence template file's content;
// the template window's table follows.
void Load_Sequence_Templates(const QByteArray& text);
// Appends a template: the name made exactly 16 bytes, then the data; the
// table gets a row showing the name as handed over.
void AddSeqTemp(const QByteArray& name, const QByteArray& data);

// A program's template data: its 64 steps, its tempo and its clock divide,
// each from the byte the program's model keeps it in.
QByteArray TemplateData(const MH_Program& program);
// The rows of the "Load From..." menu: 0-2 the 128 programs of bank U1-U3 of
// bank memory, 3 a template file chosen by the user, 4 no template at all
// (the table is hidden); any other source changes nothing.
void Load_From(long long source);
// "Add": the edit buffer's sequence goes to the end of the list.
void AddFromEditBuffer();
// "Save": the templates to a file the user chooses ("Nothing to save." when
// there are none).
void SaveTemplates();
// "->" on a row (counted from 0): the template's 64 steps go to the editor's
// sequencer, each stored, shown, written into the edit buffer and sent, and
// the panel is repainted once. Tempo and clock divide are not applied. False
// when there is no such template.
bool ApplyTemplate(long long row);

// ---- Sequence functions ---------------------------------------------------------

constexpr int STEPS = 16;
using Track = std::array<long long, STEPS>;

// The track the functions window works on and its range of steps
// (SeqFunSeq, SeqFunFrom, SeqFunTo) are program-wide facts of the ground floor.
// The undo entries, oldest first: the track's number, then its 16 step values
// before the change. Absent until a change needs it and after the window closed.
extern std::optional<QList<QByteArray>> SeqFunUndo;

// The process's random source of the randomizers: seeded from the system
// once; tests seed it themselves.
std::mt19937_64& Random();
void SeedRandom(std::uint64_t seed);

// One write of a function: the step within the track and its value (still to
// be limited to the step's range).
struct StepWrite {
    long long step;
    long long value;
    bool operator==(const StepWrite&) const = default;
};

// What a function of the list (rows 0-8) or an adjust arrow (101 up, 102
// down) writes over the steps from..to, computed from the track's values as
// they were before the first write; Copy writes nothing.
std::vector<StepWrite> FunctionWrites(long long n, const Track& values, long long from, long long to,
                                      const Track& copyBuffer, std::mt19937_64& random);
// What a chord pattern (rows 0-8) writes over the steps from..to; the pattern
// starts at the range's first step.
std::vector<StepWrite> ChordWrites(long long n, long long from, long long to);
// The range from..to rotated towards its start by v steps from the snapshot
// (entries are steps of the track): every step of the range is written.
std::vector<StepWrite> MoveWrites(const Track& snapshot, long long from, long long to, long long v);

// The 16 step values of track 0-3 in the edit buffer (zeros for another track).
Track TrackValues(long long track);
// Writes one step 0-63 (16 per track) through the editor's sequencer panel:
// limited to 0 and the step's highest value, stored, shown, written and sent.
// A step outside 0-63 changes nothing.
void ChangeStep(long long step, long long value);
// Hands one step 0-63 to the editor's sequencer panel, which stores, draws
// (repainting its rectangle with redraw), writes and sends it; without the
// panel the value, limited to the step's range, is written and sent. A step
// outside 0-63 changes nothing.
void SendStep(long long step, long long value, bool redraw);
// Records track 0-3 as it is now as the newest undo entry.
void PushUndo(long long track);
// A function of the list or an arrow on SeqFunSeq's range: one undo entry,
// then each step of the range written in ascending order. Copy fills the copy
// buffer with the whole track instead.
void ApplyFunction(long long n, Track& copyBuffer);
// A chord pattern on SeqFunSeq's range, with its undo entry.
void ApplyChord(long long n);
// One move of the "Move <>" slider: the range rotated by v from the snapshot.
void MoveRange(const Track& snapshot, long long v);
// "Undo": the newest entry's track is written back whole and the entry
// removed. False when there was nothing to undo.
bool Undo();
// Whether the undo list holds an entry.
bool CanUndo();

} // namespace Seq_Module
