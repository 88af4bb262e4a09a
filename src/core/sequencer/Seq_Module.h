#pragma once
// The sequence template list shared by the template window and its file writer.

#include <QByteArray>
#include <QList>
#include <optional>

namespace Seq_Module {

// One byte for each template field.
constexpr int TEMPLATE_SIZE = 82;

// The templates in list order, each TEMPLATE_SIZE bytes: the 16-byte name,
// the 64 step values, tempo and clock divide. Absent until the template window
// first fills it.
extern std::optional<QList<QByteArray>> SEQ_COL;

} // namespace Seq_Module
