#pragma once
// The editor's sequencer panel with the parameter table built and known
// pictures (the step artwork left out, so that steps draw in their plain
// fall-back colours), the sequencer's step maxima loaded and the simulated
// instrument listening.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "core/app/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/sequencer/Seq_Module.h"
#include "editor/FlashSQ.h"

namespace fixture {

// The plain colours a step draws in without its artwork.
constexpr QRgb STEP_BACK = 0xFF1E2024;
constexpr QRgb STEP_BAR = 0xFFE07A20;
constexpr QRgb STEP_BUTTON = 0xFF3A3D42;
constexpr QRgb STEP_LED = 0xFF26282C;

inline QRgb brighter(QRgb c, int by)
{
    return qRgba(std::min(255, qRed(c) + by), std::min(255, qGreen(c) + by), std::min(255, qBlue(c) + by), qAlpha(c));
}

} // namespace fixture

class PanelTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        Declarations::LoadLabels();
        Declaration_Module::GrMode = 0;
        Declaration_Module::SeqFun_Win = 0;
        // The editor keeps its sequencer panel small outside the window until
        // the panel switch shows it; here it stands at its full size.
        panel().resize(1150, 670);
    }

    static SeqAE& panel() { return *EditX::instance().SQ; }
    static SeqAE& zoom() { return *FlashSQ::instance().SQ; }
    static SeqClass& track(long long t) { return *panel().track(t); }

    // The panel's point over step s of track t, y below the track's top.
    static QPoint at(long long t, long long s, long long y)
    {
        const SeqClass& tr = track(t);
        return QPoint(int(tr.Left + (28 * s + 14) * double(tr.ScaleWN)), int(tr.Top + y));
    }
};
