// Drawing a whole program panel's controls, and one knob drag step from the
// pointer event to the bytes handed to the MIDI back end.

#include "app/Declaration_Module.h"
#include "app/Pref_Module.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/LoopbackMidiBackend.h"
#include "params/KelVirCont.h"
#include "params/ModuleNew.h"
#include "params/Module_GenSupport.h"
#include "params/New_Fun_Module.h"
#include "program/Declaration_Module.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void setUpDesktop()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    New_Fun_Module::Construct_MH();
    QImage film(KelVirCont::FILM_PITCH * 61, KelVirCont::FILM_FRAME, QImage::Format_ARGB32);
    film.fill(0xFF808080);
    Declaration_Module::KnobFilmImage = film;
    auto edit = std::make_shared<MH_Program>();
    edit->Data = std::make_shared<QByteArray>(MH_Program::BLOCK_SIZE, '\0');
    Declaration_Module::EVL_EDIT = edit;
}

// Every control of the panel draws its value and the panel rebuilds its picture.
void BM_DrawAllPanelControls(benchmark::State& state)
{
    setUpDesktop();
    EditACon panel;
    panel.resize(1150, 660);
    long long v = 0;
    for (auto _ : state) {
        ++v;
        for (int i = 0; i <= EditACon::LAST_CONTROL; ++i)
            Module_GenSupport::ParV[i]->setValue((v + i) % 128, false);
        panel.PaintBUFF();
    }
}
BENCHMARK(BM_DrawAllPanelControls)->Unit(benchmark::kMillisecond);

// The program's output connected to an in-memory destination.
LoopbackMidiBackend& connectOutput()
{
    auto backend = std::make_unique<LoopbackMidiBackend>();
    LoopbackMidiBackend& midi = *backend;
    MidiBackend::setInstance(std::move(backend));
    midi.addDestination(QStringLiteral("Synth"));
    using namespace MIDI_OSX_Module;
    client = std::make_unique<MidiClient>();
    client->Init(QStringLiteral("CoreMIDI"));
    outport = std::make_unique<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), outport.get());
    for (int k = 0; k < client->NumberOfDestinations(); ++k)
        if (auto d = client->GetDestination(k); d->info().name == QStringLiteral("Synth"))
            currentDest = d;
    EditX::instance().Initialize();
    return midi;
}

// One vertical knob drag step on the editor's program panel: the panel
// forwards the move, the knob sends its new value, the outgoing change shows
// it on the panel, writes the edit buffer and hands the NRPN to the back end.
void BM_KnobDragStep(benchmark::State& state)
{
    setUpDesktop();
    LoopbackMidiBackend& midi = connectOutput();
    Pref_Module::Pref_Control[1] = 1;
    EditX& editor = EditX::instance();
    editor.EA->SetInitial();
    editor.show();
    EditACon& panel = *editor.EA;
    panel.grab(); // the panel's picture exists, as on screen
    panel.Par_SetValue(21, 64, false, false);
    const QPoint pressAt(115, 229);
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, pressAt, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    int step = 0;
    for (auto _ : state) {
        // Up and down within the range, so that every step changes the value.
        step = (step + 1) % 40;
        const QPoint at(115, 229 - (step < 20 ? step : 40 - step));
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        if (midi.sent().size() > 4000) {
            state.PauseTiming();
            midi.clearSent();
            state.ResumeTiming();
        }
    }
    if (midi.sent().isEmpty())
        state.SkipWithError("no NRPN reached the back end");
}
BENCHMARK(BM_KnobDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
