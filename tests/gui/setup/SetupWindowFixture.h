#pragma once
// The MIDI setup window on the loopback MIDI service: the simulated
// instrument ("Zuvov Out" / "Zuvov In"), a master keyboard ("Keys Out") and a
// second destination ("Other In"), with the program started as a previous run
// left it: the instrument's input and output chosen, no master keyboard.

#include "support/MidiFixture.h"
#include "gui/controls/Probe.h"

#include "core/app/Declaration_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/performance/Key_Piano_Module.h"
#include "platform/KeyState.h"
#include "setup/MIDI_IO.h"
#include "setup/MidiListClass.h"
#include "support/gui/Shots.h"

#include <QCoreApplication>
#include <QDir>

class SetupWindowFixture : public MidiFixture {
protected:
    static inline const QString SYNTH_OUT = QStringLiteral("Zuvov:Zuvov Out");
    static inline const QString SYNTH_IN = QStringLiteral("Zuvov:Zuvov In");
    static inline const QString KEYS_OUT = QStringLiteral("Keys:Keys Out");
    static inline const QString OTHER_IN = QStringLiteral("Other:Other In");
    static constexpr int SYNTH_ROW = 0;
    static constexpr int KEYS_ROW = 1;
    static constexpr int OTHER_ROW = 1;

    void SetUp() override
    {
        MidiFixture::SetUp();
        Declarations::MACX = true;
        midi().addSource(QStringLiteral("Keys Out"), QStringLiteral("Keys"));
        midi().addDestination(QStringLiteral("Other In"), QStringLiteral("Other"));
        midi().setListener(QStringLiteral("Other In"), [this](const QByteArray& p) { other.append(p); });
        MIDI_Module::MIDI_IN_STRING = SYNTH_OUT;
        MIDI_Module::MIDI_OUT_STRING = SYNTH_IN;
        MIDI_Module::MIDI_KBD_STRING.clear();
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        Platform::setKeyStateSource([this](int code) { return keysDown.contains(code); });
    }

    void TearDown() override
    {
        Platform::setKeyStateSource({});
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
    }

    static LoopbackMidiBackend& midi() { return TestEnvironment::midi(); }
    static MIDI_IO& window() { return MIDI_IO::instance(); }

    // Clicks a row of a port list, as the user does.
    static void choose(MidiListClass* list, int row) { probe::click(*list, QPoint(40, 11 + 22 * row)); }

    // Which source the program's instrument (keyboard) input is connected to.
    static QString instrumentInput() { return midi().connectedSource(MIDI_OSX_Module::MIDIOSXPortIN->number()); }
    static QString keyboardInput() { return midi().connectedSource(MIDI_OSX_Module::MIDIOSXPortKbd->number()); }

    // Device inquiries that reached the instrument.
    int inquiries() const { return int(synth.sysex.count(hex("F0 7E 7F 06 01 F7"))); }

    static QString pngPath(const QString& name)
    {
        return shots::file(name);
    }

    SimulatedInstrument synth;
    QList<QByteArray> other; // what reached "Other In"
    QList<int> keysDown;
};
