#include "controls/KelLabel.h"

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"
#include "core/base/FittedText.h"
#include "core/params/ModuleNew.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

KelLabel::KelLabel(QWidget* parent)
    : QWidget(parent)
{
}

void KelLabel::InitializeMe(const QString& caption, const QString& font, long long fontSize, QRgb foreColor,
                            bool bold, long long justif, QRgb backColor)
{
    PPP = ControlSupport::NewPicture(width(), height());
    filled_ = QSize();
    paintsItsWholeArea();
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
    // The text is rendered when the label is next painted, once however many
    // texts came in the meantime: the MIDI routines write one per message,
    // several in one event, and only the last is ever seen. A text that is
    // replaced before it is rendered leaves the drawing colour as its
    // rendering would have.
    if (renderPending_)
        drawingColour_ = ForeColor;
    renderPending_ = true;
    renderWidth_ = width();
    renderHeight_ = height();
    reDraw(false);
}

void KelLabel::renderCaption()
{
    renderPending_ = false;
    if (PPP.isNull())
        return;
    if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP || ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD)
        drawingColour_ = 0xD27B08;
    else if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4)
        drawingColour_ = 0x46494B;
    Rendered now{xCaption, drawingColour_, ForeColor, FontSize, OffsetTop, Bold, renderWidth_, renderHeight_, 0, 0};
    // The picture still shows what it was last drawn with, or nothing is known.
    const bool known = rendered_.picture == PPP.cacheKey() && rendered_.sameFace(now);
    if (known && rendered_.text == xCaption) {
        drawingColour_ = ForeColor;
        return;
    }
    QPainter p(&PPP);
    p.setFont(DrawnText::System(double(float(FontSize)), Bold, PPP));
    // Measured in the painter's font, as the text is laid out for drawing.
    const QFont& font = p.font();
    now.textWidth = FittedText::Advance(xCaption, font, PPP);
    const double room = double(renderWidth_) - 4;
    // The columns left of where the new text's glyphs or places first differ
    // from those the picture shows are left as they are; from there on the
    // ground is filled and the glyphs that reach there drawn, as for the
    // whole text. A squeezed text moves every letter.
    int from = 0;
    if (known && !(rendered_.textWidth > room) && !(now.textWidth > room)) {
        const double same = 2 + FittedText::SameUpTo(rendered_.text, xCaption, font, PPP);
        if (same >= renderWidth_)
            from = renderWidth_;
        else if (same > 0)
            from = int(std::floor(same));
    }
    if (from > 0)
        p.setClipRect(QRect(from, 0, std::max(0, renderWidth_ - from), renderHeight_));
    p.fillRect(QRect(0, 0, renderWidth_, renderHeight_), QColor::fromRgb(drawingColour_));
    // The ground is opaque, and a clipped fill only repaints a ground filled
    // before at this size. Of two fills neither of which covers the other,
    // the larger is counted.
    const QSize fill = QSize(renderWidth_, renderHeight_).boundedTo(PPP.size());
    if (fill.expandedTo(filled_) == fill
        || (filled_.expandedTo(fill) != filled_ && qint64(fill.width()) * fill.height() > qint64(filled_.width()) * filled_.height()))
        filled_ = fill;
    drawingColour_ = ForeColor;
    p.setPen(QColor::fromRgb(ForeColor));
    if (from > 0)
        FittedText::DrawLeftFrom(p, 2, double(OffsetTop + FontSize), xCaption, from - 2);
    else
        FittedText::DrawLeft(p, 2, double(OffsetTop + FontSize), xCaption, room);
    p.end();
    now.picture = PPP.cacheKey();
    rendered_ = now;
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
    if (renderPending_) {
        renderCaption();
        paintsItsWholeArea();
    }
    QPainter p(this);
    // A picture opaque all over is copied as it is, in the layout of the
    // pixels it is copied onto.
    if (!PPP.isNull() && filled_ == PPP.size()) {
        ControlSupport::TakeLayoutOf(PPP, p);
        p.setCompositionMode(QPainter::CompositionMode_Source);
    }
    ControlSupport::DrawPicture(p, QPointF(0, 0), PPP);
}

void KelLabel::resizeEvent(QResizeEvent*)
{
    paintsItsWholeArea();
}

void KelLabel::paintsItsWholeArea()
{
    const QSize area = size();
    setAttribute(Qt::WA_OpaquePaintEvent, !PPP.isNull() && filled_.expandedTo(area) == filled_);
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
