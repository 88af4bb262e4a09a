#pragma once
// The destination-menu variant that the outgoing change asked for last: the
// program model's value menus end with the items it names.

namespace ModuleNew {

// Which destination-menu variant the outgoing change asked for last.
extern long long MenuFlag;

} // namespace ModuleNew
