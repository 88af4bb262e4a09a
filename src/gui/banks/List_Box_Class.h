#pragma once
// The program list of the bank view: each bank's list and the category
// view's list. Rows carry no text; each stands for a bank slot, which the
// owner names (get_BankNo, get_ProgNo), and is painted whole from bank memory
// in the bank lists' look, black below the last row. The user's selection
// raises ACTION with that slot, a right click on a row Pop_Menu and a click in
// a row's lower right corner Pop_Cat; a selection set from code raises nothing.

#include "banks/ShownRows.h"
#include "controls/ProgramList.h"

#include <QPaintEvent>

#include <functional>
#include <vector>

class BankRows;

class List_Box_Class : public ProgramList {
    Q_OBJECT
public:
    explicit List_Box_Class(QWidget* parent = nullptr);

    // The owner's answers; none: 0.
    std::function<long long(long long row)> get_BankNo;
    std::function<long long(long long row)> get_ProgNo;

    // True only while setListindex moves the selection.
    bool blocked = false;
    // The slot of each row added by Add_Row.
    std::vector<long long> BANK;
    std::vector<long long> PROG;

    // Moves the selection (-1: none) without ACTION, then repaints.
    void setListindex(long long row);
    void RefreshMe() { update(); }
    void Refresh() { RefreshMe(); }
    // Repaints, once in the event loop's next turn, only when a row shows
    // another program than at the last call: bank memory told of a write
    // that changed nothing (a bank sent as it stands) paints nothing.
    void RefreshIfChanged()
    {
        if (shown_.Changed(*this))
            update();
    }
    // The row height of the view mode (0 expanded, 1 name only, other name
    // and category), then a repaint.
    void Change_View(long long mode);
    void Add_Row(long long bank, long long program);
    // Programs 0-127 of the bank.
    void Populate_Bank(long long bank);
    // Every program of the banks in use whose category is the one given, bank
    // by bank in program order; a category byte outside the library's counts
    // as the first category.
    void Populate_Cat(long long category);

    // Drags of this list start as the bank view's, of this bank, and drops
    // are taken into this bank.
    void TakeDrags(long long bank);

    // A click in a row of this width at (x, y) inside the row opens the
    // category pop-up.
    static bool InCategoryCorner(int width, long long x, long long y) { return x > width - 70 && y > 20; }

signals:
    void ACTION(long long bank, long long program);
    void OpenMe();
    void Pop_Menu(long long bank, long long program, long long x, long long y);
    void Pop_Cat(long long bank, long long program, long long x, long long y);

protected:
    void Event_Open() override;
    // A paint of the whole list records the rows it showed.
    void paintEvent(QPaintEvent* event) override
    {
        ProgramList::paintEvent(event);
        if (event->rect().contains(rect()))
            shown_.Record(*this);
    }
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;

private:
    long long bankOf(long long row) const { return get_BankNo ? get_BankNo(row) : 0; }
    long long programOf(long long row) const { return get_ProgNo ? get_ProgNo(row) : 0; }
    // The list's rows, as its source.
    BankRows* bankRows_ = nullptr;
    ShownRows shown_;
};
