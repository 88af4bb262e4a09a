#pragma once
// The exchange of two programs of bank memory: two sources are recorded (by the
// program grids' exchange drag and by the bank programs' context menu), and
// the exchange swaps them in bank memory and writes both to the instrument.

#include "core/program/MH_Program.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

namespace Bank_Module {

// The two sources: a source is set when its bank and its program are both 0
// or more. At start neither is set.
extern long long Exch_Bn_A;
extern long long Exch_Pr_A;
extern long long Exch_Bn_B;
extern long long Exch_Pr_B;
// Copies of the two programs taken by the last exchange.
extern ProgramRef EXCH_PROG_A;
extern ProgramRef EXCH_PROG_B;

// What a program grid's exchange drag carries: its text, its picture and the
// rectangle it was started with.
struct DragItem {
    QString text;
    QImage picture;
    QRect bounds;
};
// The drag item of the exchange drag a program grid started last; empty when
// there is none. Only the program grids read and write it.
extern std::optional<DragItem> DPR;
// True from the start of a program grid's exchange drag until the next press
// on any program grid.
extern bool dragprg_OBJ;

void Exchange_SetSource_A(long long bank, long long program);
void Exchange_SetSource_B(long long bank, long long program);
// Both sources set and naming different slots.
bool is_Exchange_Ready();
// "Exchange <name A> <-> <name B>" with the names trimmed; empty when not ready.
QString ExchangeTwoProgNames();
// Swaps the two programs in bank memory, writes slot B and then slot A to the
// instrument, and unsets both sources. Does nothing when not ready.
void Exchange_Execute();

} // namespace Bank_Module
