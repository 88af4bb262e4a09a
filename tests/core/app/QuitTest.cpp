// Quitting writes the program's state; what it could not write, the user is told.

#include "DataFixture.h"

#include "core/app/App.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/midi/MIDI_Module.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The name is joined on without a separator, so this relies on app_App_Path() ending in one.
QString settingsFile(const char* name)
{
    return NewRejModule::app_App_Path() + QLatin1String(name);
}

// Starts the program with a chosen model. The file has to be written before Event_Open, so that
// start-up finds the model in it.
void startWithModel(const QByteArray& model)
{
    QByteArray ini;
    for (int n = 0; n < 49; ++n)
        ini += '\n';
    fixture::writeFile(settingsFile("zizadeze.ini"), ini + model + '\n');
    App::Event_Open();
    App::OpenMIDI();
}

} // namespace

TEST(Quit, FilesThatCouldNotBeWrittenAreNamedWithTheirPlacesInOneMessage)
{
    // With model 37 the bank data file is zuvovsa_dsk.dat, as the expected message names it; model
    // 39 in the next test gives zuvovsa_kbd.dat.
    startWithModel("37");
    const QString folder = NewRejModule::PREFER_FOLDER();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Taken after start-up and before the limit, so it is the content that a failed quit must
    // leave behind.
    const QByteArray oldSettings = fixture::readFile(settingsFile("zizadeze.ini"));
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    {
        // The braces end the limit's life right after the quit, before the results are looked at.
        FileSizeLimit full(8); // no file can take more than 8 bytes
        ASSERT_TRUE(full.active());
        // False comes back here and after a successful quit alike, so the return value does not
        // tell whether the files were saved. The messages do.
        EXPECT_FALSE(Migration_Module::QuitApp());
    }
    const QStringList messages = TestEnvironment::dialogs().messages();
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(messages.size(), 2) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Are you sure you want to exit?"));
    // The message groups the files by folder, with the folders in the platform's own separators,
    // so both are converted before comparing.
    const QString dataFolder = QDir::toNativeSeparators(folder);
    const QString settingsFolder = QDir::toNativeSeparators(NewRejModule::app_App_Path());
    EXPECT_EQ(messages[1],
              QStringLiteral("Some files could not be written, so the changes they hold from this session are lost.\n\n"
                             "In ") + dataFolder + QStringLiteral(":\n"
                             "    viruverizu2lib.ini (program library)\n"
                             "    zv08_phantombanks.dat (phantom banks)\n"
                             "    zuvovsa_dsk.dat (bank data)\n\n"
                             "In ") + settingsFolder + QStringLiteral(":\n"
                             "    zizadeze.ini (general settings)\n"
                             "    deviridad.ini (MIDI settings)\n\n"
                             "Make sure that these folders can be written and that the disk has free space."));
    EXPECT_EQ(fixture::readFile(settingsFile("zizadeze.ini")), oldSettings) << "the old file stays";
}

TEST(Quit, ASuccessfulQuitReportsNothing)
{
    startWithModel("39");
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    // Comparing the whole list, not just its first entry, is what proves that no failure report
    // followed the question.
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    EXPECT_TRUE(QFileInfo::exists(NewRejModule::PREFER_FOLDER() + QStringLiteral("zuvovsa_kbd.dat")));
}

namespace {

// What the user sees at start-up and quit with something in the place of the
// MIDI settings file: told once at start-up, the ports chosen in the run kept
// for the run.
void startChooseThePortsAndQuit(const char* notice)
{
    // The caller must already have put the folder or link in place, because the notice belongs to
    // start-up.
    startWithModel("37");
    const QStringList told = TestEnvironment::dialogs().messages();
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
    // The notice is checked in three pieces: a beginning shared by both cases, the caller's
    // sentence in the middle and the file's full path at the end.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The MIDI settings file could not be read, so the MIDI ports and "
                                                  "options start from their defaults.")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QLatin1String(notice))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QDir::toNativeSeparators(settingsFile("deviridad.ini"))));

    // The ports chosen in the MIDI setup window.
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("Synth:out");
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Synth:in");
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    // The exit question stands alone: neither the folder, where nothing can be saved, nor the link
    // brings a second notice at quit.
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("Synth:out")) << "kept for the run";
}

} // namespace

TEST(Quit, AFolderInPlaceOfTheMidiSettingsFileIsToldOnceAtStartUpAndLeftAsItIs)
{
    // Makes a folder that carries the settings file's name. Unlike the link in the next test it is
    // not moved aside, so no ".unreadable" entry may appear.
    ASSERT_TRUE(QDir().mkpath(settingsFile("deviridad.ini")));
    startChooseThePortsAndQuit("A folder stands in the file's place. It is left as it is, and nothing is saved there "
                               "until it is moved away.");
    EXPECT_TRUE(QFileInfo(settingsFile("deviridad.ini")).isDir());
    EXPECT_FALSE(QFileInfo::exists(settingsFile("deviridad.ini.unreadable")));
}

TEST(Quit, ALinkLoopInPlaceOfTheMidiSettingsFileIsToldOnceAtStartUpKeptAsideAndTheChosenPortsAreStored)
{
    const QString path = settingsFile("deviridad.ini");
    // A relative target is looked up in the link's own folder, so this link leads to itself.
    ASSERT_EQ(::symlink("deviridad.ini", QFile::encodeName(path).constData()), 0); // opening it fails with ELOOP
    startChooseThePortsAndQuit("The file is not lost: when the MIDI settings are next saved, it is first kept in its "
                               "folder as \"deviridad.ini.unreadable\".");
    // isSymLink looks at the link itself. An exists() check would follow the loop and report false
    // even though the link was kept.
    EXPECT_TRUE(QFileInfo(settingsFile("deviridad.ini.unreadable")).isSymLink());
    // The path now leads to a readable file, with the two port names separated by one empty line.
    EXPECT_TRUE(fixture::readFile(path).contains("\nSynth:out\n\nSynth:in\n"));

    // The next start connects the ports chosen.
    MIDI_Module::MIDI_IN_STRING.clear();
    // The port name was emptied just before, so the value checked next can have come from the file
    // alone.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("Synth:out"));
    // Still just the exit question: reading the newly saved file raises no further notice.
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}
