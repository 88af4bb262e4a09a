#pragma once
// Bank memory as the rows of a program list: the bank lists of the bank view
// and of the librarian view (a bank's 128 programs) and the category view
// (the programs of one category across the banks, or one bank). A row stands
// for the bank slot its list names; it is read from bank memory as asked.

#include "core/program/ProgramRowSource.h"

#include <functional>
#include <memory>
#include <vector>

class BankRows final : public ProgramRowSource {
public:
    using SlotOfRow = std::function<std::optional<ProgramSlot>(long long row)>;

    // Rows whose slots the function names, as many as the other one says.
    BankRows(SlotOfRow slotOf, std::function<long long()> rows);
    // The 128 programs of the bank the function names when asked (the
    // librarian's list follows the current bank); its drags are of that bank.
    static std::unique_ptr<BankRows> OfBank(std::function<long long()> bank, DragSource drags);

    // The slots of every program of the banks in use whose category byte is
    // the category (a byte outside the library's counts as the first), bank
    // by bank in program order.
    static std::vector<ProgramSlot> CategorySlots(long long category);

    // The rows' drags from now on: of this kind, of the bank the function names.
    void StartDrags(DragSource source, std::function<long long()> bank);

    long long RowCount() const override { return rows_ ? rows_() : 0; }
    QByteArrayView ProgramAt(long long row) const override;
    std::optional<ProgramSlot> SlotOf(long long row) const override { return slotOf_ ? slotOf_(row) : std::nullopt; }
    std::optional<RowDrag> Drag() const override;

private:
    SlotOfRow slotOf_;
    std::function<long long()> rows_;
    std::optional<DragSource> drags_;
    std::function<long long()> dragBank_;
};
