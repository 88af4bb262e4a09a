#pragma once
// A list box with one column of check boxes. A click on a box toggles it and
// reports the toggle (CellAction); a box set by code (SetCellCheck) reports
// nothing, so the owner hears only the user's own toggles. The owner's cell
// hooks colour the cells and see every click first.

#include "controls/ListBox.h"

#include <functional>
#include <vector>

class CheckListBox : public ListBox {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);

    // The column that shows check boxes (-1: none); every box starts clear.
    void SetCheckColumn(long long column);
    bool CellCheck(long long row) const;
    // Sets a box from code: repaints, reports nothing.
    void SetCellCheck(long long row, bool on);
    // Removes the rows and their boxes.
    void DeleteAllRows();

    // The owner's hooks, as the list's own paint and click events: true when
    // the hook has done all there is to do.
    std::function<bool(Cell& g, long long row, long long column)> CellBackgroundPaint;
    std::function<bool(Cell& g, long long row, long long column, long long x, long long y)> CellTextPaint;
    std::function<bool(long long row, long long column, long long x, long long y)> CellClick;

signals:
    // The user toggled the box of this row.
    void CellAction(long long row, long long column);

protected:
    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;

private:
    long long checkColumn_ = -1;
    std::vector<bool> checks_;
};
