/*
 * Builds a repeatable program state and a simulated instrument that mirrors it. Start opens the
 * program on a stored model, seeds the random source and fills the banks; library, phantom
 * collection and snapshots are then made from copies of bank programs. The banks are next copied
 * into the instrument, which is connected before the current program is selected and sent. Names,
 * categories and melodies are computed from bank and program numbers, so they come out the same in
 * each run. Finish releases the instrument.
 */
#include "Scene.h"

#include "EditorWindowFixture.h"

#include "core/app/App.h"
#include "core/app/FileH.h"
#include "core/base/CurrentProgram.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "core/sequencer/Seq_Module.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <array>

namespace Scene {

namespace {

// Empty until Start gets past opening the program, and empty again after Finish. Instrument() may
// be called only in between.
std::unique_ptr<SimulatedInstrument> g_instrument;

constexpr std::array<const char*, 8> kAdjectives = {"Warm", "Glass", "Dark", "Soft", "Wide", "Big", "Deep", "Hard"};

struct Kind {
    const char* noun;
    long long category;
};
// Each kind of sound and the library category it is filed under.
constexpr std::array<Kind, 10> kKinds = {{{"Pad", 24},
                                         {"Lead", 5},
                                         {"Bass", 9},
                                         {"Keys", 1},
                                         {"Bell", 18},
                                         {"Arp", 25},
                                         {"Brass", 12},
                                         {"Sweep", 15},
                                         {"Pluck", 13},
                                         {"Drone", 0}}};

const Kind& kindOf(long long bank, long long program)
{
    // Bank 1, program 17 gives 51 + 7 = 58, so entry 8, Pluck. As 3 and 10 share no factor, ten
    // neighbouring programs get ten different kinds.
    return kKinds[size_t((program * 3 + bank * 7) % long(kKinds.size()))];
}

// A copy of a program under another name and category, in a block of its own.
ProgramRef renamed(const MH_Program& source, const QByteArray& name, long long category)
{
    // The data goes in first, so that the name and category set after it are the ones the copy
    // ends with.
    auto copy = std::make_shared<MH_Program>();
    copy->SetData(source.GetData());
    copy->SetName(name);
    copy->SetCat(category);
    return copy;
}

void fillBanks()
{
    // BankCount() serves as the index of the last bank, not as a number of banks, hence the <=.
    for (long long b = 0; b <= Program_Module::BankCount(); ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            ProgramRef& slot = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)];
            // The source is copied before the slot is replaced. An empty slot starts from a
            // default program, so every slot is filled afterwards.
            const MH_Program source = slot ? *slot : MH_Program();
            slot = renamed(source, ProgramName(b, p), kindOf(b, p).category);
            // A melody on every sequencer track, a step value 2 n standing for note n.
            QByteArray block = slot->GetData();
            // Notes run from 0 to 36, so the stored values are even and at most 72. Program 17,
            // track 1, step 3 gives 15 + 7 + 17 = 39, note 2, stored as 4.
            for (int t = 0; t < 4; ++t)
                for (int step = 0; step < 16; ++step)
                    block[MH_Program::SEQUENCE_OFFSET + 16 * t + step] = char(2 * ((step * 5 + t * 7 + p) % 37));
            slot->SetData(block);
            // Every tenth program sits in the category its kind is not filed under.
            if (p % 10 == 4)
                slot->SetCat((p + b) % 32);
        }
}

void fillLibrary()
{
    Library_Class& library = *new_sup_module::PLIB;
    library.ClearAll();
    struct Filed {
        long long category;
        int count;
        const char* noun;
    };
    const Filed filed[] = {{LONG_CATEGORY, 45, "Keys"}, {8, 5, "Bass"}, {12, 3, "Brass"},
                           {24, 9, "Pad"},           {30, 2, "Sub"}};
    // The counter runs on across the categories, 64 records in all, and so varies the sources:
    // record 20 copies bank 2, program 140 % 128 = 12.
    int n = 0;
    for (const Filed& f : filed)
        for (int k = 0; k < f.count; ++k, ++n) {
            const MH_Program& source = *Declaration_Module::ZUV_PROG[size_t(n % 3)][size_t((n * 7) % 128)];
            const QByteArray name = QStringLiteral("Lib %1 %2").arg(QLatin1String(f.noun)).arg(k + 1, 2, 10, QLatin1Char('0')).toLatin1();
            QByteArray record = renamed(source, name, f.category)->GetData();
            library.AddItem(record, f.category);
        }
    library.Cat_Label[30] = QStringLiteral("Film Scores");
    library.SetCurrentCategory(LONG_CATEGORY);
}

void fillPhantom()
{
    QByteArray file;
    for (long long b = 0; b < 3; ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            // Programs are taken from the end of the bank, so a phantom entry does not line up
            // with the bank slot of the same number. The first record is named "Ph1 Lead 001".
            const MH_Program& source = *Declaration_Module::ZUV_PROG[size_t(b)][size_t(127 - p)];
            const QByteArray name = QStringLiteral("Ph%1 %2 %3")
                                        .arg(b + 1)
                                        .arg(QLatin1String(kindOf(b + 3, p).noun))
                                        .arg(p + 1, 3, 10, QLatin1Char('0'))
                                        .toLatin1();
            file += renamed(source, name, kindOf(b + 3, p).category)->GetData();
        }
    // The marker has to follow the last program block. After it come three lines, as many as the
    // banks written above.
    file += "endofbanksStudio Set\r\nLive Set 2019\r\nArchive\r\n";
    FileH::PhC->Collection_Load(file);
}

void fillSnapshots()
{
    QSnapShots::Clear();
    const struct {
        long long bank, program;
        const char* name;
    } taken[] = {{0, 3, "Snap Warm Start"}, {1, 40, "Snap Brighter"}, {2, 99, "Snap Darker"}, {0, 120, "Snap Last Try"}};
    for (const auto& t : taken) {
        // A model with fewer banks takes the snapshot from its last one instead of reaching past
        // it.
        const long long bank = std::min(t.bank, Program_Module::BankCount());
        QSnapShots::AddSnapShot(*renamed(*Declaration_Module::ZUV_PROG[size_t(bank)][size_t(t.program)], t.name,
                                         kindOf(bank, t.program).category));
    }
}

} // namespace

QByteArray ProgramName(long long bank, long long program)
{
    // Bank 1, program 17 gives 86 % 8 = 6, Deep, and the whole name is "Deep Pluck B018": the bank
    // becomes a letter and the number counts from 1.
    const char* adjective = kAdjectives[size_t((program * 5 + bank) % long(kAdjectives.size()))];
    return QStringLiteral("%1 %2 %3%4")
        .arg(QLatin1String(adjective), QLatin1String(kindOf(bank, program).noun))
        .arg(QLatin1Char(char('A' + bank)))
        .arg(program + 1, 3, 10, QLatin1Char('0'))
        .toLatin1();
}

bool Start(long long model)
{
    // The model must be stored before the program opens. If opening fails, nothing is filled and
    // there is no instrument to use.
    editor_fixture::storeModel(model);
    if (!App::Event_Open())
        return false;
    Seq_Module::SeedRandom(RANDOM_SEED);

    // The banks come first because the three other fills copy their programs from them.
    fillBanks();
    fillLibrary();
    fillPhantom();
    fillSnapshots();

    // The instrument holds what the program holds.
    g_instrument = std::make_unique<SimulatedInstrument>(int(model));
    for (long long b = 0; b <= Program_Module::BankCount(); ++b)
        for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
            g_instrument->banks[size_t(b)][size_t(p)] = Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)]->GetData();
    // Global settings the windows can show: the first choice of every list.
    g_instrument->globals.fill(0);
    // Connected only now, with banks and globals in place, so that it has its full contents from
    // its first answer.
    g_instrument->connectProgram();

    new_sup_module::SelectBankProgram(CURRENT_BANK, CURRENT_PROGRAM, false);
    const MH_Program& current = *Declaration_Module::ZUV_PROG[size_t(CURRENT_BANK)][size_t(CURRENT_PROGRAM)];
    // The edit buffer gets the same data as the selected program, so that an answer about it
    // agrees with what the program shows.
    g_instrument->editBuffer = current.GetData();
    ZZZZZ::Send_Edit_Program(current, true);
    g_instrument->deliver();
    QCoreApplication::processEvents();
    return true;
}

SimulatedInstrument& Instrument()
{
    // The reference is good until Finish or another Start, which both destroy the object.
    return *g_instrument;
}

void Finish()
{
    g_instrument.reset();
}

} // namespace Scene
