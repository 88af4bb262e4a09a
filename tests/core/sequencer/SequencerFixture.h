#pragma once
// A Desktop edit buffer with known sequencer steps, the parameter table built
// and the program's output connected to the simulated instrument, with no
// window: every step the sequencer tools write goes out as its NRPN.

#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/sequencer/Seq_Module.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using Nrpns = QList<QPair<long long, long long>>;

class SequencerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Declarations::GONOT = false;
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
        Seq_Module::SeqFunSeq = 0;
        Seq_Module::SeqFunFrom = 0;
        Seq_Module::SeqFunTo = 15;
        Seq_Module::SeqFunUndo.reset();
        synth.connectProgram();
        synth.nrpns.clear();
    }

    static int step(long long track, long long s)
    {
        return static_cast<unsigned char>(Declaration_Module::EVL_EDIT->Data->at(int(120 + 16 * track + s)));
    }
    static void setTrack(long long track, const Seq_Module::Track& values)
    {
        for (int s = 0; s < 16; ++s)
            (*Declaration_Module::EVL_EDIT->Data)[int(120 + 16 * track + s)] = char(values[size_t(s)]);
    }
    // The NRPNs the instrument received since the last call.
    Nrpns received()
    {
        Nrpns out = synth.nrpns;
        synth.nrpns.clear();
        return out;
    }

    SimulatedInstrument synth;
};
