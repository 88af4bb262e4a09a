#include "dialogs/SplitW.h"

#include "core/performance/Key_Piano_Module.h"
#include "core/program/MH_Program.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "sequencer/SeqAE.h"

namespace {

SplitW* g_picker = nullptr;

} // namespace

SplitW& SplitW::instance()
{
    if (!g_picker)
        g_picker = new SplitW;
    return *g_picker;
}

bool SplitW::exists()
{
    return g_picker != nullptr;
}

SplitW::SplitW()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Split Point"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(716, 48);
    setFixedHeight(48);
}

SplitW::~SplitW()
{
    if (g_picker == this)
        g_picker = nullptr;
}

void SplitW::closeEvent(QCloseEvent* event)
{
    // A closed picker is gone: the next reference makes a fresh one.
    if (g_picker == this)
        g_picker = nullptr;
    QWidget::closeEvent(event);
}

void SplitW::ShowMe(long long parameter)
{
    ParamX = parameter;
    const int w = parameter < MH_Program::SEQUENCE_OFFSET ? 676 : 332;
    setMinimumWidth(w);
    setMaximumWidth(w);
    resize(w, height());
    show();
    raise();
}

void SplitW::Piano_C_KeyON(long long note)
{
    if (ParamX < MH_Program::SEQUENCE_OFFSET) {
        Key_Piano_Module::Set_Silence();
        EditX::instance().EA->Par_SetValue(ParamX, note, true, true);
        return;
    }
    const long long v = 2 * note;
    if (v > 125)
        return;
    EditX::instance().SQ->Seq_SetValue(ParamX - MH_Program::SEQUENCE_OFFSET, v, true, true);
}
