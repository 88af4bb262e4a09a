/*
 * Turns list rows into bank slots through a caller's function, then reads the program from
 * ZUV_PROG at each request, so no program data is kept here. A list whose bank changes therefore
 * needs no new row source. Drags stay off until StartDrags gives them a kind.
 */
#include "core/banks/BankRows.h"

#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/program/MH_Program.h"

BankRows::BankRows(SlotOfRow slotOf, std::function<long long()> rows)
    : slotOf_(std::move(slotOf)), rows_(std::move(rows))
{
}

std::unique_ptr<BankRows> BankRows::OfBank(std::function<long long()> bank, DragSource drags)
{
    auto rows = std::make_unique<BankRows>(
        [bank](long long row) -> std::optional<ProgramSlot> {
            if (row < 0 || row >= Declaration_Module::PROGRAMS_PER_BANK)
                return std::nullopt;
            return ProgramSlot{bank(), row};
        },
        [] { return (long long)Declaration_Module::PROGRAMS_PER_BANK; });
    // The row function holds its own copy of bank, so moving it here is harmless.
    rows->StartDrags(drags, std::move(bank));
    return rows;
}

std::vector<ProgramSlot> BankRows::CategorySlots(long long category)
{
    std::vector<ProgramSlot> found;
    // BankCount() is the last bank's index, hence the <=; BANK_SLOTS keeps b inside the array.
    for (long long b = 0; b <= Program_Module::BankCount() && b < Declaration_Module::BANK_SLOTS; ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)];
            if (!entry)
                continue;
            long long cat = entry->Cat();
            if (cat < 0 || cat >= Categories::COUNT)
                cat = 0;
            if (cat == category)
                found.push_back({b, p});
        }
    return found;
}

void BankRows::StartDrags(DragSource source, std::function<long long()> bank)
{
    drags_ = source;
    dragBank_ = std::move(bank);
}

QByteArrayView BankRows::ProgramAt(long long row) const
{
    const std::optional<ProgramSlot> slot = SlotOf(row);
    // The slot comes from the caller's function, so both indexes are checked before use.
    if (!slot || slot->list < 0 || slot->list >= Declaration_Module::BANK_SLOTS || slot->index < 0
        || slot->index >= Declaration_Module::PROGRAMS_PER_BANK)
        return QByteArrayView();
    const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(slot->list)][size_t(slot->index)];
    // The view copies nothing: it must not outlive the program's block.
    return entry && entry->Data ? QByteArrayView(*entry->Data) : QByteArrayView();
}

std::optional<RowDrag> BankRows::Drag() const
{
    if (!drags_)
        return std::nullopt;
    // The bank is asked for at each drag; without a function it is 0.
    return RowDrag{*drags_, dragBank_ ? dragBank_() : 0};
}
