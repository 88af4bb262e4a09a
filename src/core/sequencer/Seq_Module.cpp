#include "core/sequencer/Seq_Module.h"

#include "core/app/Files_Module.h"
#include "core/app/New_Fun_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/EditorView.h"
#include "core/base/Programs.h"
#include "core/base/SequenceTemplatesView.h"
#include "core/program/MH_Program.h"

// The sequence template list. Nothing here yields to the event loop: a bank
// is 128 templates and a take-over 64 steps.

namespace Seq_Module {

std::optional<QList<QByteArray>> SEQ_COL;

namespace {

constexpr long long BANK_TEMPLATE_SOURCES = 3; // banks U1-U3
constexpr long long FROM_FILE = 3;
constexpr long long CLEAR = 4;

SequenceTemplatesView* view()
{
    return SequenceTemplatesView::Installed();
}

// A new, empty list and an empty table. The table comes first: a template
// window made by this reference fills the list with its own first templates,
// which the new list then replaces.
void startList()
{
    if (SequenceTemplatesView* v = view())
        v->ClearRows();
    SEQ_COL = QList<QByteArray>();
}

void showList()
{
    if (SequenceTemplatesView* v = view())
        v->ShowRows();
}

} // namespace

void Load_Sequence_Templates(const QByteArray& text)
{
    // A template's name comes first in its record: one that reads like the
    // end marker must not end the list.
    const QByteArray data = ZOR_FileL_Module::GET_RECORDS_FROM_FILE(
        ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END, text, TEMPLATE_SIZE);
    startList();
    const int n = int(data.size() / TEMPLATE_SIZE);
    for (int k = 0; k < n; ++k) {
        const QByteArray record = data.mid(qsizetype(k) * TEMPLATE_SIZE, TEMPLATE_SIZE);
        AddSeqTemp(record.left(TEMPLATE_NAME_SIZE), record.mid(TEMPLATE_NAME_SIZE));
    }
    showList();
}

void AddSeqTemp(const QByteArray& name, const QByteArray& data)
{
    // The row first, for the same reason as in startList.
    if (SequenceTemplatesView* v = view())
        v->AddRow(name);
    if (!SEQ_COL)
        SEQ_COL = QList<QByteArray>();
    SEQ_COL->append(New_Fun_Module::AssertString(name, TEMPLATE_NAME_SIZE) + data);
}

QByteArray TemplateData(const MH_Program& program)
{
    // The clock divide is taken from where the program's model keeps it, so
    // that a saved template holds the program's own value.
    QByteArray data = program.Sequence1();
    data.append(char(program.BPM()));
    data.append(char(program.ClockDiv1()));
    return data;
}

void Load_From(long long source)
{
    if (source >= 0 && source < BANK_TEMPLATE_SOURCES) {
        startList();
        for (const ProgramRef& program : Declaration_Module::ZUV_PROG[size_t(source)]) {
            if (program)
                AddSeqTemp(program->trimName(), TemplateData(*program));
            else
                AddSeqTemp(QByteArray(), QByteArray(TEMPLATE_DATA_SIZE, '\0'));
        }
        showList();
    } else if (source == FROM_FILE) {
        Files_Module::F_LOAD(Files_Module::FileKind::SequenceTemplates, QString(), 0, 0);
    } else if (source == CLEAR) {
        startList();
        if (SequenceTemplatesView* v = view())
            v->HideRows();
    }
}

void AddFromEditBuffer()
{
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (!edit)
        return;
    AddSeqTemp(edit->trimName(), TemplateData(*edit));
    showList();
}

void SaveTemplates()
{
    Files_Module::F_SAVE(Files_Module::FileKind::SequenceTemplates, QString(), 0, QByteArray());
}

bool ApplyTemplate(long long row)
{
    if (!SEQ_COL || row < 0 || row >= SEQ_COL->size())
        return false;
    if (SequenceTemplatesView* v = view())
        v->SelectRow(row);
    // Read once: what the steps cause may reach the list's owner.
    const QByteArray steps = SEQ_COL->at(qsizetype(row)).mid(TEMPLATE_NAME_SIZE, TEMPLATE_STEPS);
    for (int i = 0; i < steps.size(); ++i)
        SendStep(i, static_cast<unsigned char>(steps.at(i)), false);
    if (EditorView* editor = EditorView::Installed())
        editor->SQ().reDraw(false);
    return true;
}

} // namespace Seq_Module
