#pragma once
// The highest value of each parameter; the outgoing message buffer, the
// question box's answer, the edit buffer and bank memory are program-wide
// facts of the ground floor.

#include "core/base/OutBuffer.h"
#include "core/base/Programs.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <array>

namespace Declaration_Module {

// The highest value per parameter index, entries 0 to 400.
extern std::array<long long, 401> sp_max;

} // namespace Declaration_Module
