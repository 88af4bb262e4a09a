#pragma once
// What the two generator panes share: their dark surface and label font, the
// parent grids, how a pane is put away, and the flag a pane holds while it
// sends a program.

#include <QRect>

class KelGridCont;
class QPainter;
class QWidget;

namespace PaneSupport {

// Sets a flag for its lifetime and clears it on every exit, exceptions
// included, so a failed send never leaves the pane ignoring its lists.
class Flag {
public:
    explicit Flag(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    ~Flag() { flag_ = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
};

// A program grid of one line per program (place and name), no row selected.
KelGridCont* NewParentGrid(QWidget* parent, const QRect& place);
// Invisible, 100 x 100, at left -200; its top and contents stay.
void HideMe(QWidget& pane);
// Fills the pane with its dark grey and leaves the label colour and font set.
void PaintBackground(QPainter& g, const QWidget& pane);
// The labels' colour and font.
void LabelStyle(QPainter& g);

} // namespace PaneSupport
