/*
 * Paints the on-line state as a short text and opens the MIDI setup on a left press. The state is
 * read at each paint and not kept here, so a change shows only after a repaint, which Status()
 * asks for.
 */
#include "controls/OnLineClass.h"

#include "controls/DrawnText.h"
#include "core/base/FittedText.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/on_line_module.h"

#include <QMouseEvent>
#include <QPainter>

OnLineClass::OnLineClass(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(46, 14);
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
    const QFont font = DrawnText::System(8, true, *this);
    p.setFont(font);
    p.setPen(QColor::fromRgb(0xF0F0F0));
    const QString text = Text();
    FittedText::DrawCentred(p, 0, double(width()), double(height() - 2), text, double(width()) - 2);
}

void OnLineClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Ignoring the event lets Qt offer other buttons' presses to the parent widget.
        event->ignore();
        return;
    }
    // The press only opens the setup window; the lamp's look does not change.
    MIDI_Module::Show_MIDI_Setup();
}
