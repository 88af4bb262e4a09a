/*
 * Runs the program's start and quit paths against scripted dialogs, a test MIDI layer and real
 * files in the test folders. Most tests write a general settings file, call App::Start or
 * App::Event_Open, and then look at the globals, the dialogs asked and the files left behind. Quit
 * tests script an answer to the exit question first; QuitApp and Event_CancelClose return true
 * when the close is cancelled and false when it may go ahead. The model number decides which
 * preference folder is used, so tests that place library or bank files set it before asking for
 * the folder. Work that waits for the splash or for the end of the run is driven by pumping events
 * under a time limit.
 */
#include "app/App_Start.h"
#include "app/Intr.h"
#include "app/SelectMO.h"
#include "banks/P_BANK.h"
#include "core/app/App.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/Pref_Module.h"
#include "core/banks/Additions_Module.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/params/ModuleNew.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "dialogs/QtDialogs.h"
#include "dialogs/SNAP.h"
#include "editor/EditX.h"
#include "generators/SndGen.h"
#include "performance/MousePad.h"
#include "performance/VPiano.h"
#include "platform/Clock.h"
#include "support/TestEnvironment.h"
#include "support/gui/WhileModal.h"

#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

QString iniPath()
{
    return NewRejModule::app_App_Path() + QStringLiteral("zizadeze.ini");
}

void storeModel(const QByteArray& model)
{
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < 49; ++n)
        f.write(n == 29 ? "3\n" : "\n");
    f.write(model + '\n');
}

// Lines count from 0. A line past the end gives an empty array, while a file that cannot be opened
// gives a marker text, so a failed check shows which of the two happened.
QByteArray iniLine(int n)
{
    QFile f(iniPath());
    if (!f.open(QIODevice::ReadOnly))
        return "<no file>";
    return f.readAll().split('\n').value(n);
}

int modalsAsked()
{
    int n = 0;
    for (const auto& a : TestEnvironment::dialogs().asked())
        n += a.kind == ScriptedDialogs::Asked::Modal;
    return n;
}

// Answers the model-selection dialog by pressing the model's button.
void chooseModel(int model)
{
    // The handler has to be set before the start that opens the dialog. The cast is unchecked, so
    // the next modal dialog must be the model selection; the title check reports another one but
    // does not stop the handler.
    TestEnvironment::dialogs().onModal([model](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Zuvov Model"));
        static_cast<SelectMO&>(d).Command1(model)->click();
        return d.result();
    });
}

// A library autosave of one record in each category given (the name "Wobbles"
// for category 9), as the last run left it.
QByteArray libraryFile(std::initializer_list<int> categories)
{
    QByteArray records;
    for (int category : categories)
        records += QByteArray(117, char(category)) + char(category) + QByteArray(138, 'r');
    QByteArray headers;
    for (int n = 0; n < 32; ++n)
        headers += "CATEGORY" + QByteArray::number(n).rightJustified(2, '0')
                   + (n == 9 ? QByteArray("Wobbles") : Library_Class::Default_Category(n).toLatin1());
    return "Zuvov  Libr >" + records + "< Zuvov  Libr" + headers;
}

} // namespace

TEST(StartUp, CleanFolderAsksForTheModelThenSetsUpTheRun)
{
    // No settings file exists here, so the start has to ask, and the answer must be scripted
    // before it runs.
    chooseModel(39);
    App::Start();
    EXPECT_EQ(modalsAsked(), 1);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    EXPECT_EQ(iniLine(49), QByteArray("39")) << "the choice is stored at once";
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Key_Piano_Module::octave, 36);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_TRUE(Declaration_Module::WoodON);
    EXPECT_TRUE(Declaration_Module::LIVEEDIT);
    EXPECT_TRUE(Declarations::MACX);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, -1);
    // The third byte is the model number: 0x27 is 39. With model 37 the same header ends in 0x25.
    EXPECT_EQ(Declarations::QHEAD, QByteArray("\xF0\x01\x27", 3));
    ASSERT_TRUE(Declaration_Module::EVL_EDIT);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData().size(), 256);
    // All 3 x 128 = 384 program slots must hold a full 256-byte program, so that later code can
    // index any of them without a check.
    for (int bank = 0; bank <= 2; ++bank)
        for (int program = 0; program < 128; ++program)
            ASSERT_EQ(Declaration_Module::ZUV_PROG[bank][program]->GetData().size(), 256);
    EXPECT_NE(new_sup_module::PLIB, nullptr);
    ASSERT_NE(FileH::PhC, nullptr);
    EXPECT_EQ(FileH::PhC->BANK_NAME, QStringList{QStringLiteral("INITIAL PROGRAMS")});
    EXPECT_NE(Additions_Module::DRAG_P, nullptr);
    EXPECT_TRUE(Intr::exists());
    EXPECT_TRUE(Intr::instance()->isVisible());
}

TEST(StartUp, StoredModelOpensTheSplashWithoutAsking)
{
    storeModel("37");
    App::Start();
    EXPECT_EQ(modalsAsked(), 0);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 37);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);
    EXPECT_FALSE(Declaration_Module::WoodON);
    EXPECT_EQ(Declarations::QHEAD, QByteArray("\xF0\x01\x25", 3));
    EXPECT_TRUE(Intr::exists());
}

TEST(StartUp, ASecondCopyLeavesAtOnceWithoutShowingOrOpeningAnything)
{
    storeModel("37");
    // Holding the lock file here stands for a first running copy. The lock lives as long as this
    // object, so it must stay in scope until the start has been tried.
    QLockFile firstCopy(NewRejModule::app_Pref_Path() + QStringLiteral("Zuvov Varnel.lock"));
    ASSERT_TRUE(firstCopy.tryLock(0));
    App::Start();
    EXPECT_FALSE(Intr::exists());
    // Goes with the test, so that a later test's event loop is not ended by it.
    QObject deadline;
    // If nothing ends the event loop, this does after five seconds, and the code 99 then fails the
    // check instead of letting the test hang.
    QTimer::singleShot(5000, &deadline, [] { QCoreApplication::exit(99); });
    // QCoreApplication::exit has no effect before the loop runs, so the leaving copy has to end
    // the loop from inside it, with code 1.
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_FALSE(TestEnvironment::midi().clientOpen());
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

TEST(StartUp, StoredX4ModelAsksAgain)
{
    storeModel("41");
    chooseModel(37);
    App::Event_Open();
    EXPECT_EQ(modalsAsked(), 1);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 37);
    EXPECT_EQ(iniLine(49), QByteArray("37"));
}

TEST(StartUp, AnUnreadableGeneralSettingsFileIsToldAndKeptAsideAndTheChosenModelIsStoredAnew)
{
    QByteArray overlong;
    for (int n = 0; n < 120; ++n)
        overlong += n == 49 ? "37\n" : "\n";
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(overlong);
    }
    chooseModel(39);
    App::Event_Open();
    EXPECT_EQ(modalsAsked(), 1);
    const QStringList messages = TestEnvironment::dialogs().messages();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The general settings file could not be read")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("\"zizadeze.ini.unreadable\"")));
    EXPECT_EQ(iniLine(49), QByteArray("39")) << "the choice is stored in a new file";
    QFile kept(iniPath() + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), overlong);

    // Clearing the model imitates a new process, so the 39 found after the second open can only
    // come from the new file. The dialog and message totals must not grow.
    ModuleNew::ZUVOV_MODEL = 0;
    App::Event_Open(); // the next start
    EXPECT_EQ(modalsAsked(), 1) << "the model is not asked again";
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

TEST(StartUp, AFolderInPlaceOfTheGeneralSettingsFileIsToldOnceAndTheChosenModelStaysForTheRun)
{
    // A directory under the file's name can be neither read nor written as a file, so the choice
    // can live only in memory.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    chooseModel(39);
    App::Event_Open();
    EXPECT_EQ(modalsAsked(), 1);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    const QStringList messages = TestEnvironment::dialogs().messages();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The general settings file could not be read")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("A folder stands in the file's place. It is left as it is, and "
                                                    "nothing is saved there until it is moved away.")));

    // The record is emptied so that the check after quitting sees only what the quit itself shows:
    // the exit question, and no second notice about the folder.
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    EXPECT_TRUE(QFileInfo(iniPath()).isDir()) << "the user's folder stays";
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
}

TEST(Quit, NoKeepsTheProgramOpenWritesNothingAndAsksAgainNextTime)
{
    storeModel("37");
    App::Event_Open();
    // The stored file is removed so that any write during the declined quit would show up as a new
    // file.
    QFile::remove(iniPath());
    // No answer is scripted, and the question then counts as declined. True tells the caller to
    // cancel the close.
    EXPECT_TRUE(App::Event_CancelClose());
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    EXPECT_EQ(TestEnvironment::dialogs().asked().last().style, Dialogs::YesNo | Dialogs::IconQuestion);
    EXPECT_FALSE(MIDI_Module::MIDI_DIS) << "declining lets the next request out";
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_FALSE(Migration_Module::QUITED);
    // A declined quit must leave no state that blocks the next one, so the second request asks
    // again and the total becomes two.
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 2);
}

TEST(Quit, YesWritesTheStateOnceAndLetsEveryLaterCloseThrough)
{
    storeModel("37");
    App::Event_Open();
    Key_Piano_Module::MIDI_CH = 11;
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(iniLine(29), QByteArray("11"));

    // After a completed quit, further close requests must pass without a question or a write. With
    // the file removed, a second write would be noticed.
    QFile::remove(iniPath());
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "asked once";
    EXPECT_FALSE(QFile::exists(iniPath())) << "written once";
}

// The names that files took in the folders (created, written or renamed into
// place), in the order the system saw it happen.
class WriteOrder {
public:
    explicit WriteOrder(const QStringList& folders)
    {
        // Non-blocking mode lets names() stop when the queue is empty; a blocking read would wait
        // there for the next file event.
        fd_ = inotify_init1(IN_NONBLOCK);
        // A watch needs an existing folder, so callers create the folders first. IN_MOVED_TO
        // covers a file that is written under a temporary name and then renamed.
        for (const QString& folder : folders)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~WriteOrder() { close(fd_); }
    // Reading takes the events off the queue, so a second call returns only what happened since
    // the first. A name is kept at its first appearance, so a file that is created and then closed
    // counts once.
    QStringList names()
    {
        QStringList out;
        // The buffer is read as a row of event structures, so it needs their alignment.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The name is padded with zero bytes, and decodeName stops at the first of them.
                // An event about the folder itself has length 0 and no name.
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (!name.isEmpty() && !out.contains(name))
                    out << name;
                // Events vary in size, so the step is the fixed part plus the padded name. For
                // deviridad.ini, 13 characters are padded to 16, and the next event starts 16 + 16
                // = 32 bytes on.
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return out;
    }

private:
    int fd_ = -1;
};

TEST(Quit, YesWritesTheLibraryThePhantomBanksTheDataFileAndTheSettingsInThatOrder)
{
    storeModel("37");
    App::Event_Open();
    // The folder has to exist before the watch is set. The settings file was written earlier
    // still, so its creation by storeModel is not in the queue.
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    WriteOrder order({NewRejModule::app_App_Path(), NewRejModule::PREFER_FOLDER()});
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    const QStringList wanted{QStringLiteral("viruverizu2lib.ini"), QStringLiteral("zv08_phantombanks.dat"),
                             QStringLiteral("zuvovsa_dsk.dat"), QStringLiteral("zizadeze.ini"),
                             QStringLiteral("deviridad.ini")};
    QStringList seen;
    // Other names, such as temporary files, may appear in the folders too. Only the five wanted
    // ones are compared, in the order they were first seen.
    for (const QString& name : order.names())
        if (wanted.contains(name))
            seen << name;
    EXPECT_EQ(seen, wanted);
    EXPECT_EQ(QFileInfo(NewRejModule::PREFER_FOLDER() + wanted[0]).size(), 591) << "an empty library";
    // One bank takes 128 x 256 = 32768 bytes. The word endofbanks adds 10, the name INITIAL
    // PROGRAMS 16 and its line end 2, which makes 32796.
    EXPECT_EQ(QFileInfo(NewRejModule::PREFER_FOLDER() + wanted[1]).size(), 32796) << "one initialised bank";
    EXPECT_EQ(QFileInfo(NewRejModule::PREFER_FOLDER() + wanted[2]).size(), 98330);
    EXPECT_FALSE(TestEnvironment::midi().clientOpen()) << "MIDI is shut down after the files";
}

TEST(Quit, TheLibraryAndThePhantomBanksOfTheLastRunComeBackAndGoOutAgain)
{
    storeModel("37");
    ModuleNew::ZUVOV_MODEL = 37; // so that the files below go to the Desktop's folder
    // What the last run left.
    const QByteArray bankData(32768, '\x11');
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    ASSERT_TRUE(NewRejModule::Save_PREFER(QStringLiteral("viruverizu2lib.ini"), libraryFile({1, 1, 9})));
    ASSERT_TRUE(NewRejModule::Save_PREFER(QStringLiteral("zv08_phantombanks.dat"),
                                          bankData + bankData + "endofbanksMine\r\nYours\r\n"));

    App::Event_Open();
    // Opening the program does not load the library file yet, so the test asks for it here, as the
    // splash does in a normal run.
    App::ReadLibrary();
    Library_Class& library = *new_sup_module::PLIB;
    EXPECT_EQ(library.getCatSize(1), 2);
    EXPECT_EQ(library.getCatSize(9), 1);
    EXPECT_EQ(library.Cat_Label[9], QStringLiteral("Wobbles"));
    PhantomClass& phantom = *FileH::PhC;
    EXPECT_EQ(phantom.BANK_NAME, (QStringList{QStringLiteral("Mine"), QStringLiteral("Yours")}));
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());

    // A copy of the first item of category 1 goes into category 20. After the reload category 1
    // must still count 2 and category 20 must count 1, so the saved item has to carry its new
    // category.
    QByteArray added = library.getItem(0, 1);
    library.AddItem(added, 20);
    library.Cat_Label[20] = QStringLiteral("Arps");
    phantom.add_Bank(bankData, QStringLiteral("Theirs"));
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());

    // Fresh objects take their content from the files that the quit wrote, so these checks go
    // through the disk and not through the objects changed above.
    Library_Class next;
    EXPECT_EQ(next.getCatSize(1), 2);
    EXPECT_EQ(next.getCatSize(20), 1);
    EXPECT_EQ(next.Cat_Label[9], QStringLiteral("Wobbles"));
    EXPECT_EQ(next.Cat_Label[20], QStringLiteral("Arps"));
    PhantomClass nextBanks;
    EXPECT_EQ(nextBanks.BANK_NAME.last(), QStringLiteral("Theirs"));
    EXPECT_EQ(nextBanks.DATA, QList<QByteArray>(3, bankData));
}

TEST(Quit, AQuitBeforeTheLibraryFileWasReadLeavesWhatItHeld)
{
    storeModel("37");
    // PREFER_FOLDER depends on the current model, so the model is set before the file is placed;
    // otherwise the start with 37 would look elsewhere.
    ModuleNew::ZUVOV_MODEL = 37;
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    const QByteArray file = libraryFile({1, 1, 9});
    ASSERT_TRUE(NewRejModule::Save_PREFER(Library_Class::AutosaveName(), file));
    App::Event_Open();
    // This is the state that matters: the library in memory is empty while the file holds three
    // records. Writing it out as it is would lose them, so the whole file is compared after the
    // quit.
    ASSERT_EQ(new_sup_module::PLIB->getCatSize(1), 0) << "not read yet";
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    QFile saved(NewRejModule::PREFER_FOLDER() + Library_Class::AutosaveName());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), file) << "the library is read before it is written back";
}

TEST(Quit, ACloseRequestWhileTheQuestionIsOpenIsCancelled)
{
    storeModel("37");
    App::Event_Open();
    bool inner = false;
    // The callback runs while the exit question is still open, which is when a second close
    // request can arrive. The inner call must return true without asking, and the outer one then
    // carries on with its own answer.
    TestEnvironment::dialogs().whileAsking([&] { inner = Migration_Module::QuitApp(); });
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(inner) << "the inner request is cancelled";
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

TEST(Quit, AfterAModelChangeTheRunsFilesKeepTheirModelsNames)
{
    storeModel("37");
    App::Event_Open();
    // The model changes in the middle of the run, after the files were opened under the old one.
    // The names and the folder must stay as they were, or the quit would write this run's data
    // into the other model's files.
    ModuleNew::ChangeModel(ModuleNew::MODEL_KEYBOARD);
    EXPECT_EQ(Declaration_Module::Data_File_Name(), QStringLiteral("zuvovsa_dsk.dat"));
    EXPECT_EQ(Declaration_Module::MIDI_File_Name(), QStringLiteral("deviridad.ini"));
    EXPECT_EQ(App::PREF_FOLDER(), QStringLiteral("Zozed ive"));
    EXPECT_TRUE(NewRejModule::PREFER_FOLDER().endsWith(QStringLiteral("/Zozed ive/")));
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(iniLine(49), QByteArray("39")) << "only the general settings take the new model";
}

TEST(DoubleClick, TwoPressesWithinHalfASecondAndOnePixel)
{
    long long now = 1000;
    // The clock is replaced by a local variable, so the test decides how many ticks lie between
    // two presses.
    Platform::setTicksSource([&] { return now; });
    const struct {
        long long dt, dx, dy;
        bool dbl;
    } cases[] = {{29, 1, 1, true}, {30, 0, 0, false}, {5, 2, 0, false}, {5, 0, -2, false}, {0, -1, -1, true}};
    for (const auto& c : cases) {
        // The second press of a failed pair may itself count as a first press, so each case starts
        // more than 30 ticks after the last one.
        now += 100; // far from any earlier press
        EXPECT_FALSE(App::is_DoubleClick(50, 60));
        now += c.dt;
        EXPECT_EQ(App::is_DoubleClick(50 + c.dx, 60 + c.dy), c.dbl) << c.dt << " " << c.dx << " " << c.dy;
    }
    // Three quick presses: one pair, then a new first press.
    now += 100;
    EXPECT_FALSE(App::is_DoubleClick(5, 5));
    EXPECT_TRUE(App::is_DoubleClick(5, 5));
    // The clock stands still here, so time and place would both allow another pair. The third
    // press still gives false, because a completed pair is used up.
    EXPECT_FALSE(App::is_DoubleClick(5, 5));
    // The source refers to the local variable now and must be dropped before the test returns.
    Platform::setTicksSource({});
}

TEST(StartUp, TheLibraryFileIsReadAndMidiOpensOnceTheSplashIsOnScreen)
{
    storeModel("37");
    ModuleNew::ZUVOV_MODEL = 37; // so that the library goes to the Desktop's folder
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    ASSERT_TRUE(NewRejModule::Save_PREFER(Library_Class::AutosaveName(), libraryFile({1, 1, 9})));
    // The model is cleared after it has served to find the folder, so the start has to take it
    // from the settings file.
    ModuleNew::ZUVOV_MODEL = 0;
    App::Start();
    ASSERT_NE(new_sup_module::PLIB, nullptr);
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(1), 0) << "reading the library waits for the splash";
    EXPECT_FALSE(TestEnvironment::midi().clientOpen()) << "opening the ports waits for the splash";
    QElapsedTimer waited;
    waited.start();
    // The splash has to be painted before the waiting work runs, and that needs events. The loop
    // ends as soon as MIDI opens, so the checks below also require that the library was read by
    // then; after two seconds it gives up and they fail.
    while (!TestEnvironment::midi().clientOpen() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(Intr::instance()->hasPainted());
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(1), 2);
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(9), 1);
    EXPECT_TRUE(TestEnvironment::midi().clientOpen());
    EXPECT_EQ(TestEnvironment::midi().clientName(), QStringLiteral("Zuvov Varnel"));
}

TEST(StartUp, WithoutAMidiClientTheBoxOutlivesTheSplashAndStaysAboveTheEditor)
{
    storeModel("37");
    TestEnvironment::midi().setRefuseClient(true);
    // The scripted backend answers without a window, but this test is about the stacking of real
    // ones. setBackend hands back the old backend, and the guard puts it back however the test
    // ends.
    auto scripted = Dialogs::setBackend(std::make_unique<QtDialogs>()); // the desktop's own boxes
    const auto restore = qScopeGuard([&] { Dialogs::setBackend(std::move(scripted)); });
    EditX& editor = EditX::instance();
    // Both windows can be deleted while the steps run. A QPointer turns null then, which is how
    // the second step notices that the splash has gone.
    QPointer<QMessageBox> box;
    QPointer<Intr> splash;
    bool stayedAbove = false;
    // An open message box runs its own event loop and holds up the caller, so the test cannot go
    // on line by line. Each step waits for its condition and then does its action; the first
    // condition also stores the box for later steps.
    WhileModal steps;
    steps.then("the box", [&] { return (box = qobject_cast<QMessageBox*>(WhileModal::openBox())) != nullptr; },
               [&] {
                   EXPECT_EQ(box->text(), QStringLiteral("Couldn't create a MIDI Client..."));
                   // The splash runs its course, faster, while the box waits:
                   // it shows the editor and closes itself.
                   splash = Intr::instance();
                   EXPECT_TRUE(splash->isVisible());
                   splash->Timer3()->setInterval(5);
               })
        .then("the splash gone, the editor shown", [&] { return splash.isNull() && editor.isVisible(); })
        .then("the box above the editor", [&] {
            // The box opened while the splash was showing. Once the splash has gone, it must
            // belong to the editor's window and be active, or the editor could cover a box that
            // blocks all input.
            return box && box->isVisible() && box->windowHandle()->transientParent() == editor.windowHandle()
                   && QApplication::activeWindow() == box;
        }, [&] {
            stayedAbove = true;
            box->button(QMessageBox::Ok)->click();
        });
    // The steps start before the program does, so that they are already waiting if the box opens
    // during the start.
    steps.start();
    App::Start();
    QElapsedTimer waited;
    waited.start();
    while (!steps.done() && waited.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(steps.done());
    EXPECT_TRUE(stayedAbove);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(editor.isVisible());
}

TEST(Quit, ClosingTheEditorAsksAndNoKeepsItOpen)
{
    storeModel("37");
    App::Event_Open();
    EditX& editor = EditX::instance();
    editor.show();
    TestEnvironment::dialogs().answer(Dialogs::No);
    // QWidget::close returns false when the close event is refused, which is how the declined
    // question reaches the caller.
    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_TRUE(editor.close());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_TRUE(QFile::exists(iniPath())) << "the settings were written on Yes";
}

TEST(Quit, YesWithToolWindowsOpenClosesEveryWindowAndEndsTheRun)
{
    storeModel("37");
    App::Event_Open();
    EditX& editor = EditX::instance();
    editor.show();
    // The bank manager closes for good; the others only hide when closed.
    const QList<QPointer<QWidget>> tools{&P_BANK::instance(), &SndGen::instance(), &VPiano::instance(),
                                         &SNAP::instance(), &MousePad::instance()};
    for (QWidget* tool : tools)
        tool->show();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // The close is queued so that it happens inside the event loop started below; ending the loop
    // before it runs would have no effect.
    QTimer::singleShot(0, &editor, [&editor] { editor.close(); });
    // Goes with the test, so that a later test's event loop is not ended by it.
    QObject deadline;
    QTimer::singleShot(5000, &deadline, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop ends";
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    // Hidden windows may still exist at this point, so only visibility is checked, and the class
    // name tells which window stayed open.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}
