#pragma once
// The sequence template window, "Sequencer Templates": a list of named
// four-track step sequences (Seq_Module::SEQ_COL). "Add" takes the edit
// buffer's sequence, "Load From..." the 128 programs of a bank, a template
// file or nothing, "Save" writes a template file, and "->" on a row hands the
// template's 64 steps to the editor's sequencer, each one sent. Its close
// button hides it; the templates stay for the run.

#include "sequencer/SeqListBox.h"

#include <QByteArray>
#include <QWidget>
#include <functional>

class SequenceTemplatesView;

class QPushButton;

// The template list: the number, the name and "->" in three columns, cyan on
// 0x282828 with dotted lines, black on the selected row. A click reaches
// onCellClick with its row (-1 below the rows) and column before the list
// selects the row.
class SeqlibList : public SeqListBox {
    Q_OBJECT
public:
    explicit SeqlibList(QWidget* parent = nullptr);
    std::function<void(long long row, long long column)> onCellClick;
    // The column under x, -1 for none.
    long long ColumnAt(long long x) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class SeqlibWin : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference (its open step lists bank U1).
    static SeqlibWin& instance();
    static bool exists();
    // The template list's view on this window; GuiViews::InstallAll installs it.
    static SequenceTemplatesView& View();

    static constexpr int LIST_TOP = 27;
    static constexpr int HEADER_HEIGHT = 16;

    QPushButton* BevelButton2 = nullptr; // "Add"
    QPushButton* BevelB = nullptr;       // "Load From..."
    QPushButton* BevelButton1 = nullptr; // "Save"
    QWidget* LBHeader = nullptr;         // "No.", "4 x Sequence", "Send"
    SeqlibList* LBGrid = nullptr;

    // Replaces every template by those of a sequence template file's content.
    void Load_Sequence_Templates(const QByteArray& text);
    // Appends a template: the name made exactly 16 bytes, then 66 bytes of data.
    void AddSeqTemp(const QByteArray& name, const QByteArray& data);
    // The rows of "Load From...": 0-2 banks U1-U3, 3 a file, 4 clear.
    void Load_From(long long source);

    void Event_Open();
    void BevelB_Action();
    void BevelButton2_Action();
    void BevelButton1_Action();
    void LBGrid_CellClick(long long row, long long column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~SeqlibWin() override;

private:
    SeqlibWin();
};
