// The generator panes and the snapshot window as a musician meets them: a
// generate button pressed until the 128 offspring rows are painted, one step
// of a morph drag (the step's dump handed to the output and the morph screen
// drawn again), a whole 2-second drag of the morph slider through the event
// loop with the editor on show, and the snapshot window listing 1,000
// snapshots and painting.

#include "BenchOutput.h"

#include "controls/KelGridCont.h"
#include "core/base/Model.h"
#include "controls/LscrollClass.h"
#include "controls/MorphScreenClass.h"
#include "core/dialogs/QSnapShots.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZZZZZ.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "core/program/ZZZZZ_Programs.h"
#include "dialogs/SNAP.h"
#include "editor/EditX.h"
#include "generators/MorpherCont.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void banks()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    // The system-exclusive header, as start-up builds it for the model.
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p) {
            QByteArray block(256, '\0');
            for (int k = 0; k < 256; ++k)
                block[k] = char((k * 7 + p * 3 + b) % 100);
            block.replace(184, 16, QStringLiteral("Prog %1-%2").arg(b).arg(p).toLatin1().leftJustified(16, ' '));
            auto program = std::make_shared<MH_Program>();
            program->SetData(block);
            Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)] = program;
        }
}

void BM_GenerateButtonTo128RowsPainted(benchmark::State& state)
{
    banks();
    connectLoopbackOutput();
    SndGen& window = SndGen::instance();
    window.ShowGen(false);
    SndMutCont& pane = *window.SndMut;
    pane.AutoA->setChecked(false);
    pane.PrGM->Row = 3;
    pane.PrGD->Row = 90;
    QImage image(pane.Kids->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        pane.Generate(0);
        pane.Kids->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (pane.Kids->RowCount() != 128)
        state.SkipWithError("the offspring were not listed");
}
BENCHMARK(BM_GenerateButtonTo128RowsPainted)->Unit(benchmark::kMillisecond);

void BM_MorphDragStep(benchmark::State& state)
{
    banks();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    SndGen& window = SndGen::instance();
    window.ShowGen(true);
    MorpherCont& pane = *window.MorpherC;
    QImage image(pane.Morph_Screen->size(), QImage::Format_ARGB32_Premultiplied);
    // From 0 %, wherever an earlier run left the slider: every step moves it.
    pane.SCR->SetPosition(0, true);
    waitForOutputIdle();
    midi.clearSent();
    long long position = 0;
    long long lost = 0;
    for (auto _ : state) {
        position = (position + 1) % 101;
        pane.SCR->SetPosition(position, true);
        pane.Morph_Screen->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        waitForOutputIdle();
        // The step's program reached the instrument as its edit buffer.
        if (!midi.sentBytes().endsWith(ZZZZZ::Format_MH_Program_Edit(*Module_GenSupport::Morphers[position])))
            ++lost;
        midi.clearSent();
        state.ResumeTiming();
    }
    if (lost > 0)
        state.SkipWithError("a step's program did not reach the instrument");
}
BENCHMARK(BM_MorphDragStep)->Unit(benchmark::kMicrosecond);

void sendMouse(QWidget& w, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPoint at(x, 8);
    QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// The slider dragged from 0 % to 100 % over two seconds, one pointer move
// every 10 ms, while the event loop runs the output's gaps and the repaints
// of the pane and the editor. worst_wait_ms: the longest a move waited past
// its time for the loop; last_step_ms: from the release to the final step's
// dump reaching the instrument.
void BM_MorphDragOfTwoSeconds(benchmark::State& state)
{
    banks();
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    SndGen& window = SndGen::instance();
    window.ShowGen(true);
    EditX& editor = EditX::instance();
    editor.show();
    MorpherCont& pane = *window.MorpherC;
    LscrollClass& slider = *pane.SCR;
    QElapsedTimer clock;
    // Packets reach the instrument in pieces: the last one ends the last dump.
    qint64 lastPacketAt = -1;
    midi.setListener(QStringLiteral("Synth"), [&](const QByteArray&) { lastPacketAt = clock.nsecsElapsed(); });
    constexpr int MOVES = 200;
    constexpr qint64 PERIOD_NS = 10'000'000;
    // The thumb's left end at 0 %, and the travel of the track (see LscrollClass).
    const int start = 37;
    const double travel = double(slider.width() - 74);
    double worstWait = 0;
    double worstLast = 0;
    for (auto _ : state) {
        slider.SetPosition(0, true);
        waitForOutputIdle();
        midi.clearSent();
        clock.start();
        sendMouse(slider, QEvent::MouseButtonPress, start + 1, Qt::LeftButton);
        for (int i = 1; i <= MOVES; ++i) {
            const qint64 due = i * PERIOD_NS;
            while (clock.nsecsElapsed() < due)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            worstWait = std::max(worstWait, double(clock.nsecsElapsed() - due) / 1e6);
            sendMouse(slider, QEvent::MouseMove, start + 1 + int(travel * i / MOVES), Qt::LeftButton);
        }
        sendMouse(slider, QEvent::MouseButtonRelease, start + 1 + int(travel), Qt::NoButton);
        const qint64 released = clock.nsecsElapsed();
        waitForOutputIdle();
        worstLast = std::max(worstLast, double(lastPacketAt - released) / 1e6);
        if (slider.Value != 100
            || !midi.sentBytes().endsWith(ZZZZZ::Format_MH_Program_Edit(*Module_GenSupport::Morphers[100])))
            state.SkipWithError("the last step did not reach the instrument");
    }
    state.counters["worst_wait_ms"] = worstWait;
    state.counters["last_step_ms"] = worstLast;
    midi.setListener(QStringLiteral("Synth"), {});
    editor.hide();
}
BENCHMARK(BM_MorphDragOfTwoSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SnapshotWindowOpensOn1000(benchmark::State& state)
{
    banks();
    QSnapShots::Clear();
    for (int n = 0; n < 1000; ++n)
        QSnapShots::AddSnapShot(*Declaration_Module::ZUV_PROG[size_t(n % 3)][size_t(n % 128)]);
    SNAP& window = SNAP::instance();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.OpenList();
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (window.SnGrid->RowCount() != 1000)
        state.SkipWithError("the snapshots were not listed");
    QSnapShots::Clear();
}
BENCHMARK(BM_SnapshotWindowOpensOn1000)->Unit(benchmark::kMillisecond);

} // namespace
