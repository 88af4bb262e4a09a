/*
 * Fills the shared descriptor table in dependent steps. Empty descriptors come first, because the
 * model's filler and the later loops write through the ParV pointers. The picture check comes
 * last, since only then is it known which panel slots still lack an image.
 */
#include "core/params/New_Fun_Module.h"

#include "core/base/ForSelectedModel.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/program/MH_Program.h"

namespace New_Fun_Module {

std::array<QString, 31> GrpName;

namespace {

const char* const kGroupNames[24] = {
    "OSCILLATOR 1",    "OSCILLATOR 2", "MIXER",       "LOW PASS FILTER", "FILTER ENVELOPE",
    "VCA",             "VCA ENVELOPE", "AUX ENVELOPE", "LFO 1",          "LFO 2",
    "LFO 3",           "LFO 4",        "CONTROLLERS", "MOD CONTROLS",    "ARP",
    "SEQUENCER",       "SEQUENCER 1",  "SEQUENCER 2", "SEQUENCER 3",     "SEQUENCER 4",
    "CLOCK",           "UNISON",       "A-B MODE",    "MISC.",
};

} // namespace

void Construct_MH()
{
    using Module_GenSupport::ParV;

    for (int g = 0; g < 24; ++g)
        GrpName[g] = QString::fromLatin1(kGroupNames[g]);

    // Assigning a new descriptor destroys the slot's earlier one, so a raw pointer kept from
    // before a rebuild dangles.
    for (int i = 0; i < Module_GenSupport::PARAMETER_COUNT; ++i)
        ParV[i] = std::make_unique<KelVirCont>();
    ++Module_GenSupport::TableVersion;

    ModuleNew::ForSelectedModel(SetParametersDK, SetParametersKB);

    // Sequencer steps: track 1 reaches 127, tracks 2-4 reach 126.
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 16; ++s) {
            // Track 2, step 1 lands 16 past SEQUENCE_OFFSET and gets group 17, "SEQUENCER 2".
            const int index = MH_Program::SEQUENCE_OFFSET + 16 * (t - 1) + (s - 1);
            ParV[index]->InitializePAR(index, QStringLiteral("Seq %1 Step %2").arg(t).arg(s), 0,
                                       t == 1 ? 127 : 126, 15 + t);
        }

    // Character 1 takes index 184 and character 16 takes 199, the last descriptor slot.
    for (int n = 1; n <= 16; ++n)
        ParV[183 + n]->InitializePAR(183 + n, QStringLiteral("Name Character %1").arg(n), 32, 127,
                                     100);

    // The panel slots that no row laid out still get something to paint into.
    for (int i = 99; i <= 120; ++i)
        if (ParV[i]->ImageX.isNull()) {
            // A new QImage has uninitialised pixels, hence the transparent fill.
            ParV[i]->ImageX = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
            ParV[i]->ImageX.fill(Qt::transparent);
        }
}

} // namespace New_Fun_Module
