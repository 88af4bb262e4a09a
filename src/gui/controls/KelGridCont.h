#pragma once
// The program grid: a list of sound programs drawn as rows of text cells, with
// a drawn vertical scroll bar of its own along the right edge. The grid keeps
// no texts: each time it draws a row it asks its host for every cell through
// GetCaption. For the host it keeps the bank and program shown in each row
// (BN, PR, one entry per row, as many as the host lists). One row can be
// selected (Row, -1 for none).
//
// Two layouts: style 1, one line of two columns (program label and name), and
// style 0, three lines of six fields with a category field, a contextual menu
// and an exchange of programs between grids by dragging.
//
// Geometry: the rows take the left Width - 20 pixels, the scroll bar the right
// 16 (an arrow of 16 at each end, a thumb of 42 on the track between them);
// the 4 pixels between are never painted.

#include <QImage>
#include <array>
#include <functional>
#include <vector>

#include "controls/ControlSupport.h"
#include "controls/DrawnControl.h"

class KelGridCont : public DrawnControl {
    Q_OBJECT
public:
    explicit KelGridCont(QWidget* parent = nullptr);

    static constexpr int COLUMNS = 6;
    static constexpr int THUMB = 42;
    static constexpr int ARROW = 16;

    long long Rows = 0;
    long long RowHeight = 0;
    long long Row = -1;
    long long Style = 1;
    long long Cols = 0;
    std::array<long long, COLUMNS> ColWidth{};
    std::array<long long, COLUMNS> TextSizes{};
    std::array<long long, COLUMNS> TextLefts{};
    std::array<long long, COLUMNS> TextTops{};
    std::array<QRgb, COLUMNS> Color_Fore{};
    std::array<QRgb, COLUMNS> Color_ForeSel{};
    QRgb Color_Back = 0xFF000000;
    QRgb Color_BackSel = 0xFF000000;
    QRgb Color_Grid = 0xFF000000;
    long long TopIndex = 0;
    long long Value = 0;
    long long Max = 100;
    long long LargeChange = 10;
    bool scrollVisible = false;
    std::vector<long long> BN;
    std::vector<long long> PR;
    QImage LIST;
    QImage SLD;
    QImage P;
    bool drag_On = false;
    bool drag_OBJ = false;
    long long msX = 0;
    // The grid's index in its control set, passed as the bank of an exchange
    // source. A grid outside a control set has -1, which leaves a source unset,
    // so such a grid never arms an exchange.
    long long Index = -1;

    // Events with a result. Unset: GetCaption gives an empty text, OpenMe false.
    std::function<QString(long long row, long long column)> GetCaption;
    std::function<bool()> OpenMe;

    // Layout and painting.
    void Set_Style(long long style);
    QImage f_DrawRow(long long row);
    void Make_LIst();
    void SetMax();
    long long CalculateTop() const;
    void Action();

    // Scrolling and selection.
    long long get_Row(long long x, long long y) const;
    long long find_column(long long x) const;
    void ListIndex(long long row);
    void ResetTopIndex();
    bool Scroll_MouseDown(long long y);

    // The exchange drag.
    void Bank_Drag_start(long long x, long long y, long long bank, long long row);
    void Bank_Drag_End();

    // The text of the exchange drag.
    static QString dragText() { return QStringLiteral("Obj_Bank"); }

signals:
    void ValueChanged(long long row);
    void Pop(long long row, long long column, long long x, long long y);
    void Pop_Menu(long long row, long long column, long long x, long long y);
    void mouse_DoubleClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Double clicks are told by the application's own test, so the window
    // system's second press comes here as an ordinary press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Event_Open() override;
    bool Event_MouseDown(long long x, long long y, bool contextual, bool modifier);
    void Event_MouseDrag(long long x, long long y);
    void Event_MouseUp(long long x, long long y);
    bool Event_MouseWheel(long long deltaY);
    bool Event_KeyDown(int code);
    bool Event_DragOver(long long x, long long y, const QString& text);
    void Event_DropObject(const QString& text);
    void RePaint(QPainter& g);
    void Make_Scroll();
    void SetPosition(long long position);
    void Increase(long long step);
    void setTopIndex(long long top);
    void Increment(long long step);
    // Rows that fit whole in the height; a grid whose rows take no height
    // shows none of them, and all its rows count as fitting.
    long long visibleRows() const;
    // The thumb's step per scroll position, in single precision; 0 while the
    // range is empty.
    float thumbStep() const;

    bool pressTaken_ = false;
    ControlSupport::WheelNotches wheel_;
};
