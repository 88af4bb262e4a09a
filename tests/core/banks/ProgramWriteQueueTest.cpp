// The bank writers' program write queue without its window: after the
// question, the dumps go out one after the other, and bank memory takes only
// the programs whose dumps went out.

#include "support/MidiFixture.h"

#include "core/banks/NewLibrary_Module1.h"
#include "core/banks/ProgramWriteQueue.h"

namespace {

// WritePrograms asks its question, then the queue sends the dumps over time, and bank memory
// changes only once the run is over. The fixture supplies five programs whose data differs from
// what the target slots hold, so a stored slot can be told from an untouched one. The test drives
// the run by advancing held time and takes the output port away at a chosen point. It then
// compares messages, program writes and slots with what the case expects.
class ProgramWriteQueueTest : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        for (int k = 0; k < 5; ++k) {
            programs << std::make_shared<MH_Program>();
            programs.last()->SetData(build::recognisable(6, k));
        }
    }

    static QByteArray stored(long long slot) { return Declaration_Module::ZUV_PROG[1][slot]->GetData(); }
    static QByteArray before(long long slot) { return build::recognisable(1, slot); }

    QList<ProgramRef> programs;
};

} // namespace

TEST_F(ProgramWriteQueueTest, OnlyTheProgramsWhoseDumpsWentOutAreStored)
{
    struct Case {
        const char* what;
        int unplugAfter; // dumps heard before the instrument's port goes; -1 never
        int stored;
        QString told;
    };
    const Case cases[] = {
        {"all out", -1, 5, QString()},
        {"gone after two", 2, 2,
         QStringLiteral("The MIDI OUT PORT is not connected: the write stopped after 2 of 5 programs, and only "
                        "those are stored in the bank. Check connection.")},
        {"gone before", 0, 0,
         QStringLiteral("The MIDI OUT PORT is not connected: no program was written. Check connection.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Naming the base class's SetUp gives each case fresh bank memory but leaves programs at
        // five entries; this class's own SetUp would append five more.
        MidiFixture::SetUp();
        connectOutput();
        // With time held, the queue moves on only when the test advances it, so the port can be
        // removed between two dumps.
        TestEnvironment::holdTime(true);
        if (c.unplugAfter == 0)
            TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, QStringLiteral("Synth"));
        TestEnvironment::dialogs().answer(Dialogs::Ok);
        NewLibrary_Module1::WritePrograms(1, 20, 24, programs, QStringLiteral("Write/Replace Programs: "),
                                          QStringLiteral("B: 021  . . . B: 025 in the Bank?"));
        ASSERT_EQ(messages().value(0), QStringLiteral("Write/Replace Programs: \nB: 021  . . . B: 025 in the Bank?"));
        if (c.unplugAfter > 0) {
            ASSERT_TRUE(advanceUntil([&] { return programWrites().size() == c.unplugAfter; }));
            for (int slot = 20; slot < 25; ++slot)
                EXPECT_EQ(stored(slot), before(slot)) << "nothing is stored before the run ends: " << slot;
            TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, QStringLiteral("Synth"));
        }
        ASSERT_TRUE(advanceUntil([] { return !ProgramWriteQueue::instance().Sending(); }));
        TestEnvironment::holdTime(false);
        EXPECT_EQ(messages().mid(1), c.told.isEmpty() ? QStringList() : QStringList{c.told});
        if (c.unplugAfter < 0) {
            EXPECT_EQ(programWrites(), (QList<QPair<int, int>>{{1, 20}, {1, 21}, {1, 22}, {1, 23}, {1, 24}}));
        }
        // With two dumps out, slots 20 and 21 hold the new programs and 22 to 24 keep their old
        // data.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(stored(20 + k), k < c.stored ? programs[k]->GetData() : before(20 + k)) << k;
    }
}
