#include "editor/FlashSQ.h"

#include "core/params/ModuleNew.h"
#include "sequencer/SeqAE.h"

namespace {

// Each track's row of the sequencer panel: the window shows the panel from
// x 7 and from one pixel above the track view.
struct TrackView {
    const char* title;
    int panelLeft, panelTop, width, height;
};
constexpr TrackView kTracks[4] = {
    {"SEQUENCER 1", -7, -1, 802, 165},
    {"SEQUENCER 2", -7, -166, 612, 165},
    {"SEQUENCER 3", -7, -331, 612, 165},
    {"SEQUENCER 4", -7, -496, 612, 165},
};

} // namespace

FlashSQ::FlashSQ() : SingleZoomWindow(ModuleNew::Win_FlashSQ)
{
    SQ = new SeqAE(this);
    SQ->move(0, 0);
}

void FlashSQ::ShowMe(long long track)
{
    if (track < 1 || track > 4)
        return;
    const TrackView& t = kTracks[track - 1];
    showPart(QString::fromLatin1(t.title), *SQ, QPoint(t.panelLeft, t.panelTop), QSize(t.width, t.height));
}
