/*
 * Paints a scrolling list of rows with its own scroll bar, and handles selection, wheel, arrow
 * keys and a drag that exchanges two entries. Row is the selected row and TopIndex the first one
 * shown; Value is the scroll position, which SetPosition copies into TopIndex. SetMax derives the
 * scroll limit and the bar's visibility from the row count and the height, and it has to run
 * before the thumb is placed or hit-tested. The Qt handlers translate events into the Event_
 * methods. A drag records its source in Bank_Module, hovering records the target, and the drop
 * carries out the exchange.
 */
#include "controls/KelGridCont.h"

#include "controls/ProgramDrag.h"
#include "core/app/App.h"
#include "core/app/BundleItems.h"
#include "core/banks/Bank_Module_Exchange.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

using ControlSupport::Trunc;

namespace {

// The row fill of a missing row picture.
constexpr QRgb ROW_FALLBACK = 0xFF303338;
constexpr QRgb TRACK = 0xFF454545;
constexpr QRgb TRACK_FRAME = 0xFF858585;

// Key codes of the arrow keys as the grid reads them.
constexpr int KEY_LEFT = 28;
constexpr int KEY_RIGHT = 29;
constexpr int KEY_UP = 30;
constexpr int KEY_DOWN = 31;

int keyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return KEY_LEFT;
    case Qt::Key_Right:
        return KEY_RIGHT;
    case Qt::Key_Up:
        return KEY_UP;
    case Qt::Key_Down:
        return KEY_DOWN;
    default:
        // Event_KeyDown refuses 0, so other keys are left to the parent widget.
        return 0;
    }
}

// Option, Shift or Command (Alt, Shift, Ctrl; Meta too).
bool exchangeModifier(Qt::KeyboardModifiers m)
{
    return m & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
}

// The last column index the column arrays can hold for a Cols value.
int lastColumn(long long cols)
{
    // Cols is the last column's index, not a count: 5 means columns 0 to 5, and -1 makes the loops
    // run zero times. The upper limit keeps them inside the arrays.
    return int(std::clamp<long long>(cols, -1, KelGridCont::COLUMNS - 1));
}

} // namespace

KelGridCont::KelGridCont(QWidget* parent)
    : DrawnControl(parent)
{
    // Presses give the focus themselves (not a double click's second press).
    setFocusPolicy(Qt::NoFocus);
    // Movements without a button tell the wheel where the pointer is.
    setMouseTracking(true);
}

void KelGridCont::Event_Open()
{
    // A true result means the host has set up its own layout, which Set_Style would overwrite.
    // Without a handler the layout of Style applies. Style is read after the call, so the handler
    // may still change it.
    const bool keep = OpenMe ? OpenMe() : false;
    if (!keep)
        Set_Style(Style);
    // Only a style-0 grid takes part in the exchange drag as a drop target.
    if (Style == 0)
        setAcceptDrops(true);
}

// ---------------------------------------------------------------------------
// Layout

void KelGridCont::Set_Style(long long style)
{
    Style = style;
    struct Layout {
        long long cols, rows, rowHeight;
        std::array<long long, COLUMNS> widths, sizes, lefts, tops;
        std::array<QRgb, COLUMNS> fore, foreSel;
    };
    static const Layout layouts[2] = {
        {5, 128, 46, {40, 140, 140, 20, 20, 20}, {12, 12, 11, 10, 10, 10}, {6, 6, 116, 90, 130, 170},
         {13, 27, 41, 13, 13, 13},
         {0xFFEFEFEF, 0xFFEFEFEF, 0xFF61D0DA, 0xFFF0D6B3, 0xFF009FEC, 0xFFE85757},
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFF61D0DA, 0xFFFFFFFF, 0xFF009FEC, 0xFFE85757}},
        {1, 127, 22, {40, 140}, {12, 12}, {4, 64}, {13, 13}, {0xFFEFEFEF, 0xFF5BD3F7}, {0xFFFFFFFF, 0xFF5BD3F7}},
    };
    // Another style is remembered but leaves the layout fields as they are, and Make_LIst then
    // draws no rows for it.
    if (style != 0 && style != 1)
        return;
    const Layout& l = layouts[style];
    Cols = l.cols;
    Rows = l.rows;
    RowHeight = l.rowHeight;
    // Cols itself is included, being the last index. Style 1 therefore writes columns 0 and 1 only
    // and leaves the rest with their former values.
    for (int i = 0; i <= Cols; ++i) {
        ColWidth[i] = l.widths[i];
        TextSizes[i] = l.sizes[i];
        TextLefts[i] = l.lefts[i];
        TextTops[i] = l.tops[i];
        Color_Fore[i] = l.fore[i];
        Color_ForeSel[i] = l.foreSel[i];
    }
    Color_Back = 0xFF000000;
    Color_BackSel = 0xFF4E4E4E;
    Color_Grid = 0xFF7C7C7C;
}

// ---------------------------------------------------------------------------
// Painting

QImage KelGridCont::f_DrawRow(long long row)
{
    // The row is 20 pixels narrower than the control, which keeps it clear of the scroll bar at
    // the right.
    QImage picture = ControlSupport::NewPicture(width() - 20, RowHeight);
    if (picture.isNull())
        return picture;
    const int w = picture.width();
    const int h = picture.height();
    QPainter g(&picture);
    if (row == Row) {
        g.fillRect(picture.rect(), QColor::fromRgb(Color_BackSel));
    } else {
        const QImage strip = Plistrow();
        if (strip.isNull())
            g.fillRect(picture.rect(), QColor::fromRgb(ROW_FALLBACK));
        else
            g.drawImage(QRect(0, 0, w, h), strip, QRect(0, 0, 208, 45));
    }
    // A row the grid does not have shows its background only.
    if (row > Rows - 1 || row < 0)
        return picture;
    const bool selected = row == Row;
    // Each cell's text is asked from the host at every paint; nothing is cached here. The text
    // position is the left end of the baseline, so tops of 13, 27 and 41 stack three lines within
    // one row of 46.
    for (int i = 0; i <= lastColumn(Cols); ++i) {
        g.setFont(ControlSupport::SystemFont(int(TextSizes[i]), selected));
        g.setPen(QColor::fromRgb(selected ? Color_ForeSel[i] : Color_Fore[i]));
        const QString text = GetCaption ? GetCaption(row, i) : QString();
        if (!text.isEmpty())
            g.drawText(QPointF(double(TextLefts[i]), double(TextTops[i])), text);
    }
    g.setPen(QColor::fromRgb(Color_Grid));
    g.drawLine(0, h - 1, w, h - 1);
    return picture;
}

void KelGridCont::Make_LIst()
{
    LIST = ControlSupport::NewPicture(width() - 20, height());
    if (LIST.isNull() || (Style != 0 && Style != 1))
        return;
    const int w = LIST.width();
    const int h = LIST.height();
    QPainter g(&LIST);
    long long y = 0;
    if (RowHeight > 0) {
        // The end is inclusive, so one row more than fits is drawn and a partly visible one at the
        // bottom is not left out. With height 300, row height 46 and TopIndex 10, six rows fit and
        // rows 10 to 16 are drawn, the last cut off at the edge.
        const long long last = std::min(TopIndex + visibleRows(), Rows - 1);
        for (long long row = TopIndex; row <= last; ++row) {
            P = f_DrawRow(row);
            ControlSupport::DrawPicture(g, QPointF(0, double(y)), P);
            y += RowHeight;
        }
    }
    const auto fill = [&] {
        if (y < h)
            g.fillRect(QRect(0, int(y), w, int(h - y)), QColor::fromRgb(Color_Back));
    };
    const auto outline = [&] {
        g.setPen(QColor::fromRgb(Color_Grid));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(0, 0, w - 1, h - 1));
    };
    if (Style == 0) {
        fill();
        outline();
    } else {
        // Style 1 lets the fill cover the outline below the last row.
        outline();
        fill();
    }
}

long long KelGridCont::visibleRows() const
{
    // Without a row height there is nothing to divide by. One more than Rows always exceeds the
    // last row index, so SetMax hides the scroll bar.
    if (RowHeight <= 0)
        return std::max<long long>(Rows, 0) + 1;
    return Trunc(double(height()) / double(RowHeight));
}

void KelGridCont::SetMax()
{
    // While all rows fit, Max is simply the last row index. Otherwise it is the highest TopIndex:
    // 128 rows with 6 visible give 123.
    Max = Rows - 1;
    const long long visible = visibleRows();
    if (Max < visible) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - visible + 1;
}

float KelGridCont::thumbStep() const
{
    if (Max <= 0)
        return 0.0f;
    // Pixels the thumb moves per scroll position: height 300 and Max 123 give 226 / 123, about
    // 1.84. Both the painting and the dragging of the thumb use it, so they have to share this one
    // formula.
    return float(double(height() - 74) / double(Max));
}

long long KelGridCont::CalculateTop() const
{
    // Counted from the top of the track picture, not of the control. With a step of 1.84 (226 /
    // 123), position 61 gives 112.
    return Trunc(double(Value) * double(thumbStep()));
}

void KelGridCont::Make_Scroll()
{
    SLD = ControlSupport::NewPicture(16, height() - 32);
    if (SLD.isNull())
        return;
    QPainter g(&SLD);
    g.fillRect(SLD.rect(), QColor::fromRgb(TRACK));
    g.setPen(QColor::fromRgb(TRACK_FRAME));
    g.drawRect(QRect(0, 0, SLD.width() - 1, SLD.height() - 1));
    // While every row fits the track stays empty: there is nothing to scroll.
    if (scrollVisible)
        ControlSupport::DrawPicture(g, QPointF(0, double(CalculateTop())), Thumb_Ver());
}

void KelGridCont::RePaint(QPainter& g)
{
    if (Rows <= 0)
        return;
    // Make_Scroll reads Max and scrollVisible, so they are brought up to date first; the height or
    // Rows may have changed since the last paint.
    SetMax();
    Make_LIst();
    ControlSupport::DrawPicture(g, QPointF(0, 0), LIST);
    Make_Scroll();
    ControlSupport::DrawPicture(g, QPointF(width() - 16, 16), SLD);
    ControlSupport::DrawPicture(g, QPointF(width() - 16, 0), Top_Ver());
    ControlSupport::DrawPicture(g, QPointF(width() - 16, height() - 16), Bottom_Ver());
}

void KelGridCont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    RePaint(g);
}

void KelGridCont::Action()
{
    reDraw(false);
}

// ---------------------------------------------------------------------------
// Scrolling and selection

void KelGridCont::SetPosition(long long position)
{
    // When the position does not take effect, neither TopIndex nor the picture is touched.
    if (!ControlSupport::MovePosition(Value, position, Max))
        return;
    SetMax();
    TopIndex = Value;
    Action();
}

void KelGridCont::Increase(long long step)
{
    // The target is held within 0 to Max, so a page step near an end still moves as far as it can:
    // position 5 with step -10 goes to 0.
    long long n = Value + step;
    if (n < 0)
        n = 0;
    if (n > Max)
        n = Max;
    SetPosition(n);
}

void KelGridCont::setTopIndex(long long top)
{
    // Moves TopIndex only. Value and the picture follow when the caller passes TopIndex on to
    // SetPosition, as ResetTopIndex and the wheel do. With 128 rows and 6 visible, a request for
    // 200 becomes 123.
    const long long visible = visibleRows();
    if (Rows < visible || top < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(top, Rows - visible + 1);
    SetMax();
}

void KelGridCont::ResetTopIndex()
{
    // Cleared before SetPosition, so the repaint it asks for finds no selected row. No
    // ValueChanged is raised.
    Row = -1;
    Value = -999; // no position has it: the next call always takes effect
    setTopIndex(0);
    SetPosition(TopIndex);
    Row = -1;
}

void KelGridCont::ListIndex(long long row)
{
    // Too high a row selects the last one and a negative one selects none. The view does not
    // scroll to the row, and ValueChanged is not raised, unlike with a click or a key.
    if (row > Rows - 1)
        row = Rows - 1;
    else if (row < 0)
        row = -1;
    Row = row;
    reDraw(false);
}

long long KelGridCont::get_Row(long long, long long y) const
{
    // With TopIndex 10 and row height 46, y = 100 gives 10 + 2.17, so row 12. A point below the
    // last row counts as the last row, and a grid without rows gives -1, because the upper limit
    // is applied last.
    long long r = RowHeight > 0 ? Trunc(double(TopIndex) + double(y) / double(RowHeight)) : TopIndex;
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = Rows - 1;
    return r;
}

long long KelGridCont::find_column(long long x) const
{
    // Adds up the widths until the sum passes x. With widths 40, 140, 140, x = 100 passes at 180,
    // so column 1. A point right of all columns gives the last index.
    long long sum = 0;
    for (int i = 0; i <= lastColumn(Cols); ++i) {
        sum += ColWidth[i];
        if (sum > x)
            return i;
    }
    return Cols;
}

void KelGridCont::Increment(long long step)
{
    // With nothing selected Row is -1, so either direction lands on row 0.
    long long c = Row + step;
    if (c < 0)
        c = 0;
    if (c > Rows - 1)
        c = Rows - 1;
    if (c == Row)
        return;
    Row = c;
    // Raised before any scrolling: a handler sees the new Row together with the old TopIndex.
    emit ValueChanged(c);
    if (step == -1) {
        // Scrolls by a single row, enough for a selection that has just left the view at the top.
        if (c < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else if (step == 1) {
        // The view's index of the last row that is wholly visible.
        const long long full = RowHeight > 0 ? Trunc(double(height()) / double(RowHeight) - 1.0) : Rows;
        // Height 300 and row height 46 give 5: with TopIndex 10, row 15 is still whole and row 16
        // moves the view to 11. Stopping below Max is enough, since with 128 rows TopIndex 122
        // already shows row 127 whole.
        if ((c - TopIndex > full || c < TopIndex) && TopIndex + 1 < Max)
            SetPosition(TopIndex + 1);
    }
    // Needed even without scrolling, because the highlight has moved.
    reDraw(false);
}

// ---------------------------------------------------------------------------
// Mouse, wheel and keys

bool KelGridCont::Event_MouseDown(long long x, long long y, bool contextual, bool modifier)
{
    // The result tells mousePressEvent whether the moves and the release that follow belong to
    // this press. Leftovers of the previous press are cleared first, so that an early return
    // cannot leave a drag armed.
    drag_On = false;
    drag_OBJ = false;
    Bank_Module::dragprg_OBJ = false;
    if (App::is_DoubleClick(x, y)) {
        emit mouse_DoubleClick();
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    if (Rows <= 0)
        return false;
    if (x > width() - 20)
        return Scroll_MouseDown(y);
    setToolTip(QString());
    const long long row = get_Row(x, y);
    if (Style == 0) {
        // The menu gets the row and column under the pointer, and the selection stays as it was.
        // In style 1 a right press falls through and selects like a left one.
        if (contextual) {
            emit Pop_Menu(row, find_column(x), x, y);
            Action();
            return false;
        }
        // The view always starts at a whole row, so y alone gives the height within the row: y =
        // 130 is 38 pixels into a row of 46. Beyond 30, and right of column 3's text start, the
        // press raises Pop instead of selecting.
        const long long intoRow = RowHeight > 0 ? y - Trunc(double(y) / double(RowHeight)) * RowHeight : y;
        if (x > TextLefts[3] && intoRow > 30) {
            emit Pop(row, 2, x, y);
            return false;
        }
    }
    Row = row;
    // Raised on each such press, even when the row was already selected.
    emit ValueChanged(row);
    Action();
    // This only arms the exchange drag; the first movement with the button held starts it.
    if (modifier)
        drag_OBJ = true;
    return true;
}

bool KelGridCont::Scroll_MouseDown(long long y)
{
    if (!scrollVisible)
        return false;
    // The thumb's place depends on Max, so it is refreshed before the hit test.
    SetMax();
    const long long top = CalculateTop();
    if (y < ARROW) {
        Increase(-LargeChange);
        return false;
    }
    if (y > height() - ARROW) {
        Increase(LargeChange);
        return false;
    }
    // CalculateTop counts from the track's top, so ARROW is added to compare it with y. The end
    // buttons have been ruled out by now, which leaves the track above the thumb, the track below
    // it and the thumb itself.
    if (y < ARROW + top) {
        Increase(-10);
        return false;
    }
    if (y > ARROW + top + THUMB) {
        Increase(10);
        return false;
    }
    // Only a press on the thumb is kept for dragging; the steps above are finished with the press.
    drag_On = true;
    return true;
}

void KelGridCont::Event_MouseDrag(long long x, long long y)
{
    if (drag_On) {
        const float s = thumbStep();
        // A track too short to travel on moves nothing.
        if (s == 0.0f)
            return;
        // The pointer is taken as 21 pixels below the thumb's top, with the 16 of the upper button
        // added, wherever on the thumb the press was. At height 300 and Max 123, y = 150 gives 113
        // / 1.84, so position 61.
        const float q = float(y - 21 - 16);
        const float position = float(double(q) / double(s));
        SetPosition(Trunc(double(position)));
    } else if (drag_OBJ) {
        // Set before the drag starts, so that a release reaching Event_MouseUp does not record a
        // source again. Clearing drag_OBJ keeps further movements from starting a second drag.
        Bank_Module::dragprg_OBJ = true;
        drag_OBJ = false;
        Bank_Drag_start(x, y, Index, Row);
    }
}

void KelGridCont::Event_MouseUp(long long, long long)
{
    // A plain click makes the selected row the first side of a later exchange.
    if (Style == 0 && !Bank_Module::dragprg_OBJ)
        Bank_Module::Exchange_SetSource_A(Index, Row);
}

bool KelGridCont::Event_MouseWheel(long long deltaY)
{
    if (!scrollVisible)
        return true;
    // msX is the pointer's place at the last movement without a button; it decides whether the
    // wheel acts on the scroll bar or on the rows.
    if (msX > width() - 20) {
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
        return true;
    }
    if (deltaY < 0)
        setTopIndex(TopIndex - 1);
    else if (deltaY > 0)
        setTopIndex(TopIndex + 1);
    // setTopIndex has already limited TopIndex; this brings Value into line and repaints.
    SetPosition(TopIndex);
    return true;
}

bool KelGridCont::Event_KeyDown(int code)
{
    switch (code) {
    case KEY_LEFT:
    case KEY_UP:
        Increment(-1);
        return true;
    case KEY_RIGHT:
    case KEY_DOWN:
        Increment(1);
        return true;
    default:
        return false;
    }
}

void KelGridCont::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    // False for presses that are already dealt with, such as a double click, a menu or a step of
    // the scroll bar. Their moves and release are then dropped.
    pressTaken_ = Event_MouseDown(p.x(), p.y(), event->button() == Qt::RightButton,
                                  exchangeModifier(event->modifiers()));
}

void KelGridCont::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        msX = p.x();
        return;
    }
    if (pressTaken_)
        Event_MouseDrag(p.x(), p.y());
}

void KelGridCont::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void KelGridCont::wheelEvent(QWheelEvent* event)
{
    // One event may bring several notches or none. Each is passed on singly, so the limits are
    // applied at every step.
    const int notches = wheel_.add(*event);
    for (int i = 0; i < std::abs(notches); ++i)
        Event_MouseWheel(notches > 0 ? 1 : -1);
    // The grid reports every wheel event as its own.
    event->accept();
}

void KelGridCont::keyPressEvent(QKeyEvent* event)
{
    if (!Event_KeyDown(keyCode(event->key())))
        event->ignore();
}

// ---------------------------------------------------------------------------
// The exchange drag

void KelGridCont::Bank_Drag_start(long long x, long long y, long long bank, long long row)
{
    Bank_Module::Exchange_SetSource_A(bank, row);
    Bank_Module::DPR.reset();
    QImage picture = ControlSupport::NewPicture(width() - 20, RowHeight);
    if (!picture.isNull()) {
        QPainter g(&picture);
        ControlSupport::DrawPicture(g, QPointF(0, 0), f_DrawRow(Row));
    }
    // Bank_Drag_End does nothing without this record, so it has to be in place before the drag
    // runs.
    Bank_Module::DPR = Bank_Module::DragItem{dragText(), picture,
                                             QRect(int(x), int(y), picture.width(), picture.height())};
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(dragText());
    // The drag owns the mime data from here on, so it must not be deleted separately.
    drag->setMimeData(mime);
    if (!picture.isNull())
        drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(0, 0));
    ProgramDrag::Run(*drag, Qt::CopyAction | Qt::MoveAction, Qt::IgnoreAction);
}

bool KelGridCont::Event_DragOver(long long x, long long y, const QString& text)
{
    // Each movement overwrites the target, so the row last hovered over before the drop is the one
    // exchanged. The drop's own position is not read.
    if (text == dragText())
        Bank_Module::Exchange_SetSource_B(Index, get_Row(x, y));
    return false;
}

void KelGridCont::Event_DropObject(const QString& text)
{
    if (text == dragText())
        Bank_Drag_End();
}

void KelGridCont::Bank_Drag_End()
{
    // The record is cleared after the exchange, so one drag cannot carry it out twice.
    if (!Bank_Module::DPR)
        return;
    Bank_Module::Exchange_Execute();
    Bank_Module::DPR.reset();
}

// Only a drag of ours that is still under way reaches the grid: an exchange
// left recorded by a drag that ended elsewhere waits for the next drag.
void KelGridCont::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the move and drop events only to a widget that has accepted the enter event.
    if (ProgramDrag::Ours(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KelGridCont::dragMoveEvent(QDragMoveEvent* event)
{
    if (!ProgramDrag::Ours(event->mimeData())) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    Event_DragOver(p.x(), p.y(), event->mimeData()->text());
    event->acceptProposedAction();
}

void KelGridCont::dropEvent(QDropEvent* event)
{
    if (!ProgramDrag::Ours(event->mimeData())) {
        event->ignore();
        return;
    }
    Event_DropObject(event->mimeData()->text());
    event->acceptProposedAction();
}
