/*
 * Gives the generator panes a common look and program grids that store only places, their text
 * being fetched through ParentGrid whenever it is asked for.
 */
#include "generators/PaneSupport.h"

#include "controls/KelGridCont.h"
#include "generators/ParentGrid.h"

#include <QPainter>

namespace PaneSupport {

KelGridCont* NewParentGrid(QWidget* parent, const QRect& place)
{
    auto* grid = new KelGridCont(parent);
    grid->setGeometry(place);
    grid->Set_Style(1);
    // PlaceAt refuses -1, so a pane finds no program until a row is chosen.
    grid->Row = -1;
    // Styled here, once: opening must not reset the rows a source filled.
    grid->OpenMe = [] { return true; };
    // Stored in the grid itself, so the captured pointer lives as long as the handler.
    grid->GetCaption = [grid](long long row, long long column) { return ParentGrid::Caption(*grid, row, column); };
    return grid;
}

void HideMe(QWidget& pane)
{
    pane.setVisible(false);
    pane.resize(100, 100);
    pane.move(-200, pane.y());
}

void PaintBackground(QPainter& g, const QWidget& pane)
{
    g.fillRect(0, 0, pane.width(), pane.height(), QColor(0x313131));
    LabelStyle(g);
}

void LabelStyle(QPainter& g)
{
    g.setPen(QColor(0xF7F7F7));
    QFont font(QStringLiteral("Helvetical"));
    font.setPixelSize(11);
    g.setFont(font);
}

} // namespace PaneSupport
