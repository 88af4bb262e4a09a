// The output's timed waits on the event loop's real timers.

#include "platform/Pause.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

TEST(Pause, ATimedTaskRunsFromTheEventLoopNoSoonerThanAskedAndTheCallerGoesOnAtOnce)
{
    TestEnvironment::realTime(true);
    QElapsedTimer clock;
    clock.start();
    QList<int> ran;
    // Stays -1 if the task never runs, which fails the check for at least 30 ms.
    qint64 firstAt = -1;
    Platform::After(30, [&] {
        ran << 1;
        firstAt = clock.elapsed();
    });
    // Asked for second but due first, so the order 0, 1 shows that the delay decides, not the
    // order of the calls.
    Platform::After(0, [&] { ran << 0; });
    EXPECT_TRUE(ran.isEmpty()) << "nothing runs before the caller is back in the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 5000));
    EXPECT_EQ(ran, (QList<int>{0, 1}));
    EXPECT_GE(firstAt, 30);
    EXPECT_TRUE(TestEnvironment::pauses().isEmpty()) << "real time records nothing";
    // The setting outlives this test, so it is put back.
    TestEnvironment::realTime(false);
}
