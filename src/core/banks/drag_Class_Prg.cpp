#include "core/banks/drag_Class_Prg.h"

// The behaviour of drags and drops is completed with the bank manager; until
// then a drag never starts and a drop changes nothing.

const QString drag_Class_Prg::BankViewText = QStringLiteral("drag prx prg");
const QString drag_Class_Prg::BankListText = QStringLiteral("drag bank prg");
const QString drag_Class_Prg::LibListText = QStringLiteral("drag lib  prg");
const QString drag_Class_Prg::TopKidsText = QStringLiteral("drag top  prg");
const QString drag_Class_Prg::KidsText = QStringLiteral("drag kid  prg");
const QString drag_Class_Prg::PhantomText = QStringLiteral("drag phan prg");

namespace {
drag_Class_Prg::PhantomAccess& phantom()
{
    static drag_Class_Prg::PhantomAccess access;
    return access;
}
drag_Class_Prg::OffspringAccess& offspring()
{
    static drag_Class_Prg::OffspringAccess access;
    return access;
}
} // namespace

void drag_Class_Prg::InstallPhantom(PhantomAccess access) { phantom() = std::move(access); }
void drag_Class_Prg::InstallOffspring(OffspringAccess access) { offspring() = std::move(access); }

drag_Class_Prg::drag_Class_Prg() = default;

void drag_Class_Prg::Source_A(long long list, long long row)
{
    if (row < 0)
        return;
    exBn_A = list;
    exPr_A = row;
}

void drag_Class_Prg::Source_B(long long list, long long row)
{
    if (row < 0)
        return;
    exBn_B = list;
    exPr_B = row;
}

bool drag_Class_Prg::drag_row_PRG(const std::vector<long long>&, DragItem&, const QString&, long long, long long)
{
    return false;
}
bool drag_Class_Prg::drag_row_TOPKIDS(const std::vector<long long>&, DragItem&, long long) { return false; }
bool drag_Class_Prg::drag_row_KIDS(const std::vector<long long>&, DragItem&, long long) { return false; }
bool drag_Class_Prg::drag_row_LIBLIST(DragItem&, const std::vector<long long>&, long long, long long)
{
    return false;
}
bool drag_Class_Prg::drag_row_PHAN(const std::vector<long long>&, DragItem&, long long) { return false; }

std::optional<long long> drag_Class_Prg::drop_toBanks(const QString&, long long, const QString&)
{
    return std::nullopt;
}
void drag_Class_Prg::drop_toTopKids(const QString&) {}
void drag_Class_Prg::drop_toLibList(const QString&, long long, const QString&) {}
void drag_Class_Prg::drop_toPhantom(const QString&) {}
void drag_Class_Prg::drop_toLibCat(const QString&, long long) {}

void drag_Class_Prg::reset()
{
    DRAG.clear();
    exBn_A = exPr_A = exBn_B = exPr_B = -1;
}
