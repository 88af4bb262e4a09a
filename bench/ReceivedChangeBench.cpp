// Parameter changes received from the instrument, from the packets at the
// synthesizer input to the controls redrawn on screen: the packets are
// delivered through the in-memory MIDI back end to the input filter, the
// dispatch applies the queue (its 10 ms timer's action is run at once instead
// of waiting the 10 ms after the last message), and the editor window repaints
// what changed.

#include "core/app/Declaration_Module.h"
#include "core/midi/ColClass.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MapModule.h"
#include "core/setup/ParameterDispatch.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "platform/LoopbackMidiBackend.h"
#include "sequencer/SeqAE.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const QString kInstrument = QStringLiteral("Zuvov Out");

// A Desktop editor, shown, whose synthesizer input listens to the instrument.
LoopbackMidiBackend& setUp()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    New_Fun_Module::Construct_MH();
    MapModule::ZuvPamDK();
    QImage film(KelVirCont::FILM_PITCH * 61, KelVirCont::FILM_FRAME, QImage::Format_ARGB32);
    film.fill(0xFF808080);
    Declaration_Module::KnobFilmImage = film;
    auto edit = std::make_shared<MH_Program>();
    edit->Data = std::make_shared<QByteArray>(MH_Program::BLOCK_SIZE, '\0');
    Declaration_Module::EVL_EDIT = edit;
    MIDI_Module::PRMC = std::make_unique<ColClass>();

    auto backend = std::make_unique<LoopbackMidiBackend>();
    LoopbackMidiBackend& midi = *backend;
    MidiBackend::setInstance(std::move(backend));
    midi.addSource(kInstrument);
    using namespace MIDI_OSX_Module;
    client = std::make_unique<MidiClient>();
    client->Init(MIDI_OSX_Module::kClientName);
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    client->CreateInputPort(QStringLiteral("inport"), MIDIOSXPortIN.get());
    for (int k = 0; k < client->NumberOfSources(); ++k)
        if (auto source = client->GetSource(k); source && source->info().name == kInstrument) {
            currentSource = source;
            MIDIOSXPortIN->ConnectSource(source);
        }

    EditX& editor = EditX::instance();
    editor.Initialize();
    editor.EA->SetInitial();
    editor.SQ->SetInitial();
    editor.show();
    QCoreApplication::processEvents();
    return midi;
}

struct Nrpn {
    int number;
    int index; // the byte it lands in
};

// Every NRPN number the Desktop maps to a control, and the 64 steps.
std::vector<Nrpn> everyControl()
{
    std::vector<Nrpn> all;
    for (int n = 0; n <= 116; ++n)
        if (MapModule::PAMP[std::size_t(n)] >= 0)
            all.push_back({n, int(MapModule::PAMP[std::size_t(n)])});
    for (int n = 120; n < 184; ++n)
        all.push_back({n, n});
    return all;
}

// The four controller messages of an NRPN, one packet each, as the instrument sends them.
void inject(LoopbackMidiBackend& midi, int number, int value)
{
    const char bytes[] = {char(0xB0), 99, char(number / 128), char(0xB0), 98, char(number % 128),
                          char(0xB0), 6,  char(value / 128),  char(0xB0), 38, char(value % 128)};
    for (int k = 0; k < 12; k += 3)
        midi.inject(kInstrument, QByteArray(bytes + k, 3));
}

// What stays pending is applied as the timer would, and the window repaints.
void applyAndRepaint()
{
    ParameterDispatch::instance().PArMIDITimer_Action();
    QCoreApplication::processEvents();
}

// A knob swept on the instrument and more: 2,000 NRPNs over every control and
// step, each value different from the last round's.
void BM_ReceivedBurstToScreen(benchmark::State& state)
{
    LoopbackMidiBackend& midi = setUp();
    const std::vector<Nrpn> controls = everyControl();
    constexpr int kBurst = 2000;
    int round = 0;
    long long lost = 0;
    for (auto _ : state) {
        ++round;
        std::array<int, 256> expected{};
        std::array<bool, 256> touched{};
        for (int k = 0; k < kBurst; ++k) {
            const Nrpn& n = controls[std::size_t(k) % controls.size()];
            const int value = (k + round * 3) % 128;
            inject(midi, n.number, value);
            expected[std::size_t(n.index)] = value;
            touched[std::size_t(n.index)] = true;
        }
        midi.deliverPending();
        applyAndRepaint();
        state.PauseTiming();
        const QByteArray& data = *Declaration_Module::EVL_EDIT->Data;
        for (int i = 0; i < 256; ++i)
            if (touched[std::size_t(i)] && static_cast<unsigned char>(data[i]) != expected[std::size_t(i)])
                ++lost;
        state.ResumeTiming();
    }
    if (lost)
        state.SkipWithError("received values were lost");
    state.counters["pairs"] = benchmark::Counter(double(kBurst) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceivedBurstToScreen)->Unit(benchmark::kMillisecond);

// One knob turned one step on the instrument: its NRPN to its knob redrawn.
void BM_ReceivedOneNrpnToScreen(benchmark::State& state)
{
    LoopbackMidiBackend& midi = setUp();
    int value = 0;
    long long lost = 0;
    for (auto _ : state) {
        value = (value + 1) % 128;
        inject(midi, 16, value); // resonance, parameter 21
        midi.deliverPending();
        applyAndRepaint();
        if (static_cast<unsigned char>(Declaration_Module::EVL_EDIT->Data->at(21)) != value)
            ++lost;
    }
    if (lost)
        state.SkipWithError("the received value was lost");
}
BENCHMARK(BM_ReceivedOneNrpnToScreen)->Unit(benchmark::kMicrosecond);

} // namespace
