#include "controls/KelLabel.h"

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"
#include "core/base/FittedText.h"
#include "core/params/ModuleNew.h"

#include <QMouseEvent>
#include <QPainter>

KelLabel::KelLabel(QWidget* parent)
    : QWidget(parent)
{
}

void KelLabel::InitializeMe(const QString& caption, const QString& font, long long fontSize, QRgb foreColor,
                            bool bold, long long justif, QRgb backColor)
{
    PPP = ControlSupport::NewPicture(width(), height());
    drawingColour_ = 0x000000;
    xCaption = caption;
    TextFont = font;
    FontSize = fontSize;
    ForeColor = foreColor;
    Bold = bold;
    Justif = justif;
    BackColor = backColor;
    Caption(xCaption);
}

void KelLabel::Caption(const QString& text)
{
    xCaption = text;
    if (PPP.isNull())
        return;
    if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP || ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD)
        drawingColour_ = 0xD27B08;
    else if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4)
        drawingColour_ = 0x46494B;
    QPainter p(&PPP);
    p.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(drawingColour_));
    p.setFont(DrawnText::System(double(float(FontSize)), Bold, PPP));
    drawingColour_ = ForeColor;
    p.setPen(QColor::fromRgb(ForeColor));
    FittedText::DrawLeft(p, 2, double(OffsetTop + FontSize), xCaption, double(width()) - 4);
    p.end();
    reDraw(false);
}

void KelLabel::setBounds(long long left, long long top, long long width, long long height)
{
    setGeometry(int(left), int(top), int(width), int(height));
}

void KelLabel::reDraw(bool)
{
    update();
}

void KelLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ControlSupport::DrawPicture(p, QPointF(0, 0), PPP);
}

void KelLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes here; a contextual click is the host's.
    if (event->button() != Qt::LeftButton)
        event->ignore();
}

void KelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    ModuleNew::SendChangeMessage(Index, 30, pos.x(), pos.y());
}
