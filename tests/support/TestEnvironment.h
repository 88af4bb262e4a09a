#pragma once

#include "platform/LoopbackMidiBackend.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopups.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TestEnvironment : public ::testing::Environment {
public:
    // Before the application object exists: the private data folder.
    static void prepareProcess();

    // Before each test, the state a fresh process has: the loopback service
    // and the scripted dialogs made new, the clock back at its start with
    // nothing waiting, the core's module state and single instances as the
    // program started with them, the data folder empty.
    static void resetBeforeEachTest();

    void SetUp() override;
    void TearDown() override;

    // The folder that stands for both the executable's and the preferences folder.
    static QString dataFolder();
    // The installed test doubles.
    static LoopbackMidiBackend& midi();
    static ScriptedDialogs& dialogs();
    static ScriptedPopups& popups();
    // Waits between MIDI messages since the last clear, in milliseconds, in the
    // order made: the output's timed gaps and blocking pauses alike.
    static QList<int>& pauses();
    // The blocking pauses alone: the time the main thread stood still.
    static QList<int>& blockingPauses();
    // Time in these tests is a clock of their own. By default a timed wait
    // passes at once (its task runs before the call that made it returns);
    // while time is held, timed waits only pass when advance() lets time go
    // on. Letting go of time lets every waiting task run, in order.
    static void holdTime(bool hold);
    // Moves the clock on and runs every waiting task that falls due, in order.
    static void advance(int milliseconds);
    // Timed waits that have not passed yet, on the tests' clock or in real time.
    static int waiting();
    // How many waits were made in real time so far in this process, and how
    // many of those made after the first `made` have not passed yet.
    static unsigned long long realTimeWaitsMade();
    static int realTimeWaitingSince(unsigned long long made);
    // Real time: waits are made with the event loop's timers and real sleeps,
    // and nothing records them, as in the program. Off again: the tests' clock.
    static void realTime(bool on);
    // Addresses the program asked the browser to open, instead of opening them.
    static QStringList& webPages();
};
