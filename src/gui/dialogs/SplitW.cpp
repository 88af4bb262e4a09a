#include "dialogs/SplitW.h"

#include "controls/ControlSupport.h"
#include "core/base/EditorView.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/program/CaptionModule.h"
#include "core/program/MH_Program.h"
#include "performance/GrandPiano_Roll.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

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

    Piano_C = new GrandPiano_Roll(this);
    Piano_C->setGeometry(0, 0, 676, 48);
    connect(Piano_C, &GrandPiano_Roll::KeyON, this, &SplitW::Piano_C_KeyON);
    connect(Piano_C, &GrandPiano_Roll::KeyOFF, this, &SplitW::Piano_C_KeyOFF);
    connect(Piano_C, &GrandPiano_Roll::ShowKey, this, &SplitW::Piano_C_ShowKey);

    STAT = new QLabel(QStringLiteral("C#12"), this);
    STAT->setGeometry(676, 0, 40, 48);
    STAT->setAlignment(Qt::AlignCenter);
    STAT->setFont(ControlSupport::SystemFont(12, true));
    STAT->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192);"));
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
    if (!isVisible() && !testAttribute(Qt::WA_Moved)) {
        QPoint place = QCursor::pos() + QPoint(-w / 2, 16);
        if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
            const QRect area = screen->availableGeometry();
            place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - w)));
            place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height())));
        }
        move(place);
    }
    show();
    raise();
}

void SplitW::Piano_C_KeyON(long long note)
{
    if (ParamX < MH_Program::SEQUENCE_OFFSET) {
        Key_Piano_Module::Set_Silence();
        if (EditorView* editor = EditorView::Installed())
            editor->EA().Par_SetValue(ParamX, note, true, true);
        return;
    }
    const long long v = 2 * note;
    if (v > 125)
        return;
    if (EditorView* editor = EditorView::Installed())
        editor->SQ().Seq_SetValue(ParamX - MH_Program::SEQUENCE_OFFSET, v, true, true);
}

void SplitW::Piano_C_KeyOFF(long long note)
{
    const bool again = note == mValue;
    mValue = note;
    if (again)
        close();
}

void SplitW::Piano_C_ShowKey(long long note)
{
    STAT->setText(CaptionModule::KeyListCol(note));
}
