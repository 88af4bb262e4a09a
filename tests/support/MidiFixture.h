#pragma once
// Common ground of the MIDI tests: a Desktop selected, no NRPN number received,
// bank memory filled with recognisable programs, and the program's output
// connected to a recording destination.

#include "core/midi/ColClass.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "support/Builders.h"
#include "support/NrpnPackets.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

class MidiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
        Declarations::GONOT = false;
        MIDI_Module::PRMC = std::make_unique<ColClass>();
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
        build::fillBankMemory();
        // No NRPN number received yet, as the editor leaves it when it opens.
        MIDI_Module::PAR_MSB = 255;
        MIDI_Module::PAR_LSB = 255;
        TestEnvironment::pauses().clear();
        TestEnvironment::blockingPauses().clear();
        TestEnvironment::midi().clearSent();
        TestEnvironment::dialogs().clear();
    }

    // Time held by a test goes on again: whatever waited in the output goes out.
    void TearDown() override { TestEnvironment::holdTime(false); }

    // Sends go to a recording destination.
    void connectOutput()
    {
        auto& midi = TestEnvironment::midi();
        midi.addDestination(QStringLiteral("Synth"));
        MIDI_OSX_Module::client = std::make_unique<MidiClient>();
        MIDI_OSX_Module::client->Init(MIDI_OSX_Module::kClientName);
        for (int k = 0; k < MIDI_OSX_Module::client->NumberOfDestinations(); ++k)
            if (auto d = MIDI_OSX_Module::client->GetDestination(k); d->info().name == QStringLiteral("Synth"))
                MIDI_OSX_Module::currentDest = d;
    }

    // Every packet sent so far, in order.
    static QList<QByteArray> sent()
    {
        QList<QByteArray> out;
        for (const auto& p : TestEnvironment::midi().sent())
            out << p.bytes;
        return out;
    }

    // The packets sent since the last call, which forgets them.
    static QList<QByteArray> take()
    {
        const QList<QByteArray> out = sent();
        TestEnvironment::midi().clearSent();
        return out;
    }

    static QByteArray sentBytes() { return TestEnvironment::midi().sentBytes(); }
    // The bank and program of each program dump sent, in order.
    static QList<QPair<int, int>> programWrites()
    {
        QList<QPair<int, int>> out;
        const QByteArray bytes = sentBytes();
        for (qsizetype i = bytes.indexOf(char(0xF0)); i >= 0; i = bytes.indexOf(char(0xF0), i + 1))
            if (bytes.size() > i + 5 && bytes[i + 3] == 0x02)
                out << qMakePair(int(bytes[i + 4]), int(bytes[i + 5]));
        return out;
    }
    static QList<int>& pauses() { return TestEnvironment::pauses(); }
    static QStringList messages() { return TestEnvironment::dialogs().messages(); }

    // The simulated instrument unplugged: its ports are gone from the MIDI service.
    static void unplug()
    {
        TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
        TestEnvironment::midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    }

    // Lets held time go on, 10 ms at a step, until the condition holds.
    static bool advanceUntil(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                TestEnvironment::advance(10);
                return condition();
            },
            5000);
    }
};
