#pragma once
// A program list: a list box whose rows stand for the programs of a store
// (a ProgramRowSource), painted by the core's row painter in a look of its
// table, with the one hand-over of program drags and drops to the drag
// coordinator. Strip lists (the bank lists, the category view, the library
// list) hold no texts and draw each row whole from its program; column
// lists (the phantom programs, the snapshots, the offspring and the write
// dialog's lists) show the texts their owners put in their cells, in the
// look's colours.

#include "controls/ListBox.h"
#include "core/program/ProgramRows.h"

#include <memory>

class ProgramList : public ListBox {
    Q_OBJECT
public:
    explicit ProgramList(const ProgramRows::RowLook& look, QWidget* parent = nullptr);
    ~ProgramList() override;

    const ProgramRows::RowLook& Look() const { return look_; }
    // The store the rows stand for; without one a strip list's rows are
    // black and a column list's rows show their texts alone.
    void SetRows(std::unique_ptr<ProgramRowSource> rows);
    ProgramRowSource* Rows() const { return rows_.get(); }

    // From now on the drags the rows start (their source's Drag) and the
    // drops this kind of list takes (drag_Class_Prg::DropsTakenBy) go to the
    // drag coordinator. With `byPress` the list box starts a drag of the
    // selected rows from a press on one of them; a list that decides itself
    // where its drags start raises DragRow itself.
    void TakeDrags(bool byPress = true);

    // The bundle's pictures that the rows are drawn with.
    static const ProgramRows::Pictures& Pictures();

signals:
    // A drop that the coordinator was handed has been acted on.
    void ProgramsDropped();

protected:
    // Whether the rows show the look's send arrow now; they do unless the
    // list says otherwise.
    virtual bool ArrowShown() const { return true; }

    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;

private:
    ProgramRows::Cell cellOf(const Cell& g, long long row, long long column) const;
    void startDrag(long long row);
    void dragOver(long long row);
    void dropped(const QString& tag);

    const ProgramRows::RowLook& look_;
    std::unique_ptr<ProgramRowSource> rows_;
    bool handsDrags_ = false;
};
