#pragma once
// The list box the owner-drawn lists are built on: rows of text cells in one
// or more columns, one selectable row, a default row height, a scroll
// position (the top visible row) and two paint hooks per cell. Each visible
// row place, also below the last row, first has its cells' backgrounds asked
// of the class (Event_CellBackgroundPaint: true when the background is fully
// handled, otherwise the list still lays its selection highlight over the
// selected row); then each cell of an existing row has its text asked
// (Event_CellTextPaint: true when handled, otherwise the list draws the
// cell's text in the colour the hook left set).

#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "controls/ControlSupport.h"

class QScrollBar;

class ListBox : public QWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // One cell being painted: the painter's origin is the cell's top left
    // corner and it is clipped to the cell.
    struct Cell {
        QPainter& g;
        int Width;
        int Height;
    };

    // Rows.
    void AddRow(const QString& text);
    void AddRow(const QStringList& cells);
    void DeleteAllRows();
    long long RowCount() const { return (long long)rows_.size(); }
    QString CellText(long long row, long long column) const;

    // The selected row, -1 for none. Setting another row raises Change.
    long long ListIndex() const { return listIndex_; }
    void SetListIndex(long long row);

    // The top visible row.
    long long ScrollPosition() const { return scroll_; }
    void SetScrollPosition(long long top);

    // Columns: their number, and their widths as a list of pixels separated
    // by commas ("20,300"); a column without a width shares what is left, and
    // the last one reaches the right edge.
    long long ColumnCount() const { return columns_; }
    void SetColumnCount(long long count);
    QString ColumnWidths() const { return widths_; }
    void SetColumnWidths(const QString& widths);
    int ColumnLeft(long long column) const;
    int ColumnWidth(long long column) const;

    long long DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(long long height);
    // Rows that fit whole; 0 while rows take no height.
    long long RowsThatFit() const;

    // Grid-line styles (0: none) and the text font; a change repaints.
    long long GridLinesHorizontal = 0;
    long long GridLinesVertical = 0;
    QString TextFont = QStringLiteral("System");
    long long TextSize = 12;
    // The list's own scroll bar, shown while rows do not fit; lists scrolled
    // by a drawn scroll bar beside them switch it off.
    void SetScrollBarVertical(bool on);
    bool ScrollBarVertical() const { return ownBar_; }

    void reDraw() { update(); }

signals:
    void Change();
    // A click on the row already selected: no Change follows.
    void Reselected();
    // The top visible row changed, by the list itself or from outside.
    void ScrollChanged(long long top);

protected:
    // Runs once, when the list opens (is first shown or rendered).
    virtual void Event_Open() {}
    virtual bool Event_CellBackgroundPaint(Cell& g, long long row, long long column);
    virtual bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateBar();
    int cellsWidth() const;
    // The width of every column across the cells' width.
    std::vector<int> columnWidths() const;
    long long maxScroll() const;

    std::vector<QStringList> rows_;
    long long listIndex_ = -1;
    long long scroll_ = 0;
    long long columns_ = 1;
    QString widths_;
    long long rowHeight_ = 20;
    bool ownBar_ = true;
    bool opened_ = false;
    QScrollBar* bar_ = nullptr;
    ControlSupport::WheelNotches wheel_;
};
