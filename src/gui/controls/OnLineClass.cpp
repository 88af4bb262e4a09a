#include "controls/OnLineClass.h"

#include "midi/MIDI_Module.h"
#include "midi/on_line_module.h"

#include <QPainter>

OnLineClass::OnLineClass(QWidget* parent) : QWidget(parent)
{
    setFixedSize(70, 16);
}

QString OnLineClass::Text()
{
    return on_line_module::ON_LINE ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
}

void OnLineClass::Status()
{
    update();
}

void OnLineClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(on_line_module::ON_LINE ? QColor(0x59, 0xFF, 0x59) : QColor(0xFF, 0x59, 0x59));
    p.drawText(rect(), Qt::AlignCenter, Text());
}

void OnLineClass::mousePressEvent(QMouseEvent*)
{
    MIDI_Module::Show_MIDI_Setup();
}
