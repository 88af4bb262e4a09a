// A test program run whole gives each test the ground it has when it runs
// alone in a process of its own: what one test leaves behind is gone before
// the next one starts. The first test leaves a little of everything; the
// second, which runs after it in a whole run, finds none of it.

#include "core/app/App.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Flags.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/program/MH_Program.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MidiClient.h"
#include "platform/Pause.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

bool g_taskRan = false;

QStringList dataFolderEntries()
{
    return QDir(TestEnvironment::dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(TestGround, ATestLeavesStateBehind)
{
    Program_Module::Cur_SBn = 3;
    Declarations::GONOT = true;
    MIDI_Module::MIDI_OUT_NUMBER = 2;
    Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
    new_sup_module::PLIB = std::make_unique<Library_Class>();
    TestEnvironment::midi().addDestination(QStringLiteral("Left behind"));
    MIDI_OSX_Module::client = std::make_unique<MidiClient>();
    MIDI_OSX_Module::client->Init(MIDI_OSX_Module::kClientName);
    TestEnvironment::dialogs().answer(Dialogs::No);
    EXPECT_EQ(Dialogs::MsgBox(QStringLiteral("Left open?"), Dialogs::YesNo), Dialogs::No);
    TestEnvironment::dialogs().answer(Dialogs::No); // an answer nobody asked for
    TestEnvironment::holdTime(true);
    Platform::After(100, [] { g_taskRan = true; });
    TestEnvironment::advance(40);
    QDir(TestEnvironment::dataFolder()).mkpath(QStringLiteral("Left/Behind"));
    QFile::setPermissions(TestEnvironment::dataFolder() + QStringLiteral("/Left"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("ZUVOV_VARNEL_RESOURCES", "/nowhere");
    EXPECT_EQ(TestEnvironment::waiting(), 1);
    EXPECT_TRUE(TestEnvironment::midi().clientOpen());
}

TEST(TestGround, TheNextTestFindsItPutBackAsAFreshProcessHasIt)
{
    EXPECT_EQ(Program_Module::Cur_SBn, 0);
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_FALSE(Declaration_Module::EVL_EDIT);
    EXPECT_FALSE(new_sup_module::PLIB);
    EXPECT_FALSE(MIDI_OSX_Module::client);
    EXPECT_FALSE(TestEnvironment::midi().clientOpen());
    EXPECT_TRUE(TestEnvironment::midi().endpoints(MidiBackend::Destinations).isEmpty());
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty());
    EXPECT_EQ(TestEnvironment::waiting(), 0);
    EXPECT_EQ(Platform::Milliseconds(), 0);
    TestEnvironment::advance(1000);
    EXPECT_FALSE(g_taskRan) << "a task of the last test never runs in this one";
    EXPECT_TRUE(dataFolderEntries().isEmpty()) << dataFolderEntries().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("ZUVOV_VARNEL_RESOURCES"));
    // An unscripted question gets the answer a fresh script gives, not one left over.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_EQ(Dialogs::MsgBox(QStringLiteral("Fresh?"), Dialogs::YesNo), Dialogs::Yes);
}
