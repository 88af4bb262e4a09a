/*
 * Builds the row lists of the parent grids from bank memory and holds the kept offspring. Filtered
 * lists go through scanBanks, while KidRows first overwrites a bank and then lists it with
 * BankRows. Both KidRows and AddTopKid store newly made programs, not the pointers or references
 * they read from.
 */
#include "core/generators/ParentSources.h"

#include "core/base/CurrentProgram.h"
#include "core/generators/GeneratParClass.h"
#include "core/program/MH_Program.h"

namespace Module_GenSupport {

QList<ProgramRef> TopKids;
long long TopKidsCount = 0;

namespace {

template <class Keep>
ParentRows scanBanks(Keep keep)
{
    ParentRows rows;
    // The loop includes last itself, so the cap is the highest slot, BANK_SLOTS - 1.
    const long long last = std::min<long long>(Program_Module::BankCount(), Declaration_Module::BANK_SLOTS - 1);
    for (long long b = 0; b <= last; ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            const ProgramRef& program = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)];
            if (program && program->OK() && keep(*program)) {
                rows.BN.push_back(b);
                rows.PR.push_back(p);
            }
        }
    return rows;
}

} // namespace

ParentRows BankRows(long long bank)
{
    ParentRows rows;
    for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
        rows.BN.push_back(bank);
        rows.PR.push_back(p);
    }
    return rows;
}

ParentRows ArpRows()
{
    return scanBanks([](const MH_Program& program) { return program.Arp_ON(); });
}

ParentRows CategoryRows(long long category)
{
    return scanBanks([category](const MH_Program& program) { return program.Cat() == category; });
}

std::optional<ParentRows> KidRows(long long offspringBank)
{
    // An empty first entry counts as no generation; returning here leaves the bank untouched.
    if (!MW_Kid[0] || offspringBank < 0 || offspringBank >= Declaration_Module::BANK_SLOTS)
        return std::nullopt;
    auto& bank = Declaration_Module::ZUV_PROG[size_t(offspringBank)];
    for (size_t p = 0; p < bank.size() && p < MW_Kid.size(); ++p) {
        // An empty kid still gets a new program, so nothing from an earlier fill stays in its
        // slot.
        auto copy = std::make_shared<MH_Program>();
        if (MW_Kid[p])
            copy->CopyFrom(*MW_Kid[p]);
        bank[p] = copy;
    }
    return BankRows(offspringBank);
}

bool AddTopKid(const MH_Program& program)
{
    auto copy = std::make_shared<MH_Program>();
    copy->CopyFrom(program);
    // Checked before the list is touched, so a refusal changes neither TopKids nor its count.
    if (!copy->OK())
        return false;
    // With three kept in a list of three, it grows to four and the copy lands at index 3.
    if (TopKids.size() <= TopKidsCount)
        TopKids.resize(TopKidsCount + 1);
    TopKids[TopKidsCount] = copy;
    ++TopKidsCount;
    return true;
}

void ClearTopKids()
{
    TopKidsCount = 0;
    TopKids.clear();
}

QList<QByteArray> TopKidBlocks()
{
    QList<QByteArray> blocks;
    for (long long i = 0; i < TopKidsCount && i < TopKids.size(); ++i)
        if (TopKids[i])
            blocks.append(TopKids[i]->GetData());
    return blocks;
}

} // namespace Module_GenSupport
