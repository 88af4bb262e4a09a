/*
 * Builds a generator model's zeroed blocks and its row table, then keeps the user's exclusions.
 * The constructor makes the blocks first and appends the selected model's rows after them. From
 * then on the setters change single flags, and RowTakesPart tells breeding, morphing and the graph
 * which rows to use.
 */
#include "core/generators/GeneratParClass.h"

#include "core/base/Model.h"

GeneratParClass::GeneratParClass()
{
    Constructor();
}

void GeneratParClass::Constructor()
{
    GF_BUTSET = QByteArray(BUTSET_BYTES, '\0');
    GF_FILTER = QByteArray(FILTER_BYTES, '\0');
    GF_PADSET = QByteArray(PADSET_BYTES, '\0');
    GF_MOMDAD = QByteArray(MOMDAD_BYTES, '\0');
    Init_Generator();
}

void GeneratParClass::Init_Generator()
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        Init_Generator_DK();
        break;
    case ModuleNew::MODEL_KEYBOARD:
        Init_Generator_KB();
        break;
    case ModuleNew::MODEL_X4:
        Init_Generator_X4();
        break;
    default:
        break; // no table: no rows, both counts 0
    }
}

namespace {

void setFlag(QByteArray& block, long long index, bool state)
{
    if (index >= 0 && index < block.size())
        block[int(index)] = state ? 1 : 0;
}

} // namespace

// The group flag alone excludes nothing, since RowTakesPart looks only at the row filter.
void GeneratParClass::set_ButFilter(long long group, bool state)
{
    setFlag(GF_BUTSET, group, state);
}

void GeneratParClass::set_ParFilter(long long row, bool state)
{
    setFlag(GF_FILTER, row, state);
}

void GeneratParClass::set_LayerFilter(long long layer, bool state)
{
    if (layer >= 0 && layer < (long long)LAY_F.size())
        LAY_F[size_t(layer)] = state;
}

bool GeneratParClass::RowTakesPart(long long row) const
{
    if (row < 0 || row >= (long long)GenPar_Inx.size() || row >= GF_FILTER.size())
        return false;
    // Zero means taking part, so a freshly built block leaves every row in.
    return GF_FILTER.at(int(row)) == 0;
}
