// The list box's several selected rows, right click, row drags and drops,
// double click and editing in place.

#include "Probe.h"

#include "controls/ProgramDrag.h"
#include "controls/ListBox.h"
#include "support/gui/ScriptedDrags.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Ten rows of 20 in a list 200 wide, several rows selectable.
class MultiListTest : public ::testing::Test {
protected:
    // Ten rows of 20 fill the height of 200 exactly, and without the scroll bar a row has the full
    // width. The points and rectangles in the tests rest on these numbers.
    void SetUp() override
    {
        list.SetScrollBarVertical(false);
        list.setGeometry(0, 0, 200, 200);
        list.SetMultipleSelection(true);
        // The list is not shown in these tests, so its style is applied here by hand.
        list.ensurePolished();
        for (int r = 0; r < 10; ++r)
            list.AddRow(QStringLiteral("Row %1").arg(r));
    }

    // The middle of the row's height: row 4 gives y = 90. Row -1 gives -10, above the list.
    static QPoint rowAt(int row) { return QPoint(50, row * 20 + 10); }
    std::vector<long long> selected() const { return list.SelectedRows(); }

    // Sends the events directly, with no drag of the program running, as if the text came from
    // elsewhere. The enter event goes first, as in a real drag. Only a DragMove updates accepted;
    // a drop is judged by its signals.
    void dragEvent(QEvent::Type type, int row, const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(rowAt(row), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &enter);
        if (type == QEvent::Drop) {
            QDropEvent e(QPointF(rowAt(row)), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&list, &e);
        } else if (type == QEvent::DragMove) {
            QDragMoveEvent e(rowAt(row), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&list, &e);
            accepted = e.isAccepted();
        }
    }

    // A program drag of ours with the text, over the rows in turn and let go
    // over the last (outside the list for -1).
    void ourDrag(const QString& text, std::initializer_list<int> rows)
    {
        ScriptedDrags drags;
        std::vector<ScriptedDrags::Place> path;
        // A null widget stands for a place outside the list.
        for (int row : rows)
            path.push_back({row < 0 ? nullptr : &list, rowAt(row)});
        // The path must be laid before Start, which then follows it in place of a real mouse.
        drags.path(path);
        QWidget source;
        ProgramDrag::Start(&source, DragItem{text, QImage()});
    }

    // The field of the edit under way.
    QLineEdit* field()
    {
        // Asks isHidden and not isVisible: in a list that is not shown no child counts as visible,
        // while isHidden tells whether the field itself was hidden.
        for (QLineEdit* f : list.findChildren<QLineEdit*>())
            if (!f->isHidden())
                return f;
        return nullptr;
    }

    ListBox list;
    bool accepted = false;
};

using Rows = std::vector<long long>;

} // namespace

TEST_F(MultiListTest, CtrlTogglesShiftExtendsAndAPlainClickSelectsOne)
{
    QSignalSpy changed(&list, &ListBox::Change);
    struct Step {
        int row;
        Qt::KeyboardModifiers mods;
        Rows expected;
    };
    // Shift selects from the row last clicked without Shift, and drops the rest. Ctrl on 3 takes
    // that row out but still makes it the start, so Shift on 8 gives 3 to 8 and loses row 1. Shift
    // on 5 starts from 3 again and gives 3 to 5. Ctrl on 1 moves the start, so Shift on 0 gives 0
    // and 1.
    const Step steps[] = {
        {3, Qt::NoModifier, {3}},       {6, Qt::ControlModifier, {3, 6}}, {1, Qt::ControlModifier, {1, 3, 6}},
        {3, Qt::ControlModifier, {1, 6}}, {8, Qt::ShiftModifier, {3, 4, 5, 6, 7, 8}},
        {5, Qt::ShiftModifier, {3, 4, 5}}, {1, Qt::ControlModifier, {1, 3, 4, 5}}, {0, Qt::ShiftModifier, {0, 1}},
    };
    int changes = 0;
    for (const Step& s : steps) {
        probe::click(list, rowAt(s.row), s.mods);
        EXPECT_EQ(selected(), s.expected) << "after row " << s.row;
        // The rows come in ascending order, so this is the lowest one and not the one clicked
        // last: after Ctrl on row 6 it is still 3.
        EXPECT_EQ(list.ListIndex(), s.expected.front()) << "the first selected row";
        EXPECT_EQ(list.SelCount(), (long long)s.expected.size());
        // One signal for each click, however many rows it changes.
        EXPECT_EQ(changed.size(), ++changes);
    }
    probe::click(list, rowAt(7));
    EXPECT_EQ(selected(), Rows{7}) << "a plain click selects one row";
    // The key starts from the clicked row 7 and moves the selection to 8 instead of extending it.
    probe::key(list, Qt::Key_Down);
    EXPECT_EQ(selected(), Rows{8});

    // Taking the first selected row out moves ListIndex to the next one.
    list.SetSelected(2, true);
    list.SetSelected(2, false);
    // Rows 2 and 8 were selected, so 8 becomes the first once 2 is taken out. With 8 gone too
    // there is none, and the index is -1.
    EXPECT_EQ(list.ListIndex(), 8);
    list.SetSelected(8, false);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(selected().empty());

    // With one row allowed, Ctrl and Shift select the row alone.
    list.SetMultipleSelection(false);
    probe::click(list, rowAt(2));
    probe::click(list, rowAt(4), Qt::ControlModifier);
    probe::click(list, rowAt(6), Qt::ShiftModifier);
    EXPECT_EQ(selected(), Rows{6});
}

TEST_F(MultiListTest, ARightClickLeavesTheSelectionAndTellsWhere)
{
    QSignalSpy context(&list, &ListBox::ContextClick);
    QSignalSpy changed(&list, &ListBox::Change);
    probe::click(list, rowAt(2));
    probe::click(list, rowAt(4), Qt::ControlModifier);
    probe::click(list, rowAt(7), Qt::NoModifier, Qt::RightButton);
    // y = 190 lies in the last row, 180 to 199. The signal carries the point itself, in the list's
    // coordinates, and not a row.
    probe::click(list, QPoint(20, 190), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selected(), (Rows{2, 4}));
    // Both changes come from the two left clicks; the right clicks add none.
    EXPECT_EQ(changed.size(), 2);
    ASSERT_EQ(context.size(), 2);
    EXPECT_EQ(context[0][0].toPoint(), rowAt(7));
    EXPECT_EQ(context[1][0].toPoint(), QPoint(20, 190));

    list.setEnabled(false);
    probe::click(list, rowAt(5), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(context.size(), 2) << "a disabled list shows no menu";
}

TEST_F(MultiListTest, APressOnASelectedRowKeepsTheSelectionForADragAndTheReleaseKeepsOne)
{
    QSignalSpy dragged(&list, &ListBox::DragRow);
    probe::click(list, rowAt(2));
    probe::click(list, rowAt(5), Qt::ShiftModifier);

    // No tag: the list does not drag; the release makes the pressed row the only one.
    probe::press(list, rowAt(3));
    // Ends at y = 70 + 30 = 100, which is row 5. The release there still selects row 3, where the
    // press was.
    probe::drag(list, rowAt(3) + QPoint(0, 30));
    probe::release(list, rowAt(3) + QPoint(0, 30));
    EXPECT_EQ(dragged.size(), 0);
    EXPECT_EQ(selected(), Rows{3});

    list.SetDragTag(QStringLiteral("drag lib  prg"));
    // Row 3, kept by the last release, is where Shift starts, so rows 3 to 5 are selected before
    // the press on row 4.
    probe::click(list, rowAt(5), Qt::ShiftModifier);
    probe::press(list, rowAt(4));
    probe::drag(list, rowAt(4) + QPoint(0, 1)); // less than the drag distance
    EXPECT_EQ(dragged.size(), 0);
    probe::drag(list, rowAt(4) + QPoint(0, 30));
    ASSERT_EQ(dragged.size(), 1);
    // The row of the press: the mouse is already at y = 120, in row 6.
    EXPECT_EQ(dragged[0][0].toLongLong(), 4);
    probe::release(list, rowAt(6));
    EXPECT_EQ(selected(), (Rows{3, 4, 5})) << "a drag keeps every selected row";

    // A press on an unselected row selects it before the drag.
    probe::press(list, rowAt(8));
    // A sideways move starts a drag as well, though the mouse stays in the row.
    probe::drag(list, rowAt(8) + QPoint(30, 0));
    EXPECT_EQ(dragged.size(), 2);
    EXPECT_EQ(selected(), Rows{8});
}

TEST_F(MultiListTest, OnlyDroppedTagsItTakesReachTheRowUnderTheMouse)
{
    QSignalSpy over(&list, &ListBox::DragOverRow);
    QSignalSpy dropped(&list, &ListBox::Dropped);
    ourDrag(QStringLiteral("drag bank prg"), {3, 6});
    EXPECT_TRUE(over.isEmpty()) << "no tags taken yet";

    list.SetDropTags({QStringLiteral("drag bank prg")});
    EXPECT_TRUE(list.acceptDrops());
    // Passes over row 3 and is let go outside: one DragOverRow, no drop.
    ourDrag(QStringLiteral("drag bank prg"), {3, -1});
    // A tag that is not in the list's set raises nothing, although the drag is ours.
    ourDrag(QStringLiteral("Obj_Bank"), {3, 6});
    ourDrag(QStringLiteral("drag bank prg"), {2, 6});
    ASSERT_EQ(over.size(), 3);
    // Argument 1 is the row. The first drag gave 3, the one with the other tag nothing, and the
    // last 2 and then 6.
    EXPECT_EQ((std::vector<long long>{over[0][1].toLongLong(), over[1][1].toLongLong(), over[2][1].toLongLong()}),
              (std::vector<long long>{3, 2, 6}));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toString(), QStringLiteral("drag bank prg"));
    EXPECT_EQ(dropped[0][1].toLongLong(), 6);

    // The same text once no drag of ours runs (from another program, or
    // after ours ended) is refused.
    dragEvent(QEvent::DragMove, 3, QStringLiteral("drag bank prg"));
    // The tag is one the list takes, so it is the missing drag that makes it refuse.
    EXPECT_FALSE(accepted);
    dragEvent(QEvent::Drop, 6, QStringLiteral("drag bank prg"));
    EXPECT_EQ(over.size(), 3);
    EXPECT_EQ(dropped.size(), 1);
}

TEST_F(MultiListTest, ADoubleClickNamesItsRowAndACellIsEditedInPlace)
{
    QSignalSpy doubled(&list, &ListBox::DoubleClick);
    probe::mouse(list, QEvent::MouseButtonDblClick, rowAt(4), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(doubled.size(), 1);
    EXPECT_EQ(doubled[0][0].toLongLong(), 4);
    EXPECT_EQ(selected(), Rows{4});
    // y = 250 is below the last row, which ends at 199.
    probe::mouse(list, QEvent::MouseButtonDblClick, QPoint(50, 250), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubled.size(), 1) << "no row there";

    QSignalSpy edited(&list, &ListBox::CellEdited);
    list.EditCell(4, 0);
    QLineEdit* edit = field();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Row 4"));
    // Row 4 starts at 4 * 20 = 80; the field covers the cell exactly.
    EXPECT_EQ(edit->geometry(), QRect(0, 80, 200, 20));
    edit->setText(QStringLiteral("Warm Pad"));
    // Return stores the text in the cell, ends the edit and raises CellEdited with the row.
    probe::key(*edit, Qt::Key_Return);
    EXPECT_FALSE(list.Editing());
    EXPECT_EQ(list.CellText(4, 0), QStringLiteral("Warm Pad"));
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toLongLong(), 4);

    list.EditCell(5, 0);
    ASSERT_TRUE(list.Editing());
    field()->setText(QStringLiteral("Lost"));
    // Escape ends the edit too, but the cell keeps its old text and no signal comes. The field is
    // looked up anew, since this is another edit.
    probe::key(*field(), Qt::Key_Escape);
    EXPECT_FALSE(list.Editing());
    EXPECT_EQ(list.CellText(5, 0), QStringLiteral("Row 5"));
    EXPECT_EQ(edited.size(), 1);

    list.EditCell(6, 0);
    // The cell being edited goes away with its row, so there is no place left to store the text.
    list.DeleteAllRows();
    EXPECT_FALSE(list.Editing()) << "rows taken away end the edit unstored";
    EXPECT_EQ(edited.size(), 1);
}
