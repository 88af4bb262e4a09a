#include "core/banks/Bank_Module_Exchange.h"

#include "core/base/CurrentProgram.h"
#include "core/base/Programs.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"

namespace Bank_Module {

long long Exch_Bn_A = -1;
long long Exch_Pr_A = 0;
long long Exch_Bn_B = -1;
long long Exch_Pr_B = 0;
ProgramRef EXCH_PROG_A;
ProgramRef EXCH_PROG_B;
std::optional<DragItem> DPR;
bool dragprg_OBJ = false;

namespace {

// The program at a slot of the user banks; null for a slot they do not have
// or that holds no program.
MH_Program* slot(long long bank, long long program)
{
    if (!Program_Module::SlotInUse(bank, program))
        return nullptr;
    return Declaration_Module::ZUV_PROG[bank][program].get();
}

} // namespace

void Exchange_SetSource_A(long long bank, long long program)
{
    Exch_Bn_A = bank;
    Exch_Pr_A = program;
}

void Exchange_SetSource_B(long long bank, long long program)
{
    Exch_Bn_B = bank;
    Exch_Pr_B = program;
}

bool is_Exchange_Ready()
{
    if (Exch_Bn_A < 0 || Exch_Bn_B < 0 || Exch_Pr_A < 0 || Exch_Pr_B < 0)
        return false;
    return !(Exch_Bn_A == Exch_Bn_B && Exch_Pr_A == Exch_Pr_B);
}

QString ExchangeTwoProgNames()
{
    if (!is_Exchange_Ready())
        return QString();
    const MH_Program* a = slot(Exch_Bn_A, Exch_Pr_A);
    const MH_Program* b = slot(Exch_Bn_B, Exch_Pr_B);
    if (!a || !b)
        return QString();
    return QStringLiteral("Exchange ") + QString::fromLatin1(a->trimName()) + QStringLiteral(" <-> ")
        + QString::fromLatin1(b->trimName());
}

void Exchange_Execute()
{
    if (!is_Exchange_Ready())
        return;
    const long long bankA = Exch_Bn_A, progA = Exch_Pr_A;
    const long long bankB = Exch_Bn_B, progB = Exch_Pr_B;
    MH_Program* a = slot(bankA, progA);
    MH_Program* b = slot(bankB, progB);
    // A source outside bank memory (a caller's number, never checked on the
    // way in) exchanges nothing.
    if (!a || !b)
        return;
    EXCH_PROG_A = std::make_shared<MH_Program>();
    EXCH_PROG_A->CopyFrom(*a);
    EXCH_PROG_B = std::make_shared<MH_Program>();
    EXCH_PROG_B->CopyFrom(*b);
    // Each slot takes the other's program as its dump goes out.
    ZZZZZ::Send_Write_Program(*EXCH_PROG_A, bankB, progB);
    ZZZZZ::Send_Write_Program(*EXCH_PROG_B, bankA, progA);
    Exch_Bn_A = -1;
    Exch_Bn_B = -1;
    Exch_Pr_A = -1;
    Exch_Pr_B = -1;
}

} // namespace Bank_Module
