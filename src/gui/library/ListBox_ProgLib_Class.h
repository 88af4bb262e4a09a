#pragma once
// The library view's list of the records of the library's current category,
// one row per record, each drawn from the record as it is painted in the
// library list's look (the rows hold no text). Picking a row auditions the
// record on the instrument while the host's Auto Audition is on; with it off
// each row carries a send arrow that auditions its record. Several rows can be
// selected and dragged (as "drag lib  prg", from the press that picks a row
// or from a press on a selected one);
// a right click raises ContextClick without moving the selection. A double
// click on a row, outside its send arrow, opens the rename dialog on the
// selected record.

#include "controls/ProgramList.h"
#include "core/program/MH_Program.h"

#include <QRectF>
#include <functional>
#include <vector>

class ListBox_ProgLib_Class : public ProgramList {
    Q_OBJECT
public:
    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);

    // The row height the list takes when it opens.
    static constexpr long long OPENING_ROW_HEIGHT = 48;

    // The host's answers; without one: false, 0 or -1.
    std::function<bool()> isAUTO;
    std::function<long long()> getParentHeight;
    std::function<long long()> getCurProgram;

    // A category the host stores from a category box's count; not read here.
    long long Cur_MoveTo = 0;
    // While set, a selection change auditions nothing.
    bool DISREG = false;

    // Makes the category current and fills the list with one row per record;
    // an empty category hides the list.
    void fun_DisplayCat(long long category);
    // "-" for an empty category, else the count in brackets, "(12)".
    QString fun_getCatSizeString(long long category) const;
    // Files a 256-byte block into the category, makes it current and raises
    // ChangeCategory; a block of any other size changes nothing.
    void fun_Add_Program(const MH_Program::Block& block, long long category);
    // Makes the category current, raises ChangeCategory, shows the first row.
    void Select_CurCat(long long category);
    // Shows the selection again without auditioning it.
    void RefreshMe();
    // Fits the list's height to its rows within the host.
    void setHeight();

    // True when the list has rows and a row is selected.
    bool Assert() const;
    // True for a negative row, an empty list or a row past the last.
    bool notAsserted(long long row) const;
    std::vector<long long> get_Selected() const { return SelectedRows(); }

    // Auditions the record with Auto Audition on (Change_LibSelection) or off
    // (send_LibSelection); SEND always.
    void Change_LibSelection(long long row);
    void send_LibSelection(long long row);
    void SEND(long long row);
    // SEND of the selected row when Auto Audition is on.
    void Action();

    // The send arrow's place and its click zone (open at every edge) in a row
    // of the given height in a list of the given width.
    static QPointF ArrowAt(long long rowHeight, int listWidth);
    static bool InArrowZone(long long rowHeight, int listWidth, double x, double y);

    // Record operations: each is the library operation of the same name
    // (LibraryOperations, where what it does is told), given the selected
    // rows and the current category where it acts on them. Each that changes
    // the library ends in the library's notice, which the list raises as
    // ChangeCategory.
    void fun_Add_ProgramsFromBankToLIB(const QList<long long>& programs, long long bank, long long category);
    // All 128 programs of the current bank, after asking how to sort them.
    bool fun_Add_BankToLib();
    void fun_Add_FromCopyToLib(long long category);
    // Without a selected row the copy buffer keeps what it holds.
    void fun_CopyProgramsFromLib();
    void fun_DeleteSelected();
    // Empties the current category (ClearCategory).
    void fun_DeleteCurrentCat();
    void fun_MoveFromCurCatToOtherCat(long long target);
    void fun_Add_ProgramsToCat(const QList<ProgramRef>& programs, long long category);
    void fun_New_Library();
    bool Import_Data(const QByteArray& content);
    bool Load_LibraryPrg_As();
    bool Load_LibraryPrg_Import_As();
    void Drop_File_toLib(const QString& path);
    // Writes the selected records into the current bank from the program the
    // host's bank list has selected on.
    void fun_WriteProgramsFromLib();

    // The contextual menu's commands.
    enum class Command { Copy = 0, Paste = 1, Cut = 2, Delete = 3, Rename = 4, SelectAll = 6 };
    // The contextual menu for the selected rows at this place in the list:
    // copy, paste (while the copy buffer holds programs), cut, delete, rename,
    // select all. Nothing without a selection or while the list is disabled.
    void PopUp(int x, int y);
    // Runs a menu command, whatever is selected (paste also with an empty
    // copy buffer).
    void Execute_Com(Command command);
    // Opens the rename dialog on the first selected record; its OK stores the
    // typed name as the record's 16 name bytes.
    void RenameItem();
    void SelectAll();

signals:
    void OpenMe();
    // The library changed or another category became current (the library's
    // notice, whoever changed it).
    void ChangeCategory();

protected:
    void Event_Open() override;
    // The send arrows show while Auto Audition is off.
    bool ArrowShown() const override { return !autoAudition(); }
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The selected rows, in ascending order.
    QList<long long> selection() const;
    bool autoAudition() const { return isAUTO && isAUTO(); }
    void audition(long long row);

    // The selected row a left press landed on, -1 for none, and where.
    long long dragRow_ = -1;
    QPoint dragFrom_;
};
