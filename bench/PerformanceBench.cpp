// Playing while editing: a typed key to its note-on at the MIDI back end, one
// drag step on the X-Y pad window to its NRPNs there and the repaint that
// follows, and the virtual piano's keyboard redrawn for one key and whole.

#include "BenchOutput.h"
#include "EditorStart.h"
#include "PaintCount.h"
#include "support/NrpnPackets.h"

#include "controls/KelLabel.h"
#include "controls/LedCheckClass.h"
#include "core/app/Declaration_Module.h"
#include "core/base/Model.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/performance/PadDrive.h"
#include "core/performance/PadPresetClass.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "performance/GrandPiano_Class.h"
#include "performance/MousePad.h"
#include "performance/PadControl.h"
#include "performance/VPiano.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// A typed z: its note-on reaches the back end within the key event; the
// release poll's note-off follows outside the measured time.
void BM_TypedKeyToNoteOnBytes(benchmark::State& state)
{
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    waitForOutputIdle();
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 36;
    midi.clearSent();
    for (auto _ : state) {
        Key_Play_Module::PlayNoteON(QStringLiteral("z"));
        if (midi.sent().isEmpty()) {
            state.SkipWithError("no note-on reached the back end");
            break;
        }
        state.PauseTiming();
        Key_Play_Module::PlayNoteOff(6);
        midi.clearSent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypedKeyToNoteOnBytes)->Unit(benchmark::kMicrosecond);

// What a drag on the X-Y pad window does, as the musician makes it: the
// pointer moves over the pad with the button held, the pad takes the step
// (the first factory preset, every slot assigned, every step changing both
// axes), the four parameters go out as NRPNs to the back end, and the event
// loop repaints what changed: the pad's cross-hair, the four controls on the
// editor's program panel and the status line. The editor and the pad window
// are put back as the program starts them first, so that the step costs the
// same whatever ran before; at the end the step's NRPNs, the edit buffer, the
// panel's controls and the cross-hair must show the last position.
[[gnu::noinline]] void padDragTo(QWidget& pad, long long at)
{
    const QPointF to{double(at), double(at)};
    QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pad, &move);
    QCoreApplication::processEvents();
}

// The slot's parameter and the value the pad gives it at the coordinate.
struct SlotValue {
    long long parameter;
    long long value;
};

SlotValue slotAt(long long parameter, long long coordinate)
{
    const KelVirCont& c = *Module_GenSupport::ParV[size_t(parameter)];
    return {parameter, std::clamp(PadDrive::SlotValue(coordinate, c.Max), std::min(c.Min, c.Max), c.Max)};
}

// What the step to (at, at) must have left, or why it did not.
const char* padStepFault(LoopbackMidiBackend& midi, const PadControl& pad, long long at)
{
    const PadPresetClass& presets = *pad.PadPC;
    const SlotValue assigned[4] = {slotAt(presets.Par_Pad_XA(), at), slotAt(presets.Par_Pad_XB(), at),
                                slotAt(presets.Par_Pad_YA(), PadDrive::SIZE - at),
                                slotAt(presets.Par_Pad_YB(), PadDrive::SIZE - at)};
    QList<QByteArray> expected;
    for (const SlotValue& s : assigned) {
        const KelVirCont& c = *Module_GenSupport::ParV[size_t(s.parameter)];
        expected << fixture::nrpnPackets(c.NRPN, s.value);
        if (c.xValue != s.value)
            return "a control of the editor's panel does not show the pad's value";
        if (Declaration_Module::EVL_EDIT->byteAt(int(s.parameter)) != s.value)
            return "the edit buffer does not hold the pad's value";
    }
    QList<QByteArray> sent;
    for (const auto& packet : midi.sent())
        sent << packet.bytes;
    if (sent.size() < expected.size() || sent.mid(sent.size() - expected.size()) != expected)
        return "the step's NRPNs did not reach the back end";
    if (pad.Drive->Pad_X != at || pad.Drive->Pad_Y != at)
        return "the cross-hair does not stand at the pointer";
    return nullptr;
}

void BM_PadDragStep(benchmark::State& state)
{
    if (!startEditor(state))
        return;
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    restoreEditor();
    Key_Piano_Module::MIDI_CH = 0;
    MousePad& window = MousePad::instance();
    PadControl& pad = *window.PadC;
    pad.ResetB->Value = false;
    pad.Drive->SetTimedReset(false);
    pad.Set_Preset(0);
    window.show();
    window.raise();
    EditX& editor = EditX::instance();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&editor)) {
        state.SkipWithError("the pad window or the editor is not on the screen");
        return;
    }
    QCoreApplication::processEvents();
    editor.Timer1->stop();
    waitForOutputIdle();
    QWidget& area = *pad.P_A_D;
    const QPointF start(85, 85);
    QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &press);
    // The two positions the steps alternate between met once, then the
    // middle, wherever an earlier run left the pad, so that the first timed
    // step changes both axes too.
    for (long long at : {150, 20, 85}) {
        const QPointF to{double(at), double(at)};
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &move);
        QCoreApplication::processEvents();
    }
    PaintCount padPaints(area);
    PaintCount panelPaints(*editor.EA);
    PaintCount statusPaints(*editor.StatLab);
    bool high = false;
    long long at = 0;
    for (auto _ : state) {
        // The packets are let go before a step, so that the last step's stay.
        if (midi.sent().size() > 4000) {
            state.PauseTiming();
            midi.clearSent();
            state.ResumeTiming();
        }
        high = !high;
        at = high ? 150 : 20;
        padDragTo(area, at);
    }
    const char* fault = padStepFault(midi, pad, at);
    QMouseEvent release(QEvent::MouseButtonRelease, start, start, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &release);
    if (fault)
        state.SkipWithError(fault);
    else if (padPaints.paints < state.iterations() || panelPaints.paints < state.iterations()
             || statusPaints.paints < state.iterations())
        state.SkipWithError("the pad, the panel or the status line was not repainted at every step");
}
BENCHMARK(BM_PadDragStep)->Unit(benchmark::kMicrosecond);

// The piano window's keyboard repainted for one received note, then whole.
void BM_PianoKeyRedrawn(benchmark::State& state)
{
    VPiano& piano = VPiano::instance();
    piano.show();
    QCoreApplication::processEvents();
    GrandPiano_Class& keys = *piano.GrandP;
    long long key = 0;
    for (auto _ : state) {
        key = (key + 1) % 60;
        keys.PaintKeyDN(key, false);
        keys.repaint(QRect(int(GrandPiano_Class::KeyLeft(key)), 0, 18, keys.height()));
        keys.PaintKeyUP(key, false);
    }
}
BENCHMARK(BM_PianoKeyRedrawn)->Unit(benchmark::kMicrosecond);

void BM_PianoKeyboardRedrawnWhole(benchmark::State& state)
{
    VPiano& piano = VPiano::instance();
    piano.show();
    QCoreApplication::processEvents();
    GrandPiano_Class& keys = *piano.GrandP;
    for (auto _ : state)
        keys.repaint();
}
BENCHMARK(BM_PianoKeyboardRedrawnWhole)->Unit(benchmark::kMicrosecond);

} // namespace
