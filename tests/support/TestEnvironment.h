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

    void SetUp() override;
    void TearDown() override;

    // The folder that stands for both the executable's and the preferences folder.
    static QString dataFolder();
    // The installed test doubles.
    static LoopbackMidiBackend& midi();
    static ScriptedDialogs& dialogs();
    static ScriptedPopups& popups();
    // Pauses made since the last clear, in milliseconds.
    static QList<int>& pauses();
    // Addresses the program asked the browser to open, instead of opening them.
    static QStringList& webPages();
};
