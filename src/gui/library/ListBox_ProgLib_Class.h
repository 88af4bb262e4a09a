#pragma once
// The library view's list of the records of the library's current category,
// one row per record, each drawn from the record as it is painted (the rows
// hold no text). Picking a row auditions the record on the instrument while
// the host's Auto Audition is on; with it off each row carries a send arrow
// that auditions its record. Several rows can be selected and dragged (as
// "drag lib  prg"); a right click raises ContextClick without moving the
// selection.

#include "controls/ListBox.h"
#include "core/program/MH_Program.h"

#include <QRectF>
#include <functional>
#include <vector>

class ListBox_ProgLib_Class : public ListBox {
    Q_OBJECT
public:
    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);

    // The tag of a drag of library rows.
    static QString DragText() { return QStringLiteral("drag lib  prg"); }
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

signals:
    void OpenMe();
    // The library changed or another category became current.
    void ChangeCategory();

protected:
    void Event_Open() override;
    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;
    bool Event_CellClick(long long row, long long column, long long x, long long y) override;

private:
    bool autoAudition() const { return isAUTO && isAUTO(); }
    void drawRow(Cell& g, long long row, bool selected);
    void audition(long long row);
};
