/*
 * Keeps rows of text cells, paints the visible ones and turns mouse, key, wheel and drag input
 * into selection, scrolling, drags and edits. Selection lives in three fields that must change
 * together: the flags in selected_, their number in selCount_, and listIndex_, the lowest selected
 * row. Calls that change the number of rows or the row height go through updateBar, which sets the
 * scroll bar's range and pulls scroll_ back into it. A left press runs through leftPress, which
 * may leave work for the following move (a drag) or release (a collapse to one row).
 */
#include "controls/ListBox.h"

#include "controls/ProgramDrag.h"
#include "platform/DragRun.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// More columns than any list shows; a larger count is held here.
constexpr long long MAX_COLUMNS = 64;
} // namespace

ListBox::ListBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->hide();
    // The bar and scroll_ follow each other: a moved bar calls SetScrollPosition, which sets the
    // bar back with its signals blocked, so the two do not call each other in a loop.
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { SetScrollPosition(value); });
}

bool ListBox::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true swallows Escape, so neither the field nor the list's parent acts on it after
    // the edit is dropped.
    if (watched == editor_ && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        finishEdit(false);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

bool ListBox::event(QEvent* e)
{
    // Polish arrives before the first show, when the derived class is fully built, so its
    // Event_Open override runs; the constructor could not reach it. opened_ keeps a second Polish
    // from opening the list again.
    if (e->type() == QEvent::Polish && !opened_) {
        opened_ = true;
        Event_Open();
        updateBar();
    }
    return QWidget::event(e);
}

// ---------------------------------------------------------------------------
// Rows, selection, scrolling

void ListBox::AddRow(const QString& text)
{
    AddRow(QStringList{text});
}

void ListBox::AddRow(const QStringList& cells)
{
    rows_.push_back(cells);
    updateBar();
    update();
}

void ListBox::AddRows(long long count, const QString& text)
{
    if (count <= 0)
        return;
    // The rows share one list of cells until one of them is given a text of its own.
    rows_.insert(rows_.end(), size_t(count), QStringList{text});
    updateBar();
    update();
}

void ListBox::DeleteAllRows()
{
    // The open field is dropped first, while its row still exists, so no text is stored into a
    // list being emptied.
    finishEdit(false);
    rows_.clear();
    const bool hadSelection = listIndex_ != -1;
    selected_.clear();
    selCount_ = 0;
    anchor_ = collapseTo_ = pressRow_ = -1;
    listIndex_ = -1;
    scroll_ = 0;
    updateBar();
    update();
    if (hadSelection)
        emit Change();
}

QString ListBox::CellText(long long row, long long column) const
{
    if (row < 0 || row >= RowCount())
        return QString();
    // QStringList::value gives an empty string for an index outside the row's cells, so short rows
    // need no padding. The clamp keeps the cast to int in range.
    return rows_[size_t(row)].value(int(std::clamp<long long>(column, -1, MAX_COLUMNS)));
}

void ListBox::SetCellText(long long row, long long column, const QString& text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= MAX_COLUMNS)
        return;
    QStringList& cells = rows_[size_t(row)];
    // Fills the gap up to the column: writing column 3 of a one-cell row appends three empty cells
    // first.
    while (cells.size() <= column)
        cells.append(QString());
    cells[int(column)] = text;
    update();
}

void ListBox::SetListIndex(long long row)
{
    if (row < 0 || row >= RowCount())
        row = -1;
    // The count is compared too: with rows 2, 4 and 5 selected listIndex_ is 2, and setting 2 must
    // still drop the other two.
    if (row == listIndex_ && selCount_ == (row < 0 ? 0 : 1))
        return;
    clearSelection();
    if (row >= 0) {
        selected_.resize(rows_.size());
        selected_[size_t(row)] = true;
        selCount_ = 1;
    }
    listIndex_ = row;
    anchor_ = row;
    update();
    emit Change();
}

bool ListBox::Selected(long long row) const
{
    // selected_ may be shorter than rows_, since added rows do not grow it; a row past its end
    // counts as not selected.
    return row >= 0 && row < (long long)selected_.size() && selected_[size_t(row)];
}

// Clears flags and count but leaves listIndex_ and anchor_ alone and raises nothing; the caller
// sets listIndex_ and emits Change.
void ListBox::clearSelection()
{
    if (selCount_ > 0)
        std::fill(selected_.begin(), selected_.end(), false);
    selCount_ = 0;
}

// Makes listIndex_ the first selected row at or after the given one, or -1. It is enough to start
// just past a deselected first row, as no selected row lies before it.
void ListBox::firstSelectedFrom(long long row)
{
    listIndex_ = -1;
    for (long long r = std::max<long long>(0, row); selCount_ > 0 && r < (long long)selected_.size(); ++r)
        if (selected_[size_t(r)]) {
            listIndex_ = r;
            return;
        }
}

void ListBox::SetSelected(long long row, bool on)
{
    if (row < 0 || row >= RowCount() || Selected(row) == on)
        return;
    if (on && !multiple_) {
        SetListIndex(row);
        return;
    }
    // The flags are grown to the row count before indexing, because rows may have been added since
    // the last selection.
    selected_.resize(rows_.size());
    selected_[size_t(row)] = on;
    selCount_ += on ? 1 : -1;
    if (on && (listIndex_ < 0 || row < listIndex_))
        listIndex_ = row;
    else if (!on && row == listIndex_)
        firstSelectedFrom(row + 1);
    update();
    emit Change();
}

std::vector<long long> ListBox::SelectedRows() const
{
    // Starts at the first selected row and stops once selCount_ rows are found. The loop has no
    // bound of its own, so it relies on selCount_ matching the number of set flags and on
    // listIndex_ being the lowest of them.
    std::vector<long long> rows;
    rows.reserve(size_t(selCount_));
    for (long long r = std::max<long long>(0, listIndex_); (long long)rows.size() < selCount_; ++r)
        if (selected_[size_t(r)])
            rows.push_back(r);
    return rows;
}

long long ListBox::RowAt(int y) const
{
    if (rowHeight_ <= 0 || y < 0)
        return -1;
    // With rows 20 high and scroll_ at 5, y = 47 gives 5 + 2 = row 7.
    const long long row = scroll_ + y / rowHeight_;
    return row < RowCount() ? row : -1;
}

long long ListBox::RowsThatFit() const
{
    if (rowHeight_ <= 0)
        return 0;
    return height() / rowHeight_;
}

long long ListBox::maxScroll() const
{
    if (rowHeight_ <= 0)
        return 0;
    // The last top row that still fills the list: 30 rows with 10 fitting give 20. It is 0 when
    // everything fits.
    return std::max<long long>(0, RowCount() - RowsThatFit());
}

void ListBox::SetScrollPosition(long long top)
{
    top = std::clamp<long long>(top, 0, maxScroll());
    if (top == scroll_)
        return;
    scroll_ = top;
    // When the call came from the bar itself its value already matches and nothing is set;
    // otherwise its signal is blocked, so ScrollChanged goes out once.
    if (bar_->value() != int(top)) {
        const QSignalBlocker block(bar_);
        bar_->setValue(int(top));
    }
    update();
    emit ScrollChanged(scroll_);
}

void ListBox::ShowRow(long long row)
{
    if (row < 0 || row >= RowCount())
        return;
    if (row < scroll_)
        SetScrollPosition(row);
    else if (row >= scroll_ + RowsThatFit())
        SetScrollPosition(row - RowsThatFit() + 1);
}

// ---------------------------------------------------------------------------
// Columns and rows' height

void ListBox::SetColumnCount(long long count)
{
    columns_ = std::clamp<long long>(count, 1, MAX_COLUMNS);
    update();
}

void ListBox::SetColumnWidths(const QString& widths)
{
    widths_ = widths;
    update();
}

int ListBox::cellsWidth() const
{
    // isHidden tells whether the bar itself was hidden, not whether it is on screen, so the width
    // is also right before the list is first shown.
    return width() - (bar_->isHidden() ? 0 : bar_->width());
}

int ListBox::ColumnLeft(long long column) const
{
    const std::vector<int> widths = columnWidths();
    int left = 0;
    for (long long c = 0; c < column && c < (long long)widths.size(); ++c)
        left += widths[size_t(c)];
    return left;
}

int ListBox::ColumnWidth(long long column) const
{
    const std::vector<int> widths = columnWidths();
    return column >= 0 && column < (long long)widths.size() ? widths[size_t(column)] : 0;
}

// Works in two passes: the first reads the fixed widths and counts columns without a valid one,
// the second hands out the rest and trims from left to right so that the widths add up to the
// total. With "20,300" and three columns over 400 pixels the result is 20, 300 and 80; over 250
// pixels it is 20, 230 and 0.
std::vector<int> ListBox::columnWidths() const
{
    const int total = std::max(0, cellsWidth());
    const QStringList parts = widths_.split(QLatin1Char(','));
    std::vector<int> w(size_t(columns_), -1);
    int fixed = 0;
    int flexible = 0;
    for (long long c = 0; c < columns_; ++c) {
        bool ok = false;
        const int v = c < parts.size() ? parts[int(c)].trimmed().toInt(&ok) : 0;
        if (ok && v >= 0) {
            w[size_t(c)] = v;
            fixed += v;
        } else {
            ++flexible;
        }
    }
    // The division drops a remainder, which the last column takes up: three free columns over 100
    // pixels get 33, 33 and 34.
    const int share = flexible > 0 ? std::max(0, total - fixed) / flexible : 0;
    int left = 0;
    for (long long c = 0; c < columns_; ++c) {
        int& width = w[size_t(c)];
        if (width < 0)
            width = share;
        width = std::clamp(width, 0, std::max(0, total - left));
        if (c == columns_ - 1)
            width = std::max(0, total - left); // the last column reaches the edge
        left += width;
    }
    return w;
}

void ListBox::SetDefaultRowHeight(long long height)
{
    // Height 0 turns the list off: painting, presses and editing return early, and no row fits.
    rowHeight_ = std::clamp<long long>(height, 0, 10000);
    updateBar();
    update();
}

void ListBox::SetScrollBarVertical(bool on)
{
    ownBar_ = on;
    updateBar();
}

void ListBox::updateBar()
{
    const long long top = maxScroll();
    const bool show = ownBar_ && top > 0;
    // Setting the range can move the bar's value; with signals blocked that does not come back
    // into SetScrollPosition halfway through the update.
    const QSignalBlocker block(bar_);
    bar_->setRange(0, int(top));
    bar_->setPageStep(int(std::max<long long>(1, RowsThatFit())));
    const int w = bar_->sizeHint().width();
    bar_->setGeometry(width() - w, 0, w, height());
    bar_->setVisible(show);
    // Fewer fitting positions, after a resize or a new row height, can leave scroll_ past the end;
    // it is pulled back and reported here, before the bar takes the value.
    if (scroll_ > top) {
        scroll_ = top;
        emit ScrollChanged(scroll_);
    }
    bar_->setValue(int(scroll_));
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateBar();
}

// ---------------------------------------------------------------------------
// Painting

bool ListBox::Event_CellBackgroundPaint(Cell&, long long, long long)
{
    return false;
}

bool ListBox::Event_CellTextPaint(Cell&, long long, long long, long long, long long)
{
    return false;
}

void ListBox::paintEvent(QPaintEvent*)
{
    if (rowHeight_ <= 0)
        return;
    QPainter p(this);
    const QFont font = ControlSupport::SystemFont(int(TextSize));
    const QFontMetricsF metrics(font);
    const int rh = int(rowHeight_);
    // Rounded up so that a partly visible last row is painted: a height of 210 with rows of 20
    // gives 11 places.
    const long long places = (height() + rh - 1) / rh;
    const long long textX = 4;
    // The baseline that centres the text: a row of 20 with ascent 12 and descent 4 gives 14.
    const long long textY = (long long)std::floor((rh + metrics.ascent() - metrics.descent()) / 2.0);
    const std::vector<int> widths = columnWidths();
    for (long long k = 0; k < places; ++k) {
        const long long row = scroll_ + k;
        const bool exists = row < RowCount();
        const bool selected = exists && Selected(row);
        int left = 0;
        // left advances in the loop header, so a column skipped for having no width still keeps
        // the sum right.
        for (long long c = 0; c < columns_; left += widths[size_t(c)], ++c) {
            const int w = widths[size_t(c)];
            if (w <= 0)
                continue;
            // Each cell is painted between save and restore, so a pen, clip or offset set by a
            // hook does not reach the next cell.
            p.save();
            p.translate(left, int(k) * rh);
            p.setClipRect(0, 0, w, rh);
            p.setFont(font);
            Cell cell{p, w, rh};
            if (!Event_CellBackgroundPaint(cell, row, c) && selected)
                p.fillRect(0, 0, w, rh, palette().highlight());
            if (exists) {
                // Set again because the background hook may have changed the font; the pen is set
                // before the text hook so that the hook can replace it.
                p.setFont(font);
                p.setPen(selected ? palette().highlightedText().color() : palette().text().color());
                if (!Event_CellTextPaint(cell, row, c, textX, textY))
                    p.drawText(QPointF(double(textX), double(textY)), CellText(row, c));
            }
            p.restore();
        }
    }
}

// ---------------------------------------------------------------------------
// Mouse, keys and wheel

void ListBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // Presses at or beyond the cells' right edge, where the bar stands, do nothing but take the
    // focus.
    if (rowHeight_ <= 0 || event->position().x() >= cellsWidth())
        return;
    if (event->button() == Qt::RightButton) {
        emit ContextClick(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton)
        leftPress(event);
}

bool ListBox::leftPress(QMouseEvent* event)
{
    collapseTo_ = pressRow_ = -1;
    const int y = int(event->position().y());
    // Not taken from RowAt, since a place below the last row must still reach the end of the
    // chain, where it clears the selection.
    const long long row = scroll_ + (long long)y / rowHeight_;
    if (row < RowCount()) {
        long long column = 0;
        const int x = int(event->position().x());
        while (column + 1 < columns_ && x >= ColumnLeft(column + 1))
            ++column;
        // The hook comes before any change of selection; when it takes the press, no row is armed
        // for a drag either.
        if (Event_CellClick(row, column, x - ColumnLeft(column), y % rowHeight_))
            return true;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (multiple_ && row < RowCount() && (mods & Qt::ControlModifier)) {
        SetSelected(row, !Selected(row));
        // The toggled row becomes the anchor even when it was just deselected, so a later Shift
        // press runs from it.
        anchor_ = row;
    } else if (multiple_ && row < RowCount() && (mods & Qt::ShiftModifier) && anchor_ >= 0
               && anchor_ < RowCount()) {
        // The run replaces the selection and leaves anchor_ in place, so another Shift press
        // pivots on the same row. With anchor 7, a press on row 3 selects 3 to 7: selCount_ is 5
        // and listIndex_ 3.
        clearSelection();
        selected_.resize(rows_.size());
        const long long from = std::min(anchor_, row);
        const long long to = std::max(anchor_, row);
        for (long long r = from; r <= to; ++r)
            selected_[size_t(r)] = true;
        selCount_ = to - from + 1;
        listIndex_ = from;
        update();
        emit Change();
    } else if (row < RowCount() && Selected(row) && selCount_ > 1) {
        collapseTo_ = row; // keeps the selection for a drag of all of it
    } else if (row >= 0 && row == listIndex_ && selCount_ == 1) {
        emit Reselected();
    } else {
        SetListIndex(row < RowCount() ? row : -1);
    }
    // Asked after the selection has moved: a row just selected can be dragged at once, while one
    // that Ctrl took out cannot.
    if (Selected(row)) {
        pressRow_ = row;
        pressAt_ = event->position().toPoint();
    }
    return false;
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (pressRow_ < 0 || !(event->buttons() & Qt::LeftButton) || dragTag_.isEmpty()
        || (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    const long long row = pressRow_;
    // Cleared before DragRow goes out, so one press starts at most one drag and the release does
    // not collapse the selection that was dragged.
    pressRow_ = collapseTo_ = -1;
    // Reset before the signal: a handler that runs its own drag calls DragTaken during the emit,
    // and the tag drag below is then left out.
    dragTaken_ = false;
    emit DragRow(row);
    if (dragTaken_)
        return;
    // A drag of the tag alone carries no programs: no list takes its drop.
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(dragTag_);
    drag->setMimeData(mime);
    Platform::RunDrag(*drag, Qt::CopyAction | Qt::MoveAction, Qt::IgnoreAction);
}

void ListBox::mouseReleaseEvent(QMouseEvent*)
{
    // No drag began, so the press on a row of a larger selection now selects that row alone.
    if (collapseTo_ >= 0)
        SetListIndex(collapseTo_);
    collapseTo_ = pressRow_ = -1;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like the first.
    if (rowHeight_ <= 0 || event->position().x() >= cellsWidth() || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // Qt sends a double click in place of the second press, so the press is handled here first. On
    // a plain list the second press raises Reselected, then DoubleClick follows; a press taken by
    // the cell's hook raises no DoubleClick.
    if (!leftPress(event)) {
        const long long row = RowAt(int(event->position().y()));
        if (row >= 0)
            emit DoubleClick(row);
    }
}

// ---------------------------------------------------------------------------
// Drops

void ListBox::SetDropTags(const QStringList& tags)
{
    dropTags_ = tags;
    // With no tags the widget accepts no drops, so Qt sends it no drag events.
    setAcceptDrops(!tags.isEmpty());
}

QString ListBox::droppedTag(const QMimeData* mime) const
{
    // Only a program drag of ours that is still under way is taken.
    const std::optional<QString> text = ProgramDrag::OurText(mime);
    if (!text || !dropTags_.contains(*text))
        return QString();
    return *text;
}

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedTag(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    const QString tag = droppedTag(event->mimeData());
    if (tag.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The row is -1 below the last row; the drag is accepted there too.
    emit DragOverRow(tag, RowAt(int(event->position().y())));
}

void ListBox::dropEvent(QDropEvent* event)
{
    const QString tag = droppedTag(event->mimeData());
    if (tag.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit Dropped(tag, RowAt(int(event->position().y())));
}

// ---------------------------------------------------------------------------
// Editing in place

void ListBox::EditCell(long long row, long long column)
{
    // An edit still open is dropped without storing, so one field exists at a time.
    finishEdit(false);
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_ || rowHeight_ <= 0)
        return;
    // Scrolls before the field is placed, because its top is worked out from scroll_: row 7 with
    // scroll_ at 5 and rows of 20 lies at 40.
    ShowRow(row);
    editRow_ = row;
    editColumn_ = column;
    editor_ = new QLineEdit(CellText(row, column), this);
    editor_->setFont(ControlSupport::SystemFont(int(TextSize)));
    editor_->setGeometry(ColumnLeft(column), int((row - scroll_) * rowHeight_), ColumnWidth(column),
                         int(rowHeight_));
    // Return can raise both signals. The first one closes the field, and the second finds editor_
    // null and returns.
    connect(editor_, &QLineEdit::returnPressed, this, [this] { finishEdit(true); });
    connect(editor_, &QLineEdit::editingFinished, this, [this] { finishEdit(true); });
    editor_->installEventFilter(this);
    editor_->show();
    editor_->selectAll();
    editor_->setFocus(Qt::OtherFocusReason);
}

void ListBox::finishEdit(bool store)
{
    if (!editor_)
        return;
    QLineEdit* field = editor_;
    editor_ = nullptr; // the field's own signals on its way out find nothing to do
    const long long row = editRow_;
    const long long column = editColumn_;
    const QString text = field->text();
    field->hide();
    // Deleted later, not here, because this may be running inside one of the field's own signals.
    field->deleteLater();
    setFocus(Qt::OtherFocusReason);
    // The row is checked again, since the list may have lost rows while the field was open.
    if (!store || row >= RowCount())
        return;
    SetCellText(row, column, text);
    emit CellEdited(row, column);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // From the row clicked last when several are selected.
    long long row = selCount_ > 1 && anchor_ >= 0 ? anchor_ : listIndex_;
    if (event->key() == Qt::Key_Up)
        row = std::max<long long>(0, row - 1);
    else if (event->key() == Qt::Key_Down)
        row = std::min(RowCount() - 1, row + 1);
    else {
        event->ignore();
        return;
    }
    SetListIndex(row);
    ShowRow(listIndex_);
}

void ListBox::wheelEvent(QWheelEvent* event)
{
    // A wheel event that adds up to no whole notch is still accepted, so the parent does not
    // scroll in the meantime.
    const int notches = wheel_.add(*event);
    const long long before = scroll_;
    SetScrollPosition(scroll_ + (long long)notches * QApplication::wheelScrollLines());
    // A list that cannot move leaves the wheel to its parent.
    if (scroll_ == before && notches != 0)
        event->ignore();
    else
        event->accept();
}
