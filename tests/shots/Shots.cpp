/*
 * Walks the program through its windows and saves a picture of each as a PNG file. TakeAll starts
 * the scene, runs one function for each group of windows and returns the number of failures. The
 * group functions open windows by the program's own commands and pass them to Camera::Take, which
 * settles pending work, grabs the widget and leaves saving to Keep. The groups share one running
 * program, so each has to leave views and windows as the next expects them. The scene's instrument
 * must exist throughout, because settling and waiting both make it deliver.
 */
#include "Shots.h"

#include "Scene.h"

#include "app/About.h"
#include "app/Intr.h"
#include "app/PrefWin.h"
#include "app/SelectMO.h"
#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/List_Box_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/ProgSearch.h"
#include "banks/ToolBar_Container.h"
#include "banks/WinPrgSend.h"
#include "banks/writesnd.h"
#include "controls/KelGridCont.h"
#include "controls/LedCheckClass.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/base/CurrentProgram.h"
#include "core/base/ToolWindowsView.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/ZOR_Format.h"
#include "core/midi/ZZZZZ.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/ProgramLayout.h"
#include "core/editor/ProgramPanelDesign.h"
#include "dialogs/SNAP.h"
#include "dialogs/SplitW.h"
#include "dialogs/TransWin.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/EditXMenus.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "generators/GenFilters_cont.h"
#include "generators/MorpherCont.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"
#include "globals/GlobalsWindow.h"
#include "globals/GlobalsWindows.h"
#include "library/AddToWin.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "performance/MousePad.h"
#include "performance/StatWin.h"
#include "performance/VPiano.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"
#include "platform/DragRun.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"
#include "setup/MIDI_IO.h"
#include "support/TestEnvironment.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <utility>

namespace Shots {

namespace {

// Messages go to standard error, and Qt::endl flushes each line, so that the last one is not lost
// if the run breaks off.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Runs the event loop until the condition holds, for at most the time given.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000)
{
    // The condition is tested before the clock, so one that already holds returns without a wait.
    // Each round makes the instrument deliver and runs the event loop for 10 ms, since a condition
    // may hang on either.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        Scene::Instrument().deliver();
        QTest::qWait(10);
    }
    return true;
}

// A one-shot timer of a window still waiting: what it does may change a picture.
bool oneShotPending()
{
    // Repeating timers are left out: they stay active, and waiting for them would use up the whole
    // time limit. Only QTimer objects in the tree of a top-level window are found.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive() && timer->isSingleShot())
                return true;
    return false;
}

// Whether every pixel of the picture is the same: a window that drew nothing.
bool uniform(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Needs a picture with at least one pixel, which Keep has made sure of before it calls.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

// Closes a window; one that ends when closed is gone once this returns, so
// that the next reference makes a fresh one.
void closeWindow(QWidget* window)
{
    // Null is accepted, so a window that never appeared can be passed straight on from its
    // Current() or instance().
    if (window)
        window->close();
    // Deferred deletions are asked for by type, because an ordinary processEvents call may leave
    // them for an outer event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void bringUp(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

ToolWindowsView& tools()
{
    return *ToolWindowsView::Installed();
}

void runBankMenu(MenuCommand command, int index = -1)
{
    // Calls the handler directly, without opening a menu. The index of -1 is for commands that do
    // not belong to a numbered entry.
    P_BANK::MenuHandlers().at(command)(index);
}

// The middle of a row of a list.
QPoint rowPoint(const ListBox& list, long long row)
{
    // With rows 16 high and the list scrolled by 2, row 5 gives y = 16 * 3 + 8 = 56. A row
    // scrolled out of sight gives a point outside the list, so callers choose rows near the top.
    return QPoint(40, int(list.DefaultRowHeight() * (row - list.ScrollPosition()) + list.DefaultRowHeight() / 2));
}

// Selects the rows of a list, the first one current, as clicks with Shift and
// Ctrl leave them in a list that takes several.
void selectRows(ListBox& list, std::initializer_list<long long> rows)
{
    // The current row is set first and the selection added after it, so the list of rows must not
    // be empty.
    list.SetListIndex(*rows.begin());
    for (long long row : rows)
        list.SetSelected(row, true);
}

// Drags the selected rows of a list from one of them and holds the drag over
// a row of another list, where the picture of the window is taken; the drag
// is then let go outside every window, so that nothing is dropped.
void dragOver(Camera& camera, const QString& name, QWidget& window, ListBox& from, long long fromRow, ListBox& to,
              long long toRow)
{
    // Stays false when the mouse movement below starts no drag. The empty image at the end then
    // records the picture as failed instead of leaving it out unnoticed.
    bool taken = false;
    // The runner is handed the drag that the source list starts. It plays the pointer's part
    // itself, so no real pointer has to move.
    Platform::setDragRunner([&](QDrag& drag, Qt::DropActions actions) {
        const QPoint at = rowPoint(to, toRow);
        // Qt sends a target an enter event before any move, and the list may accept the drag or
        // set up its mark in either, so both are sent in that order.
        QDragEnterEvent enter(at, actions, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&to, &enter);
        QDragMoveEvent move(at, actions, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&to, &move);
        // Lets the target repaint with its drop mark before the window is grabbed.
        QCoreApplication::processEvents();
        taken = camera.Keep(name, window.grab().toImage());
        // The picture the pointer carries.
        if (!drag.pixmap().isNull())
            camera.Keep(name + QStringLiteral("-picture"), drag.pixmap().toImage());
        // The leave event ends the hover in the target, and IgnoreAction tells the source that
        // nothing was moved or copied.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&to, &leave);
        return Qt::IgnoreAction;
    });
    const QPoint start = rowPoint(from, fromRow);
    pointer::press(from, start);
    // Three times the start distance is well past the point where a press turns into a drag: 30
    // pixels when the distance is 10.
    pointer::drag(from, start + QPoint(0, 3 * QApplication::startDragDistance()));
    pointer::release(from, start + QPoint(0, 3 * QApplication::startDragDistance()));
    // The runner refers to local variables of this call, so it must not stay installed after the
    // return.
    Platform::setDragRunner({});
    if (!taken)
        camera.Keep(name, QImage());
}

// ---------------------------------------------------------------------------
// The windows, in the order they are taken.

void startUp(Camera& camera)
{
    SelectMO* selection = SelectMO::instance();
    selection->show();
    camera.Take(QStringLiteral("model-selection"), selection);
    selection->hide();

    Intr* splash = Intr::instance();
    splash->Timer3()->stop(); // no tick opens the editor behind it
    camera.Take(QStringLiteral("splash"), splash);
    // Deleted, not just hidden, so that neither the splash nor its timers take part in later
    // settling.
    delete splash;
}

void editor(Camera& camera)
{
    EditX& editor = EditX::instance();
    bringUp(editor);
    camera.Take(QStringLiteral("editor-program-panel"), &editor);
    // Toggled twice, so the third picture shows the panel of the first. A difference between the
    // two means that the round trip left something behind.
    EditXMenus::ToggleControls_Action();
    camera.Take(QStringLiteral("editor-sequencer-panel"), &editor);
    EditXMenus::ToggleControls_Action();
    camera.Take(QStringLiteral("editor-program-panel-again"), &editor);

    // Sections count from 1, and the number is padded to two digits so that file names sort in
    // order. One zoom window serves all sections and is hidden only after the last.
    for (long long section = 1; section <= ProgramPanelDesign::SECTION_COUNT; ++section) {
        FlashEA::instance().ShowMe(section);
        camera.Take(QStringLiteral("zoom-section-%1").arg(section, 2, 10, QLatin1Char('0')), &FlashEA::instance());
    }
    FlashEA::instance().hide();
    for (long long track = 1; track <= ProgramLayout::TRACKS; ++track) {
        FlashSQ::instance().ShowMe(track);
        camera.Take(QStringLiteral("zoom-track-%1").arg(track), &FlashSQ::instance());
    }
    FlashSQ::instance().hide();
    bringUp(editor);

    // A key typed into the editor steps the note player's octave, which a
    // pop-up tells for a second; the next key steps it back.
    QTest::keyClick(&editor, Qt::Key_P);
    // Settling is off because it waits for one-shot timers, and the pop-up would be gone by then.
    // The exists() test keeps instance() from making a window just for the picture; null counts as
    // a failure.
    camera.Take(QStringLiteral("note-player-status"), StatWin::exists() ? &StatWin::instance() : nullptr, false);
    QTest::keyClick(&editor, Qt::Key_O);
    // Waits out the pop-up of the second key, which would otherwise still be up for the next
    // pictures.
    Camera::Settle();
}

void sequencerTools(Camera& camera)
{
    tools().ShowStepEditor(0, 1);
    camera.Take(QStringLiteral("step-editor"), &SeqEdit::instance());
    closeWindow(&SeqEdit::instance());

    tools().ShowSequencerFunctions();
    camera.Take(QStringLiteral("sequencer-functions"), &SeqFun::instance());
    closeWindow(&SeqFun::instance());

    tools().ShowSequenceTemplates();
    camera.Take(QStringLiteral("sequencer-templates"), &SeqlibWin::instance());
    closeWindow(&SeqlibWin::instance());
}

void setupAndGlobals(Camera& camera)
{
    EditXMenus::meuMIDISet_Action();
    MIDI_IO& setup = MIDI_IO::instance();
    // The instrument answers; the status line stops blinking once it has.
    waitFor([&] { return !setup.TimerConn->isActive(); });
    camera.Take(QStringLiteral("midi-setup-ports"), &setup);
    // The same window is switched to its other view, so it is closed only after both pictures.
    setup.SetViews(1);
    camera.Take(QStringLiteral("midi-setup-controller"), &setup);
    closeWindow(&setup);

    EditXMenus::mueMainSet_Action();
    // The window may come up late or not at all. After a timeout Current() can be null, which Take
    // records as a failure and closeWindow accepts.
    waitFor([] { return GlobalsWindow::Current() && GlobalsWindow::Current()->isVisible(); });
    camera.Take(QStringLiteral("global-settings"), GlobalsWindow::Current());
    closeWindow(GlobalsWindow::Current());
}

void bankManager(Camera& camera)
{
    EditXMenus::m_File_ProgramBanks_Action();
    P_BANK& manager = P_BANK::instance();
    const struct {
        MenuCommand item;
        const char* name;
    } forms[] = {{MenuCommand::ViewExpanded, "expanded"},
                 {MenuCommand::ViewNameOnly, "name-only"},
                 {MenuCommand::ViewNamesandCategory, "name-category"}};
    for (const auto& form : forms) {
        runBankMenu(form.item);
        camera.Take(QStringLiteral("bank-manager-banks-%1").arg(QLatin1String(form.name)), &manager);
    }
    // Back to the expanded form, so that the category pictures do not depend on which form was
    // taken last.
    runBankMenu(MenuCommand::ViewExpanded);

    ToolBar_Container* toolbar = qobject_cast<ToolBar_Container*>(manager.ToolBarC);
    toolbar->BUT_CAT_Changed();
    camera.Take(QStringLiteral("bank-manager-category"), &manager);
    // Category 24 is the one the scene files its Pad programs under, so the list is sure to have
    // entries.
    manager.PRX->CatBank->ButC_Changed(24);
    camera.Take(QStringLiteral("bank-manager-category-pads"), &manager);
    manager.PRX->CatBank->ButB_Changed(Scene::CURRENT_BANK);
    camera.Take(QStringLiteral("category-view-bank"), manager.PRX->CatBank);
    // Leaves the category view again, since later pictures of this manager expect the bank lists.
    manager.PRX->show_BANKLIST();

    EditXMenus::m_File_ProgramLibrary_Action();
    for (const auto& form : forms) {
        runBankMenu(form.item);
        camera.Take(QStringLiteral("bank-manager-library-%1").arg(QLatin1String(form.name)), &manager);
    }
    runBankMenu(MenuCommand::ViewExpanded);
    camera.Take(QStringLiteral("librarian-view"), manager.LIBW);

    // The phantom view keeps the view before it beside the phantom panel.
    EditXMenus::m_File_PhantomBanks_Action();
    camera.Take(QStringLiteral("bank-manager-phantom-beside-library"), &manager);
    // Going back to the banks first changes what the phantom view finds as the view before it, and
    // so which neighbour it keeps.
    EditXMenus::m_File_ProgramBanks_Action();
    EditXMenus::m_File_PhantomBanks_Action();
    camera.Take(QStringLiteral("bank-manager-phantom-beside-banks"), &manager);
    camera.Take(QStringLiteral("phantom-panel"), manager.PCON);
    qobject_cast<Phantom_control*>(manager.PCON)->SwitchPhan(false);
    camera.Take(QStringLiteral("phantom-panel-factory-banks"), manager.PCON);
    // Switched back, because the phantom lists are used again when the drags are taken.
    qobject_cast<Phantom_control*>(manager.PCON)->SwitchPhan(true);
    EditXMenus::m_File_ProgramBanks_Action();
}

void transfers(Camera& camera)
{
    new_sup_module::Z08_RECEIVE_BANK(0);
    camera.Take(QStringLiteral("receive-bank"), &M_REC::instance());
    closeWindow(&M_REC::instance());

    // The answer is set before the call, as the question comes up inside it and nobody is there to
    // click.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    ZOR_Format::Z08_TRANSMIT_BANK(0);
    camera.Take(QStringLiteral("transmit-bank"), &M_TRAN::instance());
    closeWindow(&M_TRAN::instance());

    // The write dialog opens once the instrument has sent its edit buffer.
    EditXMenus::ProgramWriteProgram_Action();
    waitFor([] { return writesnd::exists() && writesnd::instance().isVisible(); });
    writesnd& write = writesnd::instance();
    write.set_Type(false);
    camera.Take(QStringLiteral("write-program-bank"), &write);
    write.set_Type(true);
    camera.Take(QStringLiteral("write-program-phantom"), &write);
    // The bank form is put back before the window closes, so that the phantom choice is not what
    // it was left with.
    write.set_Type(false);
    closeWindow(&write);

    // The write queue's window asks first; More shows the list, which fills
    // as the run goes; Cancel at the end stores nothing.
    ProgramWriteQueue& queue = ProgramWriteQueue::instance();
    queue.Begin(QStringLiteral("Write/Replace Programs: "), QStringLiteral("C: 001  . . . C: 003 in the Bank?"));
    // Bank index 2 is C and slots 0 to 2 are numbers 001 to 003, so the entries agree with the
    // text given to Begin.
    for (long long k = 0; k < 3; ++k)
        queue.Queue(*Declaration_Module::ZUV_PROG[0][size_t(k)], 2, k);
    // Run() is entered below and the window has to be worked while it is running, so a timer plays
    // the user. The step counter makes each picture and click happen once, however often the timer
    // fires.
    int step = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        WinPrgSend* w = WinPrgSend::current();
        // Nothing to do until the window is up; the step stays as it is and the next tick, 5 ms
        // later, looks again.
        if (!w || !w->isVisible())
            return;
        switch (step) {
        case 0:
            // Taken without settling here and in the later steps: settling would run the event
            // loop for a while inside this callback, and the window could move on before the grab.
            camera.Take(QStringLiteral("write-queue"), w, false);
            w->PushMORE->click();
            ++step;
            break;
        case 1:
            camera.Take(QStringLiteral("write-queue-more"), w, false);
            w->PushOK->click();
            ++step;
            break;
        case 2:
            // The Done button appearing is the sign that the list has run through. Until then the
            // step stays at 2 and the tick ends here.
            if (!w->ButDone->isVisible())
                return;
            camera.Take(QStringLiteral("write-queue-done"), w, false);
            w->PushCAN->click();
            ++step;
            break;
        default:
            break;
        }
    });
    // Started before Run() and stopped right after it, so that no tick reaches a window of a later
    // picture.
    poll.start();
    queue.Run();
    poll.stop();

    ProgSearch::Open();
    camera.Take(QStringLiteral("program-search"), ProgSearch::current());
    closeWindow(ProgSearch::current());
}

void generators(Camera& camera)
{
    tools().ShowGen(false);
    SndGen& window = SndGen::instance();
    SndMutCont& genetics = *window.SndMut;
    genetics.AutoA->setChecked(false);
    // Setting the row alone is not relied on to tell the window, so the signal is emitted by hand.
    // The row is set first, because a handler may read it back from the grid.
    const auto pick = [](KelGridCont* grid, long long row) {
        grid->Row = row;
        emit grid->ValueChanged(row);
    };
    pick(genetics.PrGM, 3);
    pick(genetics.PrGD, 40);
    // Both parents have to be picked before this call. The offspring repeat from run to run
    // because the scene seeds the generators' random source; a random draw added earlier in the
    // run changes this picture.
    genetics.Generate(0);
    // The button acts on the offspring selected in the list, so each one is selected before its
    // call.
    for (long long kid : {2, 9, 31}) {
        genetics.Kids->SetListIndex(kid);
        genetics.AButton_Action();
    }
    // The second oscillator's group kept out of the breeding, as its LED's click leaves it.
    pointer::click(*genetics.GFT->EXCLF(1), QPoint(5, 5));
    camera.Take(QStringLiteral("generator-genetics"), &window);
    camera.Take(QStringLiteral("generator-genetics-exclusions"), genetics.GFT);

    tools().ShowGen(true);
    MorpherCont& morpher = *window.MorpherC;
    // Each choice is confirmed by its own Chosen call, true for PrGA and false for PrGB, before
    // the other grid is touched. Both must be in place when SetPrograms runs.
    pick(morpher.PrGA, 5);
    morpher.Chosen(true);
    pick(morpher.PrGB, 77);
    morpher.Chosen(false);
    pointer::click(*morpher.GFT->EXCLF(4), QPoint(5, 5));
    morpher.SetPrograms(30);
    camera.Take(QStringLiteral("generator-morpher"), &window);
    camera.Take(QStringLiteral("generator-morpher-exclusions"), morpher.GFT);
    closeWindow(&window);
}

void smallWindows(Camera& camera)
{
    tools().ShowSnapshots();
    camera.Take(QStringLiteral("snapshots"), &SNAP::instance());
    closeWindow(&SNAP::instance());

    EditXMenus::meuRenP_Action();
    camera.Take(QStringLiteral("rename-edit-buffer"), &renwin::instance());
    closeWindow(&renwin::instance());
    // The same class serves a second purpose here. It was closed just before, so that nothing from
    // the edit buffer's renaming carries over.
    renwin::instance().Set_RenameLib(Scene::LONG_CATEGORY, 4, QStringLiteral("LL"));
    camera.Take(QStringLiteral("rename-library-record"), &renwin::instance());
    closeWindow(&renwin::instance());

    AddToWin::instance().AddToLib(*Declaration_Module::EVL_EDIT);
    camera.Take(QStringLiteral("add-to-library"), &AddToWin::instance());
    closeWindow(&AddToWin::instance());
    AddToWin::instance().AddToSnap(*Declaration_Module::EVL_EDIT);
    camera.Take(QStringLiteral("add-to-snapshots"), &AddToWin::instance());
    closeWindow(&AddToWin::instance());

    tools().ShowPiano();
    camera.Take(QStringLiteral("virtual-piano"), &VPiano::instance());
    const QPoint besideThePiano(40, 40);
    // The piano is passed as the window to act on, so it has to stay open until the transparency
    // window is hidden again.
    TransWin::instance().ShowMe(&VPiano::instance(), 9, &besideThePiano);
    camera.Take(QStringLiteral("transparency"), &TransWin::instance());
    TransWin::instance().hide();
    closeWindow(&VPiano::instance());

    tools().ShowPad(true);
    camera.Take(QStringLiteral("xy-pad"), &MousePad::instance());
    closeWindow(&MousePad::instance());

    SplitW::instance().ShowMe(ProgramLayout::ForModel(ModuleNew::ZUVOV_MODEL)->noteParameter);
    camera.Take(QStringLiteral("note-picker"), &SplitW::instance());
    closeWindow(&SplitW::instance());

    EditXMenus::FilePreferences_Action();
    camera.Take(QStringLiteral("preferences"), PrefWin::instance());
    closeWindow(PrefWin::instance());

    // The question a bank reception asks when the instrument's data did not
    // come whole, answered with the box's Cancel.
    TestEnvironment::dialogs().onModal([&camera](QDialog& box) {
        // Shown by hand because Take refuses a widget that is not visible.
        box.show();
        camera.Take(QStringLiteral("question-box"), &box);
        box.hide();
        return int(QDialog::Rejected);
    });
    ZZZZZ::MOKBox(QStringLiteral("Data not received or received incomplete - request again?"));

    EditXMenus::AppleAbout_Action();
    camera.Take(QStringLiteral("about"), About::instance());
    About::instance()->hide();
}

// The lists with several rows selected, and a drag held over a row of another list.
void lists(Camera& camera)
{
    P_BANK& manager = P_BANK::instance();
    EditXMenus::m_File_ProgramBanks_Action();
    bringUp(manager);
    BankLista_cont& banks = *manager.PRX->BankHolder;
    // A bank list of the bank view selects one row.
    selectRows(*banks.pGrid(0), {5});
    camera.Take(QStringLiteral("list-bank-selection"), banks.pGrid(0));
    dragOver(camera, QStringLiteral("bank-manager-banks-drag-over-bank"), manager, *banks.pGrid(0), 5,
             *banks.pGrid(2), 3);

    EditXMenus::m_File_ProgramLibrary_Action();
    bringUp(manager);
    LIBWIN& librarian = *manager.LIBW;
    // Rows 1 to 3 and 7 show a run and a single row apart from it in one picture.
    selectRows(*librarian.LibGrid, {1, 2, 3, 7});
    camera.Take(QStringLiteral("list-library-selection"), librarian.LibGrid);
    selectRows(*librarian.PrgGrid, {10, 11, 12});
    camera.Take(QStringLiteral("list-librarian-bank-selection"), librarian.PrgGrid);
    // The drag starts on row 11, in the middle of the selected three, so the press lands on a row
    // that is already selected.
    dragOver(camera, QStringLiteral("bank-manager-library-drag-over-library"), manager, *librarian.PrgGrid, 11,
             *librarian.LibGrid, 5);
    // The same pair the other way round, carrying the library rows selected above.
    dragOver(camera, QStringLiteral("bank-manager-library-drag-over-bank"), manager, *librarian.LibGrid, 2,
             *librarian.PrgGrid, 4);

    // The phantom panel beside the bank lists, which take its drags.
    EditXMenus::m_File_ProgramBanks_Action();
    EditXMenus::m_File_PhantomBanks_Action();
    bringUp(manager);
    auto& phantom = *qobject_cast<Phantom_control*>(manager.PCON);
    // The bank is chosen before any program row, because the program list goes with the bank.
    phantom.Combo_Bank->SetListIndex(1);
    selectRows(*phantom.Combo_Prog, {20, 21, 22, 25});
    camera.Take(QStringLiteral("list-phantom-programs-selection"), phantom.Combo_Prog);
    camera.Take(QStringLiteral("list-phantom-banks"), phantom.Combo_Bank);
    dragOver(camera, QStringLiteral("bank-manager-phantom-drag-over-bank"), manager, *phantom.Combo_Prog, 21,
             *manager.PRX->BankHolder->pGrid(1), 6);
}

} // namespace

// Does not create the folder. It must be there already, or every save fails.
Camera::Camera(QString folder, QString prefix) : folder_(std::move(folder)), prefix_(std::move(prefix))
{
}

void Camera::Settle()
{
    // Delivers and waits at least once, then goes on while a one-shot timer is active, for about 3
    // seconds at most. Running out of time is no failure: the picture is then taken as things
    // stand.
    QElapsedTimer clock;
    clock.start();
    do {
        Scene::Instrument().deliver();
        QTest::qWait(20);
    } while (oneShotPending() && clock.elapsed() < 3000);
    // Once more after the loop, for anything the last wait caused to be sent; the posted events
    // after it bring the windows up to date.
    Scene::Instrument().deliver();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool Camera::Take(const QString& name, QWidget* shown, bool settle)
{
    // Settling runs events that may delete the widget. The guarded pointer turns null then, and
    // the test below records a failure instead of using a dead window.
    const QPointer<QWidget> widget = shown;
    if (widget && settle)
        Settle();
    // Done even when settling is off, so that layout and paint requests already posted reach the
    // picture.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!widget || !widget->isVisible()) {
        err() << name << ": the window is not shown" << Qt::endl;
        failures_ << name;
        return false;
    }
    // grab() renders the widget itself, so windows lying over it do not show, and a child widget
    // can be taken alone.
    return Keep(name, widget->grab().toImage());
}

bool Camera::Keep(const QString& name, const QImage& picture)
{
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        err() << name << ": nothing was grabbed" << Qt::endl;
        failures_ << name;
        return false;
    }
    // Only a warning: the picture is still saved and counted, and the name does not join the
    // failures.
    if (uniform(picture))
        err() << name << ": the picture is all one colour" << Qt::endl;
    // The prefix is the model in base 16, so model 37 gives names such as 25-splash.png.
    const QString file = QDir(folder_).filePath(prefix_ + QLatin1Char('-') + name + QStringLiteral(".png"));
    // An existing file is never overwritten. This catches a name used twice, but it also means
    // that the folder must hold no pictures of the same model from an earlier run.
    if (QFile::exists(file) || !picture.save(file, "PNG")) {
        err() << name << ": " << file << " could not be written (or was taken twice)" << Qt::endl;
        failures_ << name;
        return false;
    }
    ++count_;
    return true;
}

int TakeAll(long long model, const QString& folder)
{
    Camera camera(folder, QString::number(model, 16));
    // -1 means that nothing was taken, as against 0 for a run without failures. Finish is not
    // needed here, since a failed start makes no instrument.
    if (!Scene::Start(model)) {
        err() << "the program did not start" << Qt::endl;
        return -1;
    }
    // The order matters: the editor comes up before the tools that belong to it, and the drags
    // come last because they change selections in lists photographed earlier.
    startUp(camera);
    editor(camera);
    sequencerTools(camera);
    setupAndGlobals(camera);
    bankManager(camera);
    transfers(camera);
    generators(camera);
    smallWindows(camera);
    lists(camera);
    // Only after the last picture, because settling uses the instrument.
    Scene::Finish();
    err() << camera.Count() << " pictures of model " << QString::number(model, 16) << ", "
          << camera.Failures().size() << " failed" << Qt::endl;
    return int(camera.Failures().size());
}

} // namespace Shots
