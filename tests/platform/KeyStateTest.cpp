/*
 * Drives the key tracking with synthetic Qt key events and asks by numeric code which keys are
 * down. Tracking is started before the first event, and each check builds on the presses and
 * releases before it. After that the test swaps in its own source of key state and checks the
 * table from Qt keys to codes.
 */
#include "platform/KeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void key(QEvent::Type type, int qtKey, bool autoRepeat = false)
{
    // A bare object does nothing with the event. sendEvent passes the application's event filters
    // and returns only after delivery, so the state can be checked at once.
    QObject target;
    QKeyEvent e(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &e);
}

TEST(KeyState, FollowsTheKeysTheProgramReceivesByTheirAnsiCodes)
{
    Platform::StartKeyTracking();
    EXPECT_FALSE(Platform::KeyIsDown(6));
    key(QEvent::KeyPress, Qt::Key_Z);
    key(QEvent::KeyPress, Qt::Key_M);
    EXPECT_TRUE(Platform::KeyIsDown(6)) << "z";
    EXPECT_TRUE(Platform::KeyIsDown(46)) << "m";
    key(QEvent::KeyRelease, Qt::Key_Z, true);
    EXPECT_TRUE(Platform::KeyIsDown(6)) << "an auto-repeat's release is no release";
    key(QEvent::KeyRelease, Qt::Key_Z);
    EXPECT_FALSE(Platform::KeyIsDown(6));
    EXPECT_TRUE(Platform::KeyIsDown(46));

    Platform::setKeyStateSource([](int code) { return code == 49; });
    EXPECT_TRUE(Platform::KeyIsDown(49)) << "a test's own source";
    // The empty function takes the test's source out again.
    Platform::setKeyStateSource({});
    EXPECT_FALSE(Platform::KeyIsDown(500));

    // F1 stands for a key without a code, which gives -1.
    const std::pair<int, int> codes[] = {{Qt::Key_A, 0},  {Qt::Key_S, 1},  {Qt::Key_B, 11}, {Qt::Key_N, 45},
                                         {Qt::Key_J, 38}, {Qt::Key_O, 31}, {Qt::Key_P, 35}, {Qt::Key_U, 32},
                                         {Qt::Key_I, 34}, {Qt::Key_1, 18}, {Qt::Key_0, 29}, {Qt::Key_Space, 49},
                                         {Qt::Key_F1, -1}};
    for (const auto& [qtKey, code] : codes)
        EXPECT_EQ(Platform::KeyCodeOf(qtKey), code) << qtKey;
}

} // namespace
