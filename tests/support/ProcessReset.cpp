/*
 * Puts the process's global state back between tests, so that many tests can share one process.
 * capture() notes the values once and records, for each variable or module, a closure that undoes
 * what a test did. restore() runs the added steps, then those closures in the order they were
 * recorded, then sets the environment back and clears a pending exit. A global that is neither
 * kept here nor reset by its module or a step carries over into the next test.
 */
#include "support/ProcessReset.h"

#include "core/app/App.h"
#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Files_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/New_Fun_Module.h"
#include "core/app/Pref_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/banks/BankReception.h"
#include "core/banks/BankTransmission.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/Bank_Module_Exchange.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/BankListsView.h"
#include "core/base/BankManagerView.h"
#include "core/base/BankReceptionView.h"
#include "core/base/BankTransmissionView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/DebugView.h"
#include "core/base/EditorCommandsView.h"
#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/base/GlobalsView.h"
#include "core/base/Model.h"
#include "core/base/ModelSelectionView.h"
#include "core/base/Notes.h"
#include "core/base/OSUpdateView.h"
#include "core/base/PianoView.h"
#include "core/base/ProgramWriteView.h"
#include "core/base/Programs.h"
#include "core/base/QuestionBoxView.h"
#include "core/base/SequenceTemplatesView.h"
#include "core/base/SetupView.h"
#include "core/base/SingleInstances.h"
#include "core/base/StatusPopupView.h"
#include "core/base/StepEditorView.h"
#include "core/base/ToolWindowsView.h"
#include "core/dialogs/QSnapShots.h"
#include "core/generators/GeneratParClass.h"
#include "core/generators/ParentSources.h"
#include "core/globals/PGlobals_Module.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ColClass.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_Format.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/CaptionModule.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MapModule.h"
#include "core/sequencer/Seq_Module.h"
#include "core/performance/PadFile.h"
#include "core/setup/MidiSetup.h"
#include "core/setup/ParameterDispatch.h"
#include "core/program/MH_Program.h"
#include "core/setup/OS_Update_Module.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcessEnvironment>
#include <QTimer>

#include <vector>

namespace {

// Filled by capture() and run front to back, so the order of the keep calls is the order of the
// clean-up. The entries stay after a restore and serve again after the next test.
std::vector<std::function<void()>> g_restores;
// Kept apart from g_restores because steps may be added at any time, before or after capture(),
// and still run ahead of the restores.
std::vector<std::function<void()>> g_steps;
bool g_captured = false;
QProcessEnvironment g_environment;

// Notes the variable's value now and puts it back at each restore.
template <class T>
void keep(T& variable)
{
    // The closure holds the variable by reference and the value by copy, so the variable must last
    // as long as the process. The copy is never moved from, which lets each restore use it again.
    // For a shared pointer only the pointer is copied: changes made inside the object it points to
    // are not undone.
    g_restores.push_back([&variable, saved = variable] { variable = saved; });
}

// Chosen over the general keep for unique pointers, which cannot be copied into a closure. Nothing
// is saved: the restore destroys whatever object is held, and does nothing when the pointer is
// already empty.
template <class T>
void keep(std::unique_ptr<T>& single)
{
    // A fresh program has none of these; the last test's goes.
    g_restores.push_back([&single] { single.reset(); });
}

template <class View>
void keepView()
{
    // Views go through Installed and Install rather than a variable, so keep cannot serve them.
    // What is put back is whatever was installed at the moment of capture.
    g_restores.push_back([saved = View::Installed()] { View::Install(saved); });
}

// What the modules keep to themselves.
void keepPrivateState()
{
    // Recorded last, so these resets find the kept variables and the views already back at their
    // captured values. A reset that changes one of those variables has the final word over keep.
    g_restores.push_back([] {
        App::ResetForTest();
        BankReception::ResetForTest();
        BankTransmission::ResetForTest();
        MH_Program::ResetForTest();
        ParameterDispatch::ResetForTest();
        ProgramWriteQueue::ResetForTest();
        // Stopped before endPendingExit runs its event loops, which could otherwise deliver a
        // timeout the last test left due.
        Transmit_Support::TimerED()->stop();
        BundleItems::ResetForTest();
        Declaration_Module::ResetIniForTest();
        Declaration_Module::ResetMIDIForTest();
        Files_Module::ResetForTest();
        GeneratParClass::ResetForTest();
        Migration_Module::ResetForTest();
        MIDI_OSX_Module::ResetOutputForTest();
        MidiSetup::ResetForTest();
        NewLibrary_Module1::ResetForTest();
        PadFile::ResetForTest();
        Pref_Module::ResetForTest();
    });
    // Separate from the resets above and after them, so the hooks end as they were captured
    // whatever Migration_Module::ResetForTest does to them.
    g_restores.push_back([writers = Migration_Module::Hooks()] { Migration_Module::Hooks() = writers; });
}

void keepViews()
{
    keepView<BankListsView>();
    keepView<BankManagerView>();
    keepView<BankReceptionView>();
    keepView<BankTransmissionView>();
    keepView<DebugView>();
    keepView<EditorCommandsView>();
    keepView<EditorView>();
    keepView<GlobalsView>();
    keepView<ModelSelectionView>();
    keepView<OSUpdateView>();
    keepView<PianoView>();
    keepView<ProgramWriteView>();
    keepView<QuestionBoxView>();
    keepView<SequenceTemplatesView>();
    keepView<SetupView>();
    keepView<StatusPopupView>();
    keepView<StepEditorView>();
    keepView<ToolWindowsView>();
}

// The single instances first: they may still reach the MIDI objects and the
// programs below while they go.
void keepSingleInstances()
{
    // The same order as librarian::closeAll: the drag coordinator, the phantom collection, then
    // the library. After a fixture that has called closeAll the three are already empty and
    // nothing happens here.
    keep(Additions_Module::DRAG_P);
    keep(FileH::PhC);
    keep(new_sup_module::PLIB);
}

void keepMidi()
{
    // The client first: it lets go of its ports as it goes.
    keep(MIDI_OSX_Module::client);
    keep(MIDI_OSX_Module::MIDIOSXPortKbd);
    keep(MIDI_OSX_Module::MIDIOSXPortIN);
    keep(MIDI_OSX_Module::outport);
    keep(MIDI_OSX_Module::realSources);
    keep(MIDI_OSX_Module::realDestinations);
    // The chosen ports are put back after the client has gone, so a destination that connectOutput
    // picked from a test's client does not stay selected.
    keep(MIDI_OSX_Module::currentSource);
    keep(MIDI_OSX_Module::currentSourceKBD);
    keep(MIDI_OSX_Module::currentDest);

    using namespace MIDI_Module;
    keep(PAR_MSB);
    keep(PAR_LSB);
    keep(VAL_MSB);
    keep(VAL_LSB);
    keep(PAR_ON);
    keep(PRMC);
    keep(sMIDIMes);
    keep(ClockOn);
    keep(RealTmCnt);
    keep(VsysexOn);
    keep(CCMapActive);
    keep(SYSEXSTR);
    keep(MIDI_DIS);
    keep(Win_MIDI_IO);
    keep(Receive_TYPE);
    keep(MIDIPORT_IN_COUNT);
    keep(MIDIPORT_OUT_COUNT);
    keep(MIDIPORT_IN_NAME);
    keep(MIDIPORT_OUT_NAME);
    keep(MIDI_IN_NUMBER);
    keep(MIDI_OUT_NUMBER);
    keep(MIDI_KBD_NUMBER);
    keep(MIDI_IN_STRING);
    keep(MIDI_OUT_STRING);
    keep(MIDI_KBD_STRING);

    keep(Declarations::MACX);
    keep(Declarations::Debugon);
    keep(Declarations::XP_ON);
    keep(Declarations::sss);
    keep(Declarations::GONOT);
    keep(Declarations::QHEAD);
    keep(on_line_module::ON_LINE);
    keep(Program_Module::Receive_ON);
    keep(Program_Module::SeqEdit_Win);
    keep(Transmit_Support::WRITE_ADD_toLIB);
    keep(Transmit_Support::WRITE_ADD_toPHAN);
    keep(Transmit_Support::WRITE_ADD_toWRITE);
    keep(Transmit_Support::WRITE_ADD_toCOPY);
    keep(ZOR_Format::Q_BANK_Q);
}

void keepPrograms()
{
    // MidiFixture::SetUp puts a new program object here for each test. The restore brings back the
    // pointer held at capture and lets go of the test's object.
    keep(Declaration_Module::EVL_EDIT);
    keep(Declaration_Module::ZUV_PROG);
    keep(Program_Module::Cur_SBn);
    keep(Program_Module::Cur_SPr);
    keep(ModuleNew::ZUVOV_MODEL);
    keep(Key_Piano_Module::MIDI_CH);
    keep(Key_Piano_Module::MIDIVolume);
    keep(Key_Piano_Module::octave);
    keep(Key_Piano_Module::VPiano_Win);
    keep(Declaration_Module::MIDIOutXBuffer);
    keep(Declaration_Module::OKSelect);
    keep(Declaration_Module::sp_max);
    keep(MapModule::PAMP);
    keep(CaptionModule::BaseMenu);
}

void keepModules()
{
    keep(Seq_Module::SEQ_COL);
    keep(Seq_Module::SeqFunSeq);
    keep(Seq_Module::SeqFunFrom);
    keep(Seq_Module::SeqFunTo);
    keep(Seq_Module::SeqFunUndo);
    keep(Module_GenSupport::TopKids);
    keep(Module_GenSupport::TopKidsCount);
    keep(Module_GenSupport::MW_Kid);
    keep(Module_GenSupport::Morphers);
    keep(ModuleNew::MenuFlag);
    keep(ModuleNew::SYNCosc);
    keep(ModuleNew::SYNCenv);
    keep(ModuleNew::Win_FlashEA);
    keep(ModuleNew::Win_FlashSQ);
    keep(ModuleNew::FlashTypeEA);
    keep(New_Fun_Module::GrpName);
    // The controls are emptied one by one instead of being saved and copied back, so the container
    // keeps its number of places.
    g_restores.push_back([] {
        for (auto& control : Module_GenSupport::ParV)
            control.reset();
    });
    keep(Module_GenSupport::TableVersion);
    keep(new_sup_module::BANK_WIN);
    keep(Pref_Module::Pref_Control);
    keep(Pref_Module::PrefColor);
    keep(New_Fun_Module::MousePad_ON);
    keep(Migration_Module::QUITED);
    keep(Files_Module::FILEMANData);
    keep(Files_Module::DefExt);
    keep(App::RUN_MODEL);
    keep(App::DB_X);
    keep(App::DB_Y);
    keep(App::m_Ticks);
    keep(App::OTHER_COPY);
    keep(ZOR_FileL_Module::FILEMANFileName);
    keep(ZOR_FileL_Module::FILEMANDialogTitle);
    keep(ZOR_FileL_Module::SysexCol);
    keep(ZOR_FileL_Module::DataFileUnreadable);
    keep(Declaration_Module::PanelColor);
    keep(Declaration_Module::KnobFilmImage);
    keep(Declaration_Module::CubasePatchFileName);
    keep(Declaration_Module::CakePatchFileName);
    keep(Declaration_Module::WoodON);
    keep(Declaration_Module::LIVEEDIT);
    keep(Declaration_Module::GrMode);
    keep(Declaration_Module::SeqFun_Win);
    keep(Key_Play_Module::NOTE_KEY);
    keep(Declaration_Module::TimeIntRP);
    // Hooks() hands out a reference, so the closure writes to the module's own hooks and not to a
    // copy.
    keep(Bank_Module::Hooks());
    keep(NewLibrary_Module1::RowsHeight);
    keep(Bank_Module::Exch_Bn_A);
    keep(Bank_Module::Exch_Pr_A);
    keep(Bank_Module::Exch_Bn_B);
    keep(Bank_Module::Exch_Pr_B);
    keep(Bank_Module::EXCH_PROG_A);
    keep(Bank_Module::EXCH_PROG_B);
    keep(Bank_Module::DPR);
    keep(Bank_Module::dragprg_OBJ);
    keep(QSnapShots::SnapPrg);
    keep(QSnapShots::SnapPrgCount);
    keep(OS_Update_Module::OSUPDATETYPE);
    keep(Declaration_Module::Win_Main);
    keep(PGlobals_Module::MAIN_PAR);
}

// The environment as the program started with it: a test that points the
// program at other resources or another server leaves it so.
void restoreEnvironment()
{
    // A snapshot taken before any change, so both loops compare against what the test left. The
    // first drops names the test added: JACK_DEFAULT_SERVER, set by JackServer, goes if it was
    // absent at capture.
    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    for (const QString& name : now.keys())
        if (!g_environment.contains(name))
            qunsetenv(name.toLocal8Bit().constData());
    // The contains check is for a variable that was set but empty at capture and has since been
    // removed: value() gives an empty string for both, so comparing values alone would leave it
    // unset.
    for (const QString& name : g_environment.keys())
        if (now.value(name) != g_environment.value(name) || !now.contains(name))
            qputenv(name.toLocal8Bit().constData(), g_environment.value(name).toLocal8Bit());
}

// An exit the last test asked for while no event loop ran (the program's
// quit) stands until the application's loop runs once: every modal box and
// event loop until then would end as it starts. That loop is run once,
// empty, to lay it down.
void endPendingExit()
{
    // The zero timer ends the probe with 0 once it really runs. With an exit pending, exec returns
    // -1 at once without running, and that difference is the test.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() == 0)
        return;
    // The exit has to come from inside the loop: QCoreApplication::exec clears an earlier request
    // as it starts, so one made beforehand would be lost and the loop would not end.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace

namespace ProcessReset {

void capture()
{
    // A second call would note values already changed by a test and record every closure twice, so
    // only the first counts. It must come before any test touches the globals.
    if (g_captured)
        return;
    g_captured = true;
    g_environment = QProcessEnvironment::systemEnvironment();
    // The order matters: the single instances go while the MIDI objects and programs they may
    // reach still stand, and the modules' private resets come after everything else.
    keepSingleInstances();
    keepMidi();
    keepPrograms();
    keepModules();
    keepViews();
    keepPrivateState();
}

void restore()
{
    if (!g_captured)
        return;
    // Steps run first and so still see the state the test left. A step must not call addStep,
    // since growing g_steps would invalidate the loop walking it.
    for (const auto& step : g_steps)
        step();
    for (const auto& restore : g_restores)
        restore();
    restoreEnvironment();
    // Last, because its event loops deliver events still waiting, and their handlers should meet
    // the restored state.
    endPendingExit();
}

void addStep(std::function<void()> step)
{
    // A step cannot be removed and runs at every later restore, once for each time it was added,
    // so whatever it captures by reference must live until the process ends.
    g_steps.push_back(std::move(step));
}

} // namespace ProcessReset
