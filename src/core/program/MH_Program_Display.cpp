// Showing a program in the sound editor: every parameter control, the three
// envelope graphs, the sequencer panel's controls, steps and key modes, and
// the head labels. The two layouts run one procedure over their own byte
// indices.

#include "program/MH_Program.h"

#include "controls/EnvClass.h"
#include "controls/KelLabel.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/FlashEA.h"
#include "midi/Declarations.h"
#include "midi/Program_Module.h"
#include "params/ModuleNew.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqClass.h"

#include <array>

namespace {

// Where a layout keeps what the editor shows outside the control loop.
struct DisplayLayout {
    int lastControl;                          // the program panel shows bytes 0 to this one
    std::array<std::array<int, 4>, 3> envs;   // attack, decay, sustain, release per graph
    int tempo, clockDivide, trigger, sequencer;
    int firstDestination;                     // destination of track 1; tracks 2-4 follow
    bool redrawAfterControls;                 // the editor is invalidated right after the controls
};

constexpr DisplayLayout kDesktop{108, {{{28, 29, 30, 31}, {36, 37, 38, 39}, {65, 66, 67, 68}}},
                                 95, 96, 99, 100, 101, false};
constexpr DisplayLayout kKeyboard{110, {{{28, 29, 30, 31}, {36, 37, 38, 39}, {66, 67, 68, 69}}},
                                  101, 102, 105, 106, 107, true};

// The bank letter, ":" and the program number from 001.
QString numberLabel(long long bank, long long program)
{
    return QString(QChar(char16_t(65 + bank))) + QLatin1Char(':')
         + QStringLiteral("%1").arg(program + 1, 3, 10, QLatin1Char('0'));
}

void setHead(EditACon& panel, const QString& name, const QString& category, const QString& number)
{
    panel.CurSndT->setCaption(name);
    panel.CurSndC->setCaption(category);
    panel.CurSndN->setCaption(number);
}

void show(const MH_Program& p, const DisplayLayout& layout, bool flag)
{
    Declarations::GonotGuard quiet; // nothing shown here goes back to the instrument

    EditX& editor = EditX::instance();
    EditACon& panel = *editor.EA;
    SeqAE& seq = *editor.SQ;

    const QString name = QString::fromLatin1(p.Name());
    const QString category = p.Category();
    const QString number = numberLabel(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    setHead(panel, name, category, number);
    if (ModuleNew::Win_FlashEA == 1)
        setHead(*FlashEA::instance().EA, name, category, number);

    // Off screen only: the window is invalidated once below.
    for (int i = 0; i <= layout.lastControl; ++i)
        panel.Par_SetValue(i, p.byteAt(i), false, false);
    if (layout.redrawAfterControls)
        editor.reDraw(false);

    EnvClass* graphs[3] = {panel.Env0, panel.Env1, panel.Env2};
    for (int g = 0; g < 3; ++g) {
        const auto& b = layout.envs[g];
        EnvClass& env = *graphs[g];
        env.SetValueX(1, p.byteAt(b[0]));
        env.SetValueX(2, p.byteAt(b[1]));
        env.SetValueY(2, p.byteAt(b[2]));
        env.SetValueX(4, p.byteAt(b[3]));
        env.PaintMeP();
        env.reDraw(false);
    }

    seq.Par_SetValue(SeqAE::TEMPO, p.byteAt(layout.tempo), false, true);
    seq.Par_SetValue(SeqAE::CLOCK_DIVIDE, p.byteAt(layout.clockDivide), false, true);
    seq.Par_SetValue(SeqAE::TRIGGER, p.byteAt(layout.trigger), false, true);
    seq.Par_SetValue(SeqAE::SEQUENCER, p.byteAt(layout.sequencer), false, true);

    // Every key mode is set before the first step, so that each step is
    // captioned in its track's mode. Destinations 1-3 are oscillator pitches.
    for (int t = 0; t < 4; ++t) {
        const int d = p.byteAt(layout.firstDestination + t);
        seq.track(t)->KeyMode = d >= 1 && d <= 3;
        seq.Par_SetValue(t, d, false, true);
    }

    for (int j = 0; j < 64; ++j)
        seq.Seq_SetValue(j, p.byteAt(MH_Program::SEQUENCE_OFFSET + j), flag, false);

    if (!layout.redrawAfterControls)
        editor.reDraw(false);
    seq.reDraw(false);
}

} // namespace

void MH_Program::Display(bool)
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        Display_SoundDK(false);
        break;
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        Display_SoundKB(false);
        break;
    default:
        break;
    }
}

void MH_Program::Display_SoundDK(bool flag)
{
    show(*this, kDesktop, flag);
}

void MH_Program::Display_SoundKB(bool flag)
{
    show(*this, kKeyboard, flag);
}
