#pragma once
// The bundle's items that the program model reads (its floor of the core
// comes before the bundle's): installed into it at start-up.

namespace BundleItems {

// The initial programs of the Desktop and the Keyboard, and the pictures that
// program rows are drawn with, become the program model's.
void InstallInProgram();

} // namespace BundleItems
