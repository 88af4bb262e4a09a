#pragma once
// Building the parameter table: the 200 parameter descriptors of the selected
// model and the names of their groups.

#include <QString>
#include <array>

namespace New_Fun_Module {

// The names that a descriptor's Group indexes: entries 0-23, the rest empty.
// Group 24 (the Desktop's assignable knobs), 100 (name characters) and -1
// (hidden placeholders) have no name.
extern std::array<QString, 31> GrpName;

// Builds the table once at start-up, after the ranges and the received-NRPN
// map have been loaded: fills GrpName, creates the 200 descriptors, has the
// model's filler describe indices 0-110, describes the sequencer steps and the
// name characters, and gives the undescribed panel slots a small picture.
void Construct_MH();

// The per-model fillers of indices 0-110, their NRPN numbers and their
// entries of Declaration_Module::sp_max.
void SetParametersDK();
void SetParametersKB();

} // namespace New_Fun_Module
