/*
 * Draws a push button and turns a release inside it into a command or a signal. The setters fill
 * caption, colours and style, and each paint works the whole look out again from those fields and
 * the widget's current size. PaintBut picks the font and the centred start of the caption, then
 * hands over to the flat or the picture painter, and both draw the text through drawCaption. Down
 * selects the pressed look in either painter.
 */
#include "controls/KelBut.h"

#include "controls/DrawnText.h"
#include "core/app/BundleItems.h"
#include "core/base/FittedText.h"
#include "core/editor/EditorCommand.h"
#include "core/params/ModuleNew.h"
#include "platform/Brightness.h"

#include <QPainter>
#include <cmath>

namespace {

// What a face picture that cannot be loaded leaves: a plain face in its colour.
void drawFace(QPainter& p, const QImage& picture, int x, int width, int height, QRgb fallback)
{
    if (picture.isNull())
        p.fillRect(QRect(x, 0, width, height), QColor::fromRgb(fallback));
    else
        p.drawImage(QPoint(x, 0), picture);
}

} // namespace

KelBut::KelBut(QWidget* parent)
    : PushControl(parent, Buttons::Left, Opening::AtFirstShow)
{
    // A transparent canvas: the host shows wherever the button paints nothing.
    setFocusPolicy(Qt::NoFocus);
}

void KelBut::Event_Open()
{
    // A later call must stop here, or it would wipe a Value the host has set since the first
    // opening.
    if (!BeginOpen())
        return;
    Value = false;
    Down = false;
    emit OpenMe();
}

void KelBut::SetMe(const QString& caption, long long commandFlag, QRgb backColor, QRgb backColorDn,
                   QRgb foreColor, QRgb upFrame, QRgb dnFrame, long long style)
{
    // Five colours of the same type follow each other in the parameter list, so the compiler
    // cannot catch a swapped pair. The two colours of the on state are not among them; they come
    // with SetValue.
    Caption = caption;
    CommandFlag = commandFlag;
    BackColor = backColor;
    BackColorDn = backColorDn;
    ForeColor = foreColor;
    UpFrame = upFrame;
    DnFrame = dnFrame;
    Style = style;
}

void KelBut::SetJustific(long long justific, long long fontSize, long long left, long long top)
{
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void KelBut::SetNewGen(const QString& caption, long long, long long)
{
    Caption = caption;
    // Centred, size 11, top offset 1: the baseline lands at 1 + 11 = 12 pixels from the top.
    SetJustific(1, 11, 0, 1);
}

void KelBut::SetValue(bool value, QRgb backColorOn, QRgb foreColorOn)
{
    BackColorOn = backColorOn;
    ForeColorOn = foreColorOn;
    Value = value;
    reDraw(false);
}

void KelBut::SetCaption(const QString& caption)
{
    Caption = caption;
    reDraw(false);
}

void KelBut::setBounds(long long left, long long top, long long width, long long height)
{
    move(int(left), int(top));
    resize(int(width), int(height));
}

void KelBut::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintBut(g);
}

void KelBut::PaintBut(QPainter& g)
{
    const int w = width();
    const int h = height();
    const QFont font = DrawnText::System(double(FontSize), isBold, *g.device());
    g.setFont(font);
    long long centre = 0;
    // On a face 80 wide, a text of 50 starts at 15. A text wider than the face gives a negative
    // start: 55 on 40 gives -7.5, cut to -7. drawCaption takes that value out again.
    if (Justific != 0)
        centre = static_cast<long long>(std::trunc((double(w) - DrawnText::Width(Caption, font, *g.device())) / 2.0));
    switch (Style) {
    case FLAT:
    case FLAT_TOO:
        paintFlat(g, w, h, centre);
        break;
    case SILVER:
    case ORANGE:
    case SILVER_18_LEFT:
    case SILVER_18:
        paintPictures(g, w, h, centre);
        break;
    default:
        break; // nothing: the host shows through
    }
}

void KelBut::drawCaption(QPainter& g, int w, double x, double baseline)
{
    // A caption wider than the face is drawn narrower on the same centre (or
    // from the same left end), never cut at the button's edges.
    const double room = double(w) - 4.0;
    if (Justific != 0 && Style != SILVER_18_LEFT) {
        const double textWidth = DrawnText::Width(Caption, g.font(), *g.device());
        if (textWidth > room) {
            // Subtracting the centring that PaintBut added leaves just the caller's shift, so the
            // squeezed caption still follows leftOffset and the pressed look's extra pixel. With w
            // 40 and a text of 55, x = -7 + 1 becomes 1, and the text is fitted into 36.
            FittedText::DrawCentred(g, x - std::trunc((double(w) - textWidth) / 2.0), double(w), baseline,
                                    Caption, room);
            return;
        }
    }
    // A centred caption that needs no squeezing comes here too. It is at most w - 4 wide, so
    // without a shift it fits the room left: w 40, text 30, x 5 leaves 33.
    FittedText::DrawLeft(g, x, baseline, Caption, double(w) - x - 2.0);
}

void KelBut::paintFlat(QPainter& g, int w, int h, long long centre)
{
    auto line = [&g](QRgb colour, int x1, int y1, int x2, int y2) {
        g.setPen(QColor::fromRgb(colour));
        g.drawLine(x1, y1, x2, y2);
    };
    // The pressed look is tested first, so a held button looks the same whether Value is on or
    // off.
    if (Down) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(BackColorDn));
        g.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
        g.setBrush(Qt::NoBrush);
        line(DnFrame, 1, 0, w - 1, 0);
        line(DnFrame, 0, 1, 0, h - 1);
        line(UpFrame, 1, h - 1, w - 1, h - 1);
        line(UpFrame, w - 1, 1, w - 1, h - 1);
        // The pressed caption sits one pixel right of and one above its place.
        g.setPen(QColor::fromRgb(ForeColor));
        drawCaption(g, w, double(centre + leftOffset + 1), double(topOffset + FontSize - 1));
        return;
    }
    // The fill stays one pixel inside the edges, which leaves the outer ring to the four frame
    // lines drawn last.
    g.fillRect(QRect(1, 1, w - 2, h - 2), QColor::fromRgb(Value ? BackColorOn : BackColor));
    g.setPen(QColor::fromRgb(Value ? ForeColorOn : ForeColor));
    drawCaption(g, w, double(leftOffset + centre), double(topOffset + FontSize));
    line(UpFrame, 1, 0, w - 1, 0);
    line(UpFrame, 0, 1, 0, h - 1);
    line(DnFrame, 1, h - 1, w - 1, h - 1);
    line(DnFrame, w - 1, 1, w - 1, h - 1);
}

void KelBut::paintPictures(QPainter& g, int w, int h, long long centre)
{
    if (w <= 0 || h <= 0)
        return;
    QImage left, right;
    // QColor::fromRgb ignores the alpha byte, so these colours without one still paint opaque.
    QRgb fallback = 0xC8CCD2; // silver
    if (Style == ORANGE) {
        left = ButtOrgL();
        right = ButtOrgR();
        fallback = 0xE88A2E;
    } else if ((Style == SILVER_18_LEFT || Style == SILVER_18) && h > 16) {
        left = ButtSlvL18();
        right = ButtSlvR18();
    } else {
        left = ButtSlvL();
        right = ButtSlvR();
    }
    // The face is put together in a picture of its own so that the pressed look can darken it as a
    // whole, before the black caption goes on top undimmed.
    QImage face = ControlSupport::NewPicture(w, h);
    {
        QPainter p(&face);
        drawFace(p, left, 0, w, h, fallback);
        // The right end covers the last 10 pixels, over whatever the left picture put there: at w
        // 60 it starts at 50.
        drawFace(p, right, w - 10, 10, h, fallback);
    }
    if (Down)
        face = Platform::Brightness(face, -30);
    g.drawImage(QPoint(0, 0), face);
    g.setPen(QColor::fromRgb(0x000000));
    // The picture looks use neither leftOffset nor a pressed shift; the caption stays in place
    // while held.
    const long long x = Style == SILVER_18_LEFT ? 4 : centre;
    drawCaption(g, w, double(x), double(topOffset + FontSize));
}

void KelBut::Released(const QPointF& position)
{
    // This comes before the bounds test, so a release outside the button repaints it as well.
    reDraw(false);
    const QPoint pos = position.toPoint();
    const long long x = pos.x();
    const long long y = pos.y();
    // Strict on all four sides: the leftmost column and the top row are outside.
    if (!(0 < x && x < width() && 0 < y && y < height()))
        return;
    if (CommandFlag > 0)
        ModuleNew::SendCommandMessage(Index, CommandFlag, x, y);
    else
        emit Changed();
}
