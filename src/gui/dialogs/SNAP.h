#pragma once
// The snapshot list window: one row per snapshot of QSnapShots, numbered from
// 1, with its name, its category and a send arrow. A click on the category
// picks another one, a click on the arrow sends the snapshot to the
// instrument's edit buffer; a double click renames it in place. Its buttons
// and menus send, open in the editor, copy, paste, rename, save, load and
// clear. Closing only hides it; once opened it keeps listing new snapshots.

#include "controls/ProgramList.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The snapshot rows, a program list of the snapshots in the snapshot look:
// numbers, names and categories in their own colours on alternating dark
// rows, a send arrow in the last column.
class SnapGrid : public ProgramList {
    Q_OBJECT
public:
    explicit SnapGrid(QWidget* parent = nullptr);

    // A left press on a cell, before the selection follows it.
    std::function<bool(long long row, long long column)> cellClicked;

protected:
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;
};

class SNAP : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SNAP& instance();
    static bool exists();
    // What the snapshot list reaches of the windows above it, set in
    // GuiViews::InstallAll.
    struct Installed {
        // Brings the editor window to the front, active, after a snapshot
        // was sent to be edited.
        std::function<void()> ShowEditor;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("ShowEditor", ShowEditor);
        }
    };
    static Installed& Hooks();

    static constexpr int LIST_LEFT = 8;
    static constexpr int LIST_TOP = 27;
    static constexpr int HEADING_HEIGHT = 20;

    QPushButton* PushFile = nullptr;
    QLabel* Stat = nullptr;
    QPushButton* PushEdit = nullptr;
    QPushButton* PushSend = nullptr;
    QWidget* Heading = nullptr;
    SnapGrid* SnGrid = nullptr;
    QTimer* TimerStat = nullptr;

    // Once the list has opened it shows each snapshot added at once.
    void Added(long long index);

    // The current snapshot; -1 when there is none.
    long long CurSnap = -1;
    // The row whose name was last edited in place.
    long long lastrow = -1;

    // Row i shows snapshot i: "No.", "Program", "Category".
    void SnapList(long long i);
    // Lists every snapshot, with none current, and follows the store from
    // then on; the window's first opening does this.
    void OpenList();

    // A press on a cell of a row: makes its snapshot current, then by column
    // picks a category, or sends it; every such click silences the notes.
    // True when the list should not select the row.
    bool SnGrid_CellClick(long long row, long long column);
    // A right click: makes the row's snapshot current and pops up the menu.
    void SnGrid_ContextClick(const QPoint& position);

    // The name typed in place, as the snapshot's 16 name bytes.
    void RenameOne(long long row, const QString& name);
    void SendOne();
    void PushEdit_Action();
    void PushFile_Action();
    // Copies the selected snapshots when the current one is among them, else
    // the current one alone, into the library's copy buffer.
    void mnuCopy();
    void mnuPaste();
    void mnuRename();
    void ClearList();
    void ResizeMe();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~SNAP() override;

private:
    SNAP();
    bool opened_ = false;
    bool listOpen_ = false;
};
