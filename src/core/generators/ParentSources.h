#pragma once
// What the generator panes share besides the generator model: the programs a
// parent grid lists (each row a bank and a program of bank memory), the
// offspring kept in Top Offspring, and the copies of the offspring that a
// parent grid lists when it is filled from the last generation.

#include "core/base/Programs.h"

#include <QByteArray>
#include <QList>
#include <optional>
#include <vector>

namespace Module_GenSupport {

// The rows of a parent grid: row r stands for bank memory at (BN[r], PR[r]).
struct ParentRows {
    std::vector<long long> BN;
    std::vector<long long> PR;
};

// The 128 programs of one bank.
ParentRows BankRows(long long bank);
// The programs of the instrument's banks whose arpeggiator is on, in bank and
// program order.
ParentRows ArpRows();
// The programs of the instrument's banks whose category byte is category.
ParentRows CategoryRows(long long category);

// Each parent grid filled "From Kids" lists copies of its own, so refilling
// one grid never changes the program the other grid's selection stands for.
constexpr long long KIDS_BANK_FIRST = 8;  // the first parent's grid
constexpr long long KIDS_BANK_SECOND = 7; // the second parent's grid
// Copies the last generation into the given offspring bank and lists it;
// nothing before the first generation (bank memory is left as it was).
std::optional<ParentRows> KidRows(long long offspringBank);

// Top Offspring: copies of the kept offspring, entries 0 to TopKidsCount - 1
// in the order of the list's rows. It has no fixed limit.
extern QList<ProgramRef> TopKids;
extern long long TopKidsCount;
// Appends a copy of a whole 256-byte program; false (nothing kept) otherwise.
// The program itself is left as it is.
bool AddTopKid(const MH_Program& program);
void ClearTopKids();
// The kept offspring's 256-byte blocks, in list order.
QList<QByteArray> TopKidBlocks();

} // namespace Module_GenSupport
