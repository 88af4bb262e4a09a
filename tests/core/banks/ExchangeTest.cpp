// The exchange of two bank programs: when it is ready, the text that names it,
// and the swap in bank memory with the two program writes to the instrument.

#include "support/MidiFixture.h"

#include "core/banks/Bank_Module_Exchange.h"

namespace {

// The exchange keeps its two sources in static fields of Bank_Module, so the fixture sets them
// back before each test. A test names slots A and B through the setters and then calls
// Exchange_Execute, which acts only on a ready pair. Results are read in two places: the blocks in
// ZUV_PROG and the program writes sent to the connected output. A completed exchange clears both
// sources, so another one needs them set again.
class ExchangeTest : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        // A bank of -1 marks a source as unset; the program 0 beside it is a valid number, so the
        // bank alone must keep the pair from being ready.
        Bank_Module::Exch_Bn_A = -1;
        Bank_Module::Exch_Pr_A = 0;
        Bank_Module::Exch_Bn_B = -1;
        Bank_Module::Exch_Pr_B = 0;
    }

    static QByteArray block(long long bank, long long program)
    {
        return Declaration_Module::ZUV_PROG[bank][program]->GetData();
    }

    static QList<QPair<int, int>> writes() { return programWrites(); }
};

} // namespace

TEST_F(ExchangeTest, NothingIsReadyUntilBothSourcesNameDifferentSlots)
{
    EXPECT_FALSE(Bank_Module::is_Exchange_Ready());
    EXPECT_TRUE(Bank_Module::ExchangeTwoProgNames().isEmpty());
    Bank_Module::Exchange_SetSource_A(0, 3);
    EXPECT_FALSE(Bank_Module::is_Exchange_Ready());
    Bank_Module::Exchange_SetSource_B(0, 3);
    EXPECT_FALSE(Bank_Module::is_Exchange_Ready()) << "the same slot";
    Bank_Module::Exchange_Execute();
    EXPECT_TRUE(writes().isEmpty());
    // Source A still names 0,3 here, so each pair fails by its one negative half: first the bank,
    // then the program.
    for (const auto& [bank, program] : {std::pair{-1LL, 5LL}, std::pair{1LL, -1LL}}) {
        Bank_Module::Exchange_SetSource_B(bank, program);
        EXPECT_FALSE(Bank_Module::is_Exchange_Ready()) << bank << "," << program;
    }
    Bank_Module::Exchange_SetSource_B(1, 20);
    EXPECT_TRUE(Bank_Module::is_Exchange_Ready());
}

TEST_F(ExchangeTest, TheMenuTextNamesBothProgramsWithoutTheirBlanks)
{
    Declaration_Module::ZUV_PROG[0][3]->SetName("  Bass          ");
    Declaration_Module::ZUV_PROG[2][9]->SetName("Lead  ");
    Bank_Module::Exchange_SetSource_A(0, 3);
    Bank_Module::Exchange_SetSource_B(2, 9);
    EXPECT_EQ(Bank_Module::ExchangeTwoProgNames(), QStringLiteral("Exchange Bass <-> Lead"));
}

TEST_F(ExchangeTest, SwapsTheProgramsAndWritesSlotBFirst)
{
    struct Case {
        long long bankA, progA, bankB, progB;
    };
    // The first pair differs only in its program, the second only in its bank; either difference
    // is enough to make two slots.
    for (const Case c : {Case{0, 3, 0, 7}, Case{1, 20, 2, 20}}) {
        TestEnvironment::midi().clearSent();
        const QByteArray a = block(c.bankA, c.progA);
        const QByteArray b = block(c.bankB, c.progB);
        Bank_Module::Exchange_SetSource_A(c.bankA, c.progA);
        Bank_Module::Exchange_SetSource_B(c.bankB, c.progB);
        Bank_Module::Exchange_Execute();
        EXPECT_EQ(block(c.bankA, c.progA), b);
        EXPECT_EQ(block(c.bankB, c.progB), a);
        // For the first case this expects {0, 7} and then {0, 3}.
        EXPECT_EQ(writes(), (QList<QPair<int, int>>{{int(c.bankB), int(c.progB)}, {int(c.bankA), int(c.progA)}}));
        EXPECT_EQ(Bank_Module::Exch_Bn_A, -1);
        EXPECT_EQ(Bank_Module::Exch_Pr_A, -1);
        EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
        EXPECT_EQ(Bank_Module::Exch_Pr_B, -1);
        // EXCH_PROG_A still holds what slot A had before the swap, although the source numbers are
        // reset.
        ASSERT_TRUE(Bank_Module::EXCH_PROG_A);
        EXPECT_EQ(Bank_Module::EXCH_PROG_A->GetData(), a);

        TestEnvironment::midi().clearSent();
        Bank_Module::Exchange_Execute();
        EXPECT_TRUE(writes().isEmpty()) << "the sources were reset";
    }
}

TEST_F(ExchangeTest, ASourceOutsideBankMemoryExchangesNothing)
{
    const QByteArray a = block(0, 3);
    Bank_Module::Exchange_SetSource_A(0, 3);
    // Programs in a bank run from 0 to 127, so 128 is the first number past the end.
    Bank_Module::Exchange_SetSource_B(0, 128);
    Bank_Module::Exchange_Execute();
    Bank_Module::Exchange_SetSource_B(40, 1);
    Bank_Module::Exchange_Execute();
    Bank_Module::Exchange_SetSource_B(3, 1); // in memory, beyond the user banks
    Bank_Module::Exchange_Execute();
    EXPECT_EQ(block(0, 3), a);
    EXPECT_TRUE(writes().isEmpty());
}
