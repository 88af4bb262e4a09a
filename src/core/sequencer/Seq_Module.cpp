#include "sequencer/Seq_Module.h"

#include "app/New_Fun_Module.h"
#include "app/ZOR_FileL_Module.h"
#include "sequencer/SequenceTemplatesView.h"

namespace Seq_Module {

std::optional<QList<QByteArray>> SEQ_COL;
long long SeqFunSeq = 0;

void Load_Sequence_Templates(const QByteArray& text)
{
    // A template's name comes first in its record: one that reads like the
    // end marker must not end the list.
    const QByteArray data = ZOR_FileL_Module::GET_RECORDS_FROM_FILE(
        ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END, text, TEMPLATE_SIZE);
    SEQ_COL = QList<QByteArray>();
    if (SequenceTemplatesView* view = SequenceTemplatesView::Installed())
        view->ClearRows();
    const int n = int(data.size() / TEMPLATE_SIZE);
    for (int k = 0; k < n; ++k) {
        const QByteArray record = data.mid(qsizetype(k) * TEMPLATE_SIZE, TEMPLATE_SIZE);
        AddSeqTemp(record.left(16), record.mid(16));
    }
    if (SequenceTemplatesView* view = SequenceTemplatesView::Installed())
        view->ShowRows();
}

void AddSeqTemp(const QByteArray& name, const QByteArray& data)
{
    if (!SEQ_COL)
        SEQ_COL = QList<QByteArray>();
    SEQ_COL->append(New_Fun_Module::AssertString(name, 16) + data);
    if (SequenceTemplatesView* view = SequenceTemplatesView::Installed())
        view->AddRow(name);
}

} // namespace Seq_Module
