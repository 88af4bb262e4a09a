#include "controls/ListBox.h"

#include <QApplication>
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
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { SetScrollPosition(value); });
}

bool ListBox::event(QEvent* e)
{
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

void ListBox::DeleteAllRows()
{
    rows_.clear();
    const bool hadSelection = listIndex_ != -1;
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
    return rows_[size_t(row)].value(int(std::clamp<long long>(column, -1, MAX_COLUMNS)));
}

void ListBox::SetListIndex(long long row)
{
    if (row < 0 || row >= RowCount())
        row = -1;
    if (row == listIndex_)
        return;
    listIndex_ = row;
    update();
    emit Change();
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
    return std::max<long long>(0, RowCount() - RowsThatFit());
}

void ListBox::SetScrollPosition(long long top)
{
    top = std::clamp<long long>(top, 0, maxScroll());
    if (top == scroll_)
        return;
    scroll_ = top;
    if (bar_->value() != int(top)) {
        const QSignalBlocker block(bar_);
        bar_->setValue(int(top));
    }
    update();
    emit ScrollChanged(scroll_);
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
    const QSignalBlocker block(bar_);
    bar_->setRange(0, int(top));
    bar_->setPageStep(int(std::max<long long>(1, RowsThatFit())));
    const int w = bar_->sizeHint().width();
    bar_->setGeometry(width() - w, 0, w, height());
    bar_->setVisible(show);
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
    const long long places = (height() + rh - 1) / rh;
    const long long textX = 4;
    const long long textY = (long long)std::floor((rh + metrics.ascent() - metrics.descent()) / 2.0);
    const std::vector<int> widths = columnWidths();
    for (long long k = 0; k < places; ++k) {
        const long long row = scroll_ + k;
        const bool exists = row < RowCount();
        const bool selected = exists && row == listIndex_;
        int left = 0;
        for (long long c = 0; c < columns_; left += widths[size_t(c)], ++c) {
            const int w = widths[size_t(c)];
            if (w <= 0)
                continue;
            p.save();
            p.translate(left, int(k) * rh);
            p.setClipRect(0, 0, w, rh);
            p.setFont(font);
            Cell cell{p, w, rh};
            if (!Event_CellBackgroundPaint(cell, row, c) && selected)
                p.fillRect(0, 0, w, rh, palette().highlight());
            if (exists) {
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
    if (rowHeight_ <= 0 || event->position().x() >= cellsWidth())
        return;
    const long long row = scroll_ + (long long)event->position().y() / rowHeight_;
    if (row >= 0 && row == listIndex_) {
        emit Reselected();
        return;
    }
    SetListIndex(row < RowCount() ? row : -1);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    long long row = listIndex_;
    if (event->key() == Qt::Key_Up)
        row = std::max<long long>(0, row - 1);
    else if (event->key() == Qt::Key_Down)
        row = std::min(RowCount() - 1, row + 1);
    else {
        event->ignore();
        return;
    }
    SetListIndex(row);
    if (listIndex_ >= 0) {
        if (listIndex_ < scroll_)
            SetScrollPosition(listIndex_);
        else if (listIndex_ >= scroll_ + RowsThatFit())
            SetScrollPosition(listIndex_ - RowsThatFit() + 1);
    }
}

void ListBox::wheelEvent(QWheelEvent* event)
{
    const int notches = wheel_.add(*event);
    const long long before = scroll_;
    SetScrollPosition(scroll_ + (long long)notches * QApplication::wheelScrollLines());
    // A list that cannot move leaves the wheel to its parent.
    if (scroll_ == before && notches != 0)
        event->ignore();
    else
        event->accept();
}
