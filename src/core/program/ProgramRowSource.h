#pragma once
// What a program list shows, as the store behind it answers: every program
// list (the bank lists, the category view, the library list, the phantom
// programs, the snapshots and the offspring) reads its rows from one of these.
// A source keeps nothing of the store: each answer is read from it when asked.

#include "core/base/DragSource.h"

#include <QByteArrayView>

#include <optional>

// The place a row stands for: a bank and a program of bank memory, or a
// library category and a record in it.
struct ProgramSlot {
    long long list = -1;
    long long index = -1;
};

// The drags a list's rows start: their kind, and the number the drag
// coordinator knows the list by (the bank, the library category, 0 for the
// phantom programs; -1 where it records no rows of the list).
struct RowDrag {
    DragSource source;
    long long list = -1;
};

class ProgramRowSource {
public:
    virtual ~ProgramRowSource() = default;

    // The rows the store holds now.
    virtual long long RowCount() const = 0;
    // The bytes of the program on a row, read in place; none for a row that
    // holds no program. Valid until the store next changes.
    virtual QByteArrayView ProgramAt(long long row) const = 0;
    // The slot a row stands for; none for rows of a store without slots, and
    // for a row outside the store.
    virtual std::optional<ProgramSlot> SlotOf(long long) const { return std::nullopt; }
    // The drags its rows start; none for a list that starts none.
    virtual std::optional<RowDrag> Drag() const { return std::nullopt; }
};
