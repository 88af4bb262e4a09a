// Breeding from bank memory and morphing on a generator model: the model's
// rows and filters choose what changes, the seeded random source decides the
// draws, and a parent or program that is not there stops everything first.

#include "GeneratorFixture.h"

#include "core/sequencer/Seq_Module.h"

namespace {

// Places parents in bank memory or in MOM_Z12 and DAD_Z12, runs Generate_p8 or Morph_Function on
// the fixture's generator and reads the results from the shared MW_Kid and Morphers. The row
// filters set beforehand decide which bytes may differ from the first parent. A call that lacks a
// program returns false with a message and leaves the earlier results standing, so the failure
// tests begin with a call that succeeds.
QByteArray nameOf(const ProgramRef& p)
{
    return p->Name();
}

} // namespace

TEST_F(GeneratorFixture, OffspringTakePartOnlyInTheRowsTheFiltersLeaveIn)
{
    auto mom = program("MOMMY", 10);
    auto dad = program("DADDY", 60);
    // Both bytes differ from the 10 the parent was made with, so an offspring can only have them
    // from this parent.
    mom->Data->data()[117] = 5; // category
    mom->Data->data()[15] = 99; // a byte without a row
    Declaration_Module::ZUV_PROG[0][3] = mom;
    Declaration_Module::ZUV_PROG[2][127] = dad;
    // Setting a filter to true takes the row out. The rows are counted up to and including
    // GenPar_Count.
    for (long long j = gen->GenUsablePar_Count + 1; j <= gen->GenPar_Count; ++j)
        gen->set_ParFilter(j, true); // the name stays parent 1's
    gen->set_ParFilter(0, true);     // "Osc 1 Freq"

    ASSERT_TRUE(gen->Generate_p8(1, 0, 3, 2, 127));
    for (int i = 0; i < 128; ++i) {
        const ProgramRef& kid = Module_GenSupport::MW_Kid[size_t(i)];
        ASSERT_TRUE(kid);
        EXPECT_EQ(nameOf(kid), QByteArray("MOMMY           "));
        EXPECT_EQ(byte(kid, 117), 5);
        EXPECT_EQ(byte(kid, 15), 99);
        EXPECT_EQ(byte(kid, 0), 10) << "an excluded row";
        // Offspring 64 gets 10 + 3200 / 127 = 10 + 25 = 35. Integer division matches the rounding
        // down here because the value rises.
        EXPECT_EQ(byte(kid, 6), 10 + (50 * i) / 127) << "Osc 2 Freq, offspring " << i;
    }
    EXPECT_EQ(byte(Module_GenSupport::MW_Kid[127], 21), 60);
}

TEST_F(GeneratorFixture, TheSharedRandomSourceDecidesMixMutateAndRandom)
{
    Declaration_Module::ZUV_PROG[0][0] = program("ONE", 10);
    Declaration_Module::ZUV_PROG[0][1] = program("TWO", 60);
    // Seeds the shared source before each generation, since the draws of the last one have moved
    // it on. The blocks are collected at once because the next run replaces MW_Kid.
    const auto run = [&](long long function, std::uint64_t seed) {
        Seq_Module::SeedRandom(seed);
        EXPECT_TRUE(gen->Generate_p8(function, 0, 0, 0, 1));
        std::vector<QByteArray> blocks;
        for (const ProgramRef& kid : Module_GenSupport::MW_Kid)
            blocks.push_back(kid->GetData());
        return blocks;
    };
    EXPECT_EQ(run(0, 11), run(0, 11));
    EXPECT_EQ(run(0, 11), run(2, 11)) << "Mutate breeds as Mix does, draw for draw";
    EXPECT_NE(run(0, 11), run(0, 12));
    EXPECT_EQ(run(3, 11), run(3, 11));
    EXPECT_NE(run(3, 11), run(3, 12)) << "another seed, other random programs";
    // Bytes 184 to 199 are the 16 characters of the name, whose random values have to stay from 32
    // to 127.
    for (const QByteArray& kid : run(3, 11))
        for (int b = 184; b < 200; ++b) {
            ASSERT_GE(uchar(kid[b]), 32);
            ASSERT_LE(uchar(kid[b]), 127);
        }
}

TEST_F(GeneratorFixture, AParentThatIsNotThereIsNamedAndTheLastGenerationStays)
{
    Declaration_Module::ZUV_PROG[0][0] = program("ONE", 10);
    Declaration_Module::ZUV_PROG[0][1] = program("TWO", 60);
    ASSERT_TRUE(gen->Generate_p8(1, 0, 0, 0, 1));
    // A copy, not a reference, or the comparison after each failure would set the array against
    // itself.
    const auto before = Module_GenSupport::MW_Kid;
    struct Case {
        long long bank1, program1, bank2, program2;
        const char* message;
    };
    // The messages count from 1, so bank -1 reads as bank 0 and program 128 as program 129. Inside
    // bank memory the bank becomes a letter: bank 1, program 4 is B: 005.
    const Case cases[] = {
        {-1, 0, 0, 1, "Parent 1 (bank 0, program 1) is outside bank memory."},
        {0, 0, 9, 0, "Parent 2 (bank 10, program 1) is outside bank memory."},
        {0, 128, 0, 1, "Parent 1 (bank 1, program 129) is outside bank memory."},
        {1, 4, 0, 1, "Parent 1 (B: 005) holds no program."},
        {0, 0, 2, 0, "Parent 2 (C: 001) holds no program."},
    };
    for (const Case& c : cases) {
        TestEnvironment::dialogs().clear();
        EXPECT_FALSE(gen->Generate_p8(0, c.bank1, c.program1, c.bank2, c.program2));
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(Module_GenSupport::MW_Kid, before) << c.message;
    }
}

TEST_F(GeneratorFixture, MorphStepsBlendAToBOnceTheRowsAreListed)
{
    gen->MOM_Z12 = program("AAAA", 0);
    gen->DAD_Z12 = program("zzzz", 100);
    gen->MOM_Z12->Data->data()[117] = 3;
    gen->DAD_Z12->Data->data()[117] = 9;

    // Before the filter panel listed the rows, every step is A.
    ASSERT_TRUE(gen->Morph_Function());
    for (int s = 0; s <= 100; ++s)
        ASSERT_EQ(Module_GenSupport::Morphers[size_t(s)]->GetData(), gen->MOM_Z12->GetData());
    // Steps 0 to 100 fill 101 places; the one after them stays empty.
    EXPECT_FALSE(Module_GenSupport::Morphers[101]);

    // After this call the rows take part, so the same two programs now blend.
    gen->set_LayerFilter(0, true);
    ASSERT_TRUE(gen->Morph_Function());
    const auto& steps = Module_GenSupport::Morphers;
    // Step 29 is 28 and not 29, because 0.29 * 100 falls just below 29 in double precision and is
    // rounded down.
    EXPECT_EQ(byte(steps[29], 6), 28) << "Osc 2 Freq";
    EXPECT_EQ(byte(steps[100], 6), 100);
    EXPECT_EQ(byte(steps[50], 117), 3) << "the category is A's";
    EXPECT_EQ(byte(steps[0], 184), 'A');
    EXPECT_EQ(byte(steps[100], 184), 'z');
    EXPECT_EQ(byte(steps[0], 190), 32) << "a blank name character, held to 32-127";
    EXPECT_EQ(byte(steps[100], 190), 32);
}

TEST_F(GeneratorFixture, AMissingMorphProgramIsNamedAndTheStepsStay)
{
    gen->MOM_Z12 = program("A", 0);
    gen->DAD_Z12 = program("B", 100);
    ASSERT_TRUE(gen->Morph_Function());
    const auto before = Module_GenSupport::Morphers;
    for (const char* which : {"A", "B"}) {
        // A reference to the generator's own member, so that the reset below really removes the
        // program.
        ProgramRef& slot = which[0] == 'A' ? gen->MOM_Z12 : gen->DAD_Z12;
        const ProgramRef kept = slot;
        slot.reset();
        TestEnvironment::dialogs().clear();
        EXPECT_FALSE(gen->Morph_Function());
        EXPECT_EQ(TestEnvironment::dialogs().messages(),
                  QStringList{QStringLiteral("Program %1 holds no program.").arg(QLatin1String(which))});
        EXPECT_EQ(Module_GenSupport::Morphers, before);
        // Puts the program back, so that the second round lacks B alone.
        slot = kept;
    }
}

TEST_F(GeneratorFixture, AModelWithoutRowsBreedsCopiesOfTheFirstParent)
{
    useModel(0);
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::ZUV_PROG[0][0] = program("ONE", 10);
    Declaration_Module::ZUV_PROG[0][1] = program("TWO", 60);
    // Function 3 draws random values for each row that takes part, so exact copies of the first
    // parent show that no row did.
    ASSERT_TRUE(gen->Generate_p8(3, 0, 0, 0, 1));
    for (const ProgramRef& kid : Module_GenSupport::MW_Kid)
        ASSERT_EQ(kid->GetData(), Declaration_Module::ZUV_PROG[0][0]->GetData());
}
