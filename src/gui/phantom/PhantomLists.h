#pragma once
// The phantom panel's lists, on the drawn ListBox. The collection fills them
// and reads their selection (RowListView); they paint their rows, send a
// program from the send column, rename in place, open the program pop-up and
// carry program drags through the drag coordinator.
//
// PhantomProgListClass: the 128 programs of the bank on show, four columns
// (number, name, category, send arrow), several rows selectable, a program
// list in the phantom look.
// PhantomBankListClass: the banks of the collection, or the factory banks,
// two columns (number, name) on the LCD strip, one row selectable.

#include "controls/ProgramList.h"
#include "core/base/RowListView.h"

#include <functional>
#include <utility>

// A drawn list as the core reads and fills it.
template <class List>
class BoundList : public List, public RowListView {
public:
    explicit BoundList(QWidget* parent = nullptr) : List(parent) {}
    template <class Arg>
    BoundList(Arg&& arg, QWidget* parent) : List(std::forward<Arg>(arg), parent)
    {
    }
    void AddRow(const QStringList& cells) override { List::AddRow(cells); }
    void DeleteAllRows() override { List::DeleteAllRows(); }
    long long RowCount() const override { return List::RowCount(); }
    QString CellText(long long row, long long column) const override { return List::CellText(row, column); }
    void SetCellText(long long row, long long column, const QString& text) override
    {
        List::SetCellText(row, column, text);
    }
    long long ListIndex() const override { return List::ListIndex(); }
    void SetListIndex(long long row) override { List::SetListIndex(row); }
    void SetSelected(long long row, bool on) override { List::SetSelected(row, on); }
    std::vector<long long> SelectedRows() const override { return List::SelectedRows(); }
};
using BoundListBox = BoundList<ListBox>;

class PhantomProgListClass : public BoundList<ProgramList> {
    Q_OBJECT
public:
    explicit PhantomProgListClass(QWidget* parent = nullptr);

    // The row whose name cell was last made editable.
    long long Lastrow = 0;
    // The host's screen position, which places the pop-up menu; without an
    // answer the list's parent's own.
    std::function<long long()> GetParentleft;
    std::function<long long()> GetParenttop;

    // The send column: the row's program becomes the instrument's edit buffer
    // and is shown in the editor, then all notes end.
    void SendRow(long long row);
    // Starts renaming the current row's program in place.
    void StartRename();
    // The program pop-up at a place in the list.
    void PopUpAt(const QPoint& position);

signals:
    void updateStatus(const QString& text);

protected:
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;
};

class PhantomBankListClass : public BoundListBox {
    Q_OBJECT
public:
    // Typed names rename the collection's banks only in the list that shows them.
    explicit PhantomBankListClass(bool renamesBanks, QWidget* parent = nullptr);

    long long Lastrow = 0;
    void StartRename();

    static constexpr QRgb CURRENT = 0x0080C0;

protected:
    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;

private:
    bool renamesBanks_;
};
