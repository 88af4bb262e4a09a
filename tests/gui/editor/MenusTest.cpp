// The editor's menu bar: its menus, items, captions and shortcuts as the table
// gives them, what each item does when chosen, the keys that reach the items,
// the model marks, Quit, and the about, preferences and help pages.

#include "EditorFixture.h"

#include "app/About.h"
#include "app/PrefWin.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/SupportPage.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "dialogs/SNAP.h"
#include "dialogs/renwin.h"
#include "editor/EditXMenus.h"
#include "generators/SndGen.h"
#include "globals/GlbDK.h"
#include "globals/GlbKB.h"
#include "library/LIBWIN.h"
#include "menus/MenuEdit.h"
#include "performance/VPiano.h"
#include "platform/WebPage.h"
#include "setup/MIDI_IO.h"
#include "support/Builders.h"

#include <QAction>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// One expected menu line. A caption of "-" marks a separator, and an empty shortcut means that the
// entry has no key.
struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<Entry> entries;
};

// Two tests read this table: one compares the bar with it entry by entry, the other presses every
// shortcut in it. Both also hold fixed counts, 27 items, 7 separators and 21 shortcuts, which have
// to be changed along with the table.
const std::vector<Menu> kBar = {
    {"FileMenu", "&File",
     {{"ProgramLoadSingleProgram", "Load Single Program", "Cmd+0"},
      {"ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"},
      {"UntitledSeparator", "-", ""},
      {"m_File_ProgramBanks", "Program Banks", "F2"},
      {"m_File_ProgramLibrary", "Zuvov Bank Manager/Librarian", "F3"},
      {"m_File_PhantomBanks", "Phantom Banks", "F4"},
      {"UntitledMenu18", "-", ""},
      {"FilePreferences", "Preferences", "Cmd+'"},
      {"UntitledSeparator4", "-", ""},
      {"FileQuit", "Quit", "Cmd+Q"}}},
    {"EditMenu", "&Edit",
     {{"ToggleControls", "Sequencer/Controls     Home key", ""},
      {"UntitledSeparator0", "-", ""},
      {"meuCopyP", "Copy Program", "Cmd+C"},
      {"EditPasteProgram", "Paste Program", "Cmd+V"},
      {"ProgramWriteProgram", "Write Program", "Cmd+W"},
      {"UntitledMenu17", "-", ""},
      {"meuRenP", "Rename Program", "Cmd+N"},
      {"meuIniP", "Initialize Program", "Cmd+I"}}},
    {"MIDImnu", "MIDI",
     {{"meuMIDISet", "MIDI Setup", "Cmd+M"},
      {"mueMainSet", "Global Settings", "Cmd+G"},
      {"UntitledMenu14", "-", ""},
      {"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"},
      {"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"}}},
    {"OptionMenu", "Options",
     {{"OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"},
      {"OptionsMorpher", "Morpher", "Cmd+Shift+M"},
      {"UntitledSeparator2", "-", ""},
      {"OptionsVPiano", "Virtual Piano", "Cmd+P"}}},
    {"SnapShotMenu", "Snap Shots",
     {{"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"},
      {"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"}}},
    {"ModelMenu", "Model",
     {{"ModelZuvovDesktop", "Vazur Avizoru", ""},
      {"ModelZuvovKeyboard", "Viviz Izirodir", ""},
      {"ModelZazave4", "Zazav e4", ""}}},
    {"HelpMenu", "Help", {{"AppleAbout", "About", ""}, {"HelpHelpOnLine", "Help On Line", ""}}},
};

class EditorMenus : public EditorTest {
protected:
    static MenuEdit& bar() { return MenuEdit::instance(); }
    // Triggers the item directly, without opening its menu. For an unknown name the ASSERT leaves
    // only this helper; the failure is recorded and the calling test goes on.
    static void choose(const char* name)
    {
        QAction* item = bar().Item(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    static QString file(const char* name)
    {
        return TestEnvironment::dataFolder() + QLatin1Char('/') + QLatin1String(name);
    }
    // A line of the general settings file.
    static QByteArray settingsLine(int n)
    {
        // Lines count from 0. The file is read anew at each call, so the result shows what has
        // been written by then. A line past the end gives an empty array, and a file that cannot
        // be opened gives a text that names the trouble in the failed check.
        QFile f(file("zizadeze.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n').value(n) : QByteArray("<no file>");
    }
};

} // namespace

TEST_F(EditorMenus, TheBarHoldsTheSevenMenusAndTheirEntriesInOrder)
{
    EXPECT_EQ(&MenuEdit::instance(), &MenuEdit::instance());
    ASSERT_NE(editor().layout(), nullptr);
    ASSERT_NE(editor().layout()->menuBar(), nullptr);
    EXPECT_EQ(editor().layout()->menuBar(), SharedMenuBar::WindowBar(editor()));
    // The lists hold pointers, so equality means that the window's bar shows the very same actions
    // as the shared one, and a mark set on an action appears in both.
    EXPECT_EQ(SharedMenuBar::WindowBar(editor())->actions(), bar().actions());
    const QList<QAction*> tops = bar().actions();
    ASSERT_EQ(tops.size(), int(kBar.size()));
    int separators = 0;
    int items = 0;
    for (size_t m = 0; m < kBar.size(); ++m) {
        QMenu* menu = tops[int(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QLatin1String(kBar[m].name));
        EXPECT_EQ(menu->title(), QLatin1String(kBar[m].caption));
        const QList<QAction*> entries = menu->actions();
        // Asserted before the entries are read by position, since indexing a shorter list would
        // run past its end.
        ASSERT_EQ(entries.size(), int(kBar[m].entries.size())) << kBar[m].name;
        for (size_t e = 0; e < kBar[m].entries.size(); ++e) {
            const Entry& want = kBar[m].entries[e];
            QAction* got = entries[int(e)];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got->objectName(), QLatin1String(want.name));
            EXPECT_EQ(got->property("Caption").toString(), QLatin1String(want.caption));
            // A separator's "-" is checked in its Caption property and by isSeparator, not in its
            // text.
            if (!got->isSeparator()) {
                EXPECT_EQ(got->text(), QLatin1String(want.caption));
            }
            EXPECT_EQ(got->isSeparator(), QByteArray(want.caption) == "-");
            EXPECT_EQ(got->property("Shortcut").toString(), QLatin1String(want.shortcut));
            EXPECT_EQ(got->shortcut(), MenuEdit::ShortcutKeys(QLatin1String(want.shortcut)));
            // About, Preferences and Quit stay where they are listed.
            EXPECT_EQ(got->menuRole(), QAction::NoRole);
            // An entry may be hidden, as Zazav e4 is, so being enabled is asked only of those in
            // view.
            if (got->isVisible()) {
                EXPECT_TRUE(got->isEnabled());
            }
            EXPECT_EQ(bar().Item(QLatin1String(want.name)), got);
            (got->isSeparator() ? separators : items)++;
        }
    }
    // File has 7 items and 3 separators, Edit 6 and 2, MIDI 4 and 1, Options 3 and 1, and the last
    // three menus 2, 3 and 2 items, which makes 27 and 7.
    EXPECT_EQ(items, 27);
    EXPECT_EQ(separators, 7);
    // The stored shortcuts as keys: Cmd is Ctrl, Option is Alt.
    EXPECT_EQ(MenuEdit::ShortcutKeys(QStringLiteral("Cmd+Shift+Option+A")),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_A));
    EXPECT_EQ(MenuEdit::ShortcutKeys(QStringLiteral("Cmd+0")), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(MenuEdit::ShortcutKeys(QStringLiteral("Cmd+'")), QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
    EXPECT_EQ(MenuEdit::ShortcutKeys(QStringLiteral("F3")), QKeySequence(Qt::Key_F3));
}

TEST_F(EditorMenus, TheModelMenuMarksTheSelectedModelAndHidesTheX4)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        ModuleNew::ZUVOV_MODEL = model;
        // ShowModel sets the marks from ZUVOV_MODEL, so it has to follow the assignment.
        EditXMenus::ShowModel();
        EXPECT_FALSE(bar().Item(QStringLiteral("ModelZazave4"))->isVisible());
        EXPECT_EQ(bar().Item(QStringLiteral("ModelZuvovDesktop"))->isChecked(), model == ModuleNew::MODEL_DESKTOP);
        EXPECT_EQ(bar().Item(QStringLiteral("ModelZuvovKeyboard"))->isChecked(), model == ModuleNew::MODEL_KEYBOARD);
    }
}

TEST_F(EditorMenus, AModelItemStoresTheModelForTheNextStartAndTheRunKeepsItsOwn)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    // Kept to show in the loop that choosing a model does not replace the header in use.
    const QByteArray desktopHeader = Declarations::QHEAD;
    // The Keyboard last: the run then goes on after the other model was chosen.
    for (const char* item : {"ModelZuvovDesktop", "ModelZuvovKeyboard"}) {
        SCOPED_TRACE(item);
        EditXMenus::ShowModel();
        // Cleared for each item, so that the one message expected below belongs to this choice.
        TestEnvironment::dialogs().clear();
        choose(item);
        const QByteArray chosen = QByteArray(item) == "ModelZuvovDesktop" ? "37" : "39";
        EXPECT_EQ(settingsLine(49), chosen) << "stored even when it was the model already";
        EXPECT_EQ(ModuleNew::ZUVOV_MODEL, ModuleNew::MODEL_DESKTOP);
        EXPECT_EQ(Declarations::QHEAD, desktopHeader);
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Please restart the Zuvov Varnel.")});
        // The mark tells the model this run serves until it ends.
        EXPECT_TRUE(bar().Item(QStringLiteral("ModelZuvovDesktop"))->isChecked());
        EXPECT_FALSE(bar().Item(QStringLiteral("ModelZuvovKeyboard"))->isChecked());
    }

    // The Desktop still hears its own header and answers.
    synth.editBuffer = SimulatedInstrument::makeBlock(1, 77);
    choose("meuCopyP");
    synth.deliver();
    ASSERT_EQ(new_sup_module::PLIB->COPY_COUNT, 1);
    EXPECT_EQ(new_sup_module::PLIB->COPY[0]->GetData(), SimulatedInstrument::makeBlock(1, 77));

    // The settings written at quit keep the choice.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // Quitting writes the settings while the running model is still the desktop, so the chosen 39
    // has to be written and not the running model's 37.
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(settingsLine(49), QByteArray("39"));
}

TEST_F(EditorMenus, FileItemsLoadAndSaveProgramsAndBringUpTheBankManagerViews)
{
    Declaration_Module::EVL_EDIT->SetName("  Soft Keys  ");
    // The answer is laid ready first, because the file dialog is asked within choose.
    TestEnvironment::dialogs().choosePath(file("keys.m_p"));
    choose("ProgramSaveSingleProgram");
    // The suggested file name is the program's name without the spaces at either end.
    EXPECT_EQ(TestEnvironment::dialogs().asked().last().path, QStringLiteral("Soft Keys"));
    QFile saved(file("keys.m_p"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), ZZZZZ::Format_MH_Program_Edit(*Declaration_Module::EVL_EDIT));

    const QByteArray kept = edit();
    // The edit buffer gets other data, so that the kept bytes can only come back from the file.
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(2, 2));
    TestEnvironment::dialogs().choosePath(file("keys.m_p"));
    choose("ProgramLoadSingleProgram");
    synth.deliver();
    EXPECT_EQ(edit(), kept);
    EXPECT_EQ(synth.editBuffer, kept);

    // Program Banks comes last, because the checks after the loop describe its view.
    const struct {
        const char* item;
        long long view;
    } views[] = {{"m_File_PhantomBanks", 2}, {"m_File_ProgramLibrary", 1}, {"m_File_ProgramBanks", 0}};
    for (const auto& v : views) {
        // Hidden in each round, otherwise the window left open by the item before would satisfy
        // the check.
        P_BANK::instance().hide();
        choose(v.item);
        EXPECT_TRUE(P_BANK::instance().isVisible()) << v.item;
        EXPECT_EQ(P_BANK::instance().VIEW_TYPE, v.view) << v.item;
    }
    EXPECT_EQ(P_BANK::instance().mVIEW_TYPE, 1);
    EXPECT_TRUE(P_BANK::instance().PRX->isVisibleTo(&P_BANK::instance()));
    EXPECT_FALSE(P_BANK::instance().LIBW->isVisibleTo(&P_BANK::instance()));

    choose("FilePreferences");
    ASSERT_TRUE(PrefWin::exists());
    EXPECT_TRUE(PrefWin::instance()->isVisible());
}

TEST_F(EditorMenus, QuitAsksAndNoKeepsTheEditorOpenAndItsRequestsGoingOut)
{
    TestEnvironment::dialogs().answer(Dialogs::No);
    choose("FileQuit");
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    EXPECT_TRUE(editor().isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);

    // The next transfer is sent and answered: the watchdog finds nothing to report.
    synth.editBuffer = SimulatedInstrument::makeBlock(1, 77);
    choose("meuCopyP");
    synth.deliver();
    ASSERT_EQ(new_sup_module::PLIB->COPY_COUNT, 1);
    EXPECT_EQ(new_sup_module::PLIB->COPY[0]->GetData(), SimulatedInstrument::makeBlock(1, 77));
    // The watchdog is run by hand instead of waiting for it. The one message is the question from
    // Quit, so the count stays at 1 when the transfer was answered.
    Transmit_Support::TimerED_Action();
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "no \"Check connection.\"";
}

TEST_F(EditorMenus, EditItemsCopyPasteWriteRenameAndInitializeTheProgram)
{
    choose("ToggleControls");
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Sequencer);
    choose("ToggleControls");
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Program);

    // Paste with an empty buffer changes nothing, here or on the instrument.
    const QByteArray before = edit();
    choose("EditPasteProgram");
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_EQ(edit(), before);

    // A silent instrument leaves the request unanswered, so the copy buffer stays empty and the
    // watchdog has something to report. It is switched back on for the transfers below.
    synth.silent = true;
    choose("meuCopyP");
    synth.deliver();
    EXPECT_EQ(new_sup_module::PLIB->COPY_COUNT, 0) << "only the answer fills the buffer";
    Transmit_Support::TimerED_Action();
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Check connection.")});
    synth.silent = false;

    synth.editBuffer = SimulatedInstrument::makeBlock(2, 5);
    choose("meuCopyP");
    synth.deliver();
    // Overwritten, so that the pasted block can be told from what the edit buffer held before.
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 0));
    choose("EditPasteProgram");
    synth.deliver();
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(2, 5));

    // Write: not a window close; the answer opens the write dialog.
    choose("ProgramWriteProgram");
    EXPECT_TRUE(editor().isVisible());
    synth.deliver();
    EXPECT_TRUE(writesnd::instance().isVisible());

    choose("meuRenP");
    ASSERT_TRUE(renwin::exists());
    renwin& dialog = renwin::instance();
    EXPECT_EQ(dialog.Typex, QStringLiteral("ED"));
    EXPECT_EQ(dialog.EText->text(), QString::fromLatin1(Declaration_Module::EVL_EDIT->trimName()));
    dialog.EText->setText(QStringLiteral("Glass Bells"));
    dialog.PushButton2->click();
    synth.deliver();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->trimName(), QByteArray("Glass Bells"));
    // The name takes 16 bytes from 184 on and is filled up with spaces: 11 characters of text are
    // followed by 5 blanks.
    EXPECT_EQ(synth.editBuffer.mid(184, 16), QByteArray("Glass Bells     "));

    choose("meuIniP");
    synth.deliver();
    EXPECT_EQ(edit(), MH_Program::InitialProgram(ModuleNew::MODEL_DESKTOP));
    EXPECT_EQ(synth.editBuffer, MH_Program::InitialProgram(ModuleNew::MODEL_DESKTOP));
}

TEST_F(EditorMenus, MidiItemsOpenTheSetupAndTheModelsGlobalsAndMoveThePrograms)
{
    choose("meuMIDISet");
    EXPECT_TRUE(MIDI_IO::instance().isVisible());

    // The item looks at the model when it is chosen, so assigning another one between two choices
    // is enough to get the other window.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    choose("mueMainSet");
    EXPECT_TRUE(GlbKB::exists() && GlbKB::instance().isVisible());
    EXPECT_FALSE(GlbDK::exists());
    GlbKB::instance().close();
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    choose("mueMainSet");
    EXPECT_TRUE(GlbDK::exists() && GlbDK::instance().isVisible());
    // The closed keyboard window goes away only once the event loop has run, so it gets a pass
    // before exists is asked.
    QTest::qWait(0);
    EXPECT_FALSE(GlbKB::exists());
    GlbDK::instance().close();

    // Emptied, so that the first message recorded is the receive request itself. Its F0 and F7
    // open and close a system exclusive message.
    synth.sysex.clear();
    synth.editBuffer = SimulatedInstrument::makeBlock(1, 3);
    choose("MIDIReceiveCurrentProgram");
    synth.deliver();
    EXPECT_EQ(synth.sysex.value(0), QByteArray::fromHex("F0012506F7"));
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(1, 3));
    // After the receive both sides hold the same block, and a transmit that did nothing would go
    // unnoticed, so the edit buffer gets different data first.
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 9));
    choose("MIDITransmitCurrentProgram");
    synth.deliver();
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(0, 9));
}

TEST_F(EditorMenus, OptionAndSnapshotItemsOpenTheirWindows)
{
    choose("OptionsProgramGenetics");
    EXPECT_TRUE(SndGen::instance().isVisible());
    EXPECT_EQ(SndGen::instance().windowTitle(), QStringLiteral("Program Genetics"));
    choose("OptionsMorpher");
    // Both items bring up the same SndGen window, so the title is what tells which of them was
    // chosen.
    EXPECT_EQ(SndGen::instance().windowTitle(), QStringLiteral("Program Morpher"));
    choose("OptionsVPiano");
    EXPECT_TRUE(VPiano::instance().isVisible());

    Declaration_Module::EVL_EDIT->SetName("Snap One");
    choose("SnapShotAddSnapshot");
    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    choose("SnapShotViewSnapShots");
    SNAP& list = SNAP::instance();
    EXPECT_TRUE(list.isVisible());
    ASSERT_EQ(list.SnGrid->RowCount(), 1);
    EXPECT_EQ(list.SnGrid->CellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(list.SnGrid->CellText(0, 1), QStringLiteral("Snap One"));
}

TEST_F(EditorMenus, AboutAndHelpOnLineShowTheOneSupportAddress)
{
    choose("AppleAbout");
    ASSERT_TRUE(About::exists());
    EXPECT_TRUE(About::instance()->isVisible());
    EXPECT_EQ(About::SupportAddress(), SupportPage::Address());
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        ModuleNew::ZUVOV_MODEL = model;
        choose("HelpHelpOnLine");
    }
    // One page is opened for each model and both have the same address, so the help does not
    // depend on the model.
    EXPECT_EQ(TestEnvironment::webPages(), QStringList({SupportPage::Address(), SupportPage::Address()}));
    EXPECT_TRUE(SupportPage::DefaultAddress().endsWith(QStringLiteral("/zuvov")));
}

TEST_F(EditorMenus, HelpOnLineWithoutABrowserNamesTheAddress)
{
    // This handler reports that no page could be opened, so the item has to show the address in a
    // message instead.
    Platform::setWebPageHandler([](const QString&) { return false; });
    choose("HelpHelpOnLine");
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].contains(SupportPage::Address()));
}

TEST(SupportPage, TakesAnotherWebAddressFromTheEnvironmentAndNothingElse)
{
    const struct {
        const char* set;
        bool taken;
    } cases[] = {{"https://support.example.org/zuvov", true},
                 {"http://127.0.0.1:8080/help", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"not an address", false},
                 {"", false}};
    for (const auto& c : cases) {
        // The variable changes from case to case within one run, so Address has to read it at
        // every call and cannot keep its first result.
        qputenv("ZUVOV_VARNEL_SUPPORT_URL", c.set);
        EXPECT_EQ(SupportPage::Address(), c.taken ? QString::fromLatin1(c.set) : SupportPage::DefaultAddress()) << c.set;
    }
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // run afterwards. The checks in the loop are EXPECT and not ASSERT, so this line is reached
    // after a failure too.
    qunsetenv("ZUVOV_VARNEL_SUPPORT_URL");
    EXPECT_EQ(SupportPage::Address(), SupportPage::DefaultAddress());
}

TEST_F(EditorMenus, TheShortcutKeysReachTheirItems)
{
    editor().activateWindow();
    // Window shortcuts answer only in the active window, so no key is sent before the editor is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    TestEnvironment::dialogs().answer(Dialogs::No); // for Quit
    int checked = 0;
    for (const Menu& menu : kBar)
        for (const Entry& entry : menu.entries) {
            if (!*entry.shortcut)
                continue;
            SCOPED_TRACE(entry.name);
            QAction* item = bar().Item(QLatin1String(entry.name));
            QSignalSpy spy(item, &QAction::triggered);
            // The key is taken from the item and not from the table, so it is the translated one,
            // with Ctrl for Cmd. Each shortcut here is a single key combination, so the first
            // element is all of it.
            const QKeyCombination key = item->shortcut()[0];
            QTest::keyClick(&editor(), key.key(), key.keyboardModifiers());
            EXPECT_EQ(spy.count(), 1);
            ++checked;
            // Whatever the item opened goes away, and the editor is active again.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &editor() && w->isVisible())
                    w->close();
            // Lets the closing windows finish, with whatever they put off until the event loop
            // runs, before the next key is sent.
            QTest::qWait(0);
            editor().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
        }
    // 7 shortcuts in File, 5 in Edit, 4 in MIDI, 3 in Options and 2 in Snap Shots. The count would
    // show an entry that was passed over.
    EXPECT_EQ(checked, 21);
}

TEST_F(EditorMenus, LoadSingleProgramTellsAFileItCannotTakeAndKeepsTheEditBuffer)
{
    const QByteArray kept = edit();
    // A valid dump is the base for the near misses. It is 298 bytes long, so 297 are one short,
    // and 298 bytes of text show that the right length alone is not enough.
    const QByteArray dump = ZZZZZ::Format_MH_Program_Edit(*Declaration_Module::EVL_EDIT);
    const QString notAProgram = QStringLiteral("This is not a single program file, so nothing was loaded from it.");
    const struct {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("The file is empty, so nothing was loaded from it.")},
        {"nine bytes", QByteArray("\xF0\x01\x25\x03\x01\x02\x03\x04\xF7"), notAProgram},
        {"a program cut short", dump.left(297), notAProgram},
        {"a bank file", QByteArray(38400, '\x11'), notAProgram},
        {"text of a program's length", QByteArray(298, 'x'), notAProgram},
        {"another maker's edit-buffer dump", QByteArray(dump).replace(1, 1, "\x41"), notAProgram},
        {"another maker's program dump", build::programDump(kept, 0x25, 0, 5, 0x41), notAProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(file("wrong.m_p"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closed before the item is chosen, so that the bytes are in the file when it is opened
        // for loading.
        f.close();
        TestEnvironment::dialogs().clear();
        // Cleared after the file is written and before the load, so that a message found below can
        // only come from this case.
        synth.sysex.clear();
        TestEnvironment::dialogs().choosePath(file("wrong.m_p"));
        choose("ProgramLoadSingleProgram");
        synth.deliver();
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{c.told});
        EXPECT_EQ(edit(), kept);
        EXPECT_TRUE(synth.sysex.isEmpty()) << "nothing sent";
    }
}
