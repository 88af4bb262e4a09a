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
//
// A list may let several rows be selected (a click selects one row, Ctrl
// toggles one, Shift selects the run from the last clicked row), drag its
// selected rows away as a text tag, take dropped tags, and edit a cell in
// place. A right click never moves the selection: it only raises
// ContextClick, so a menu acts on the rows selected before it.

#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "controls/ControlSupport.h"

class QLineEdit;
class QMimeData;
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
    // Appends that many rows, each with the text in its one cell, in one step:
    // the scroll bar follows once, not once per row.
    void AddRows(long long count, const QString& text);
    void DeleteAllRows();
    long long RowCount() const { return (long long)rows_.size(); }
    QString CellText(long long row, long long column) const;
    // Nothing for a row that is not there.
    void SetCellText(long long row, long long column, const QString& text);

    // The selected row (with several, the first of them), -1 for none.
    // Setting a row selects it alone; a change of the selection raises Change.
    long long ListIndex() const { return listIndex_; }
    void SetListIndex(long long row);

    // Several selected rows; off by default.
    void SetMultipleSelection(bool on) { multiple_ = on; }
    bool Selected(long long row) const;
    // Adds a row to the selection or takes it out (also with one row allowed,
    // where adding replaces the selection).
    void SetSelected(long long row, bool on);
    // The selected rows, ascending.
    std::vector<long long> SelectedRows() const;
    long long SelCount() const { return selCount_; }
    // The row at a height in the list, -1 for none.
    long long RowAt(int y) const;

    // Row drags: with a tag set, a press on a selected row followed by a move
    // of the drag distance raises DragRow and drags the tag as text/plain,
    // unless a handler of DragRow ran a drag of its own (DragTaken).
    void SetDragTag(const QString& tag) { dragTag_ = tag; }
    void DragTaken() { dragTaken_ = true; }
    // Dropped texts the list takes; none by default. They are taken only
    // from a program drag of ours that is still under way (ProgramDrag).
    void SetDropTags(const QStringList& tags);

    // Edits a cell in place: a field over the cell with its text selected;
    // Return or leaving the field stores the text and raises CellEdited,
    // Escape keeps the old text.
    void EditCell(long long row, long long column);
    bool Editing() const { return editor_ != nullptr; }

    // The top visible row.
    long long ScrollPosition() const { return scroll_; }
    void SetScrollPosition(long long top);
    // Scrolls the least that shows the whole row; nothing for no row.
    void ShowRow(long long row);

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
    // A double click on a row.
    void DoubleClick(long long row);
    // The right button was pressed at this place in the list.
    void ContextClick(const QPoint& position);
    // A drag of the selected rows starts at this row.
    void DragRow(long long row);
    // A drag carrying one of the drop tags is over this row (-1: below the rows).
    void DragOverRow(const QString& tag, long long row);
    void Dropped(const QString& tag, long long row);
    void CellEdited(long long row, long long column);

protected:
    // Runs once, when the list opens (is first shown or rendered).
    virtual void Event_Open() {}
    virtual bool Event_CellBackgroundPaint(Cell& g, long long row, long long column);
    virtual bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y);
    // A left press on an existing row, before the selection moves; true when
    // the list should do nothing more with it. x and y are in the cell.
    virtual bool Event_CellClick(long long, long long, long long, long long) { return false; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateBar();
    int cellsWidth() const;
    // The width of every column across the cells' width.
    std::vector<int> columnWidths() const;
    long long maxScroll() const;
    // Handles a left press; true when a cell's hook took it.
    bool leftPress(QMouseEvent* event);
    void clearSelection();
    void firstSelectedFrom(long long row);
    QString droppedTag(const QMimeData* mime) const;
    void finishEdit(bool store);

    std::vector<QStringList> rows_;
    long long listIndex_ = -1;
    // Per row; only grown to the row count.
    std::vector<bool> selected_;
    long long selCount_ = 0;
    bool multiple_ = false;
    long long anchor_ = -1;
    // A press on a row of a larger selection makes it the only one at the
    // release, unless a drag began.
    long long collapseTo_ = -1;
    long long pressRow_ = -1;
    QPoint pressAt_;
    QString dragTag_;
    bool dragTaken_ = false;
    QStringList dropTags_;
    QLineEdit* editor_ = nullptr;
    long long editRow_ = -1;
    long long editColumn_ = -1;
    long long scroll_ = 0;
    long long columns_ = 1;
    QString widths_;
    long long rowHeight_ = 20;
    bool ownBar_ = true;
    bool opened_ = false;
    QScrollBar* bar_ = nullptr;
    ControlSupport::WheelNotches wheel_;
};
