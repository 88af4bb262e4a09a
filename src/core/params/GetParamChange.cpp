// Received parameter changes: a value the instrument reports is applied to the
// edit buffer. The views follow once the editor has its panels.

#include "params/ModuleNew.h"

#include "program/Declaration_Module.h"

#include <algorithm>

namespace ModuleNew {

namespace {

constexpr long long IGNORED_DESKTOP_INDEX = 999;

void defaultPath(long long index, long long value)
{
    MH_Program* edit = Declaration_Module::EVL_EDIT.get();
    if (!edit || !edit->Data || index < 0 || index >= edit->Data->size())
        return;
    (*edit->Data)[index] = char(std::clamp<long long>(value, 0, 255));
}

} // namespace

void GetParamChangeDK(long long index, long long value)
{
    if (index == IGNORED_DESKTOP_INDEX)
        return;
    defaultPath(index, value);
}

void GetParamChangeKB(long long index, long long value)
{
    defaultPath(index, value);
}

void GetParamChangeX4(long long index, long long value)
{
    defaultPath(index, value);
}

} // namespace ModuleNew
