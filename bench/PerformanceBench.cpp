// Playing while editing: a typed key to its note-on at the MIDI back end, one
// X-Y pad drag step to its NRPNs there, and the virtual piano's keyboard
// redrawn for one key and whole.

#include "BenchOutput.h"

#include "core/app/Declaration_Module.h"
#include "core/base/Model.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/performance/PadDrive.h"
#include "core/performance/PadPresetClass.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "performance/GrandPiano_Class.h"
#include "performance/VPiano.h"

#include <QApplication>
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

// One drag step of the first factory preset, every slot assigned and every
// step changing both axes, to its NRPN bytes at the back end.
void BM_PadDragStepToNrpnBytes(benchmark::State& state)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    auto edit = std::make_shared<MH_Program>();
    edit->INITIALIZE();
    Declaration_Module::EVL_EDIT = edit;
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    waitForOutputIdle();
    PadPresetClass presets;
    PadDrive drive(presets);
    drive.Press();
    bool high = false;
    for (auto _ : state) {
        high = !high;
        const long long at = high ? 150 : 20;
        const qsizetype before = midi.sent().size();
        drive.Drag(at, at);
        waitForOutputIdle();
        if (midi.sent().size() == before) {
            state.SkipWithError("the step sent nothing");
            break;
        }
        if (midi.sent().size() > 4000) {
            state.PauseTiming();
            midi.clearSent();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PadDragStepToNrpnBytes)->Unit(benchmark::kMicrosecond);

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
