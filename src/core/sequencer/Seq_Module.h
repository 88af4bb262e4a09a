#pragma once
// The sequence template list shared by the template window and its file
// reader and writer.

#include <QByteArray>
#include <QList>
#include <optional>

namespace Seq_Module {

// One byte for each template field.
constexpr int TEMPLATE_SIZE = 82;

// The track 0-3 the sequencer functions window works on; written by the
// sequencer panel's "Functions" buttons before they show the window.
extern long long SeqFunSeq;

// The templates in list order, each TEMPLATE_SIZE bytes: the 16-byte name,
// the 64 step values, tempo and clock divide. Absent until the template window
// first fills it.
extern std::optional<QList<QByteArray>> SEQ_COL;

// Replaces every template by those of a sequence template file's content;
// the template window's table follows.
void Load_Sequence_Templates(const QByteArray& text);
// Appends a template: the name made exactly 16 bytes, then 66 bytes of data;
// the table gets a row showing the name as handed over.
void AddSeqTemp(const QByteArray& name, const QByteArray& data);

} // namespace Seq_Module
