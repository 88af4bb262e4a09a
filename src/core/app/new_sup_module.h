#pragma once
// The save dialogs' part of new_sup_module: the name they suggest.

#include <QString>

namespace new_sup_module {

// A name fit to suggest in a save dialog: each of / \ | . , : ; becomes a
// blank, and blanks are trimmed at both ends.
QString checkFileName(const QString& name);

} // namespace new_sup_module
