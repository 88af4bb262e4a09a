#include "core/startup/Startup.h"

#include "core/app/App.h"
#include "core/app/BundleInProgram.h"
#include "core/app/Files_Module.h"
#include "core/app/MidiSettingsInMidi.h"
#include "core/banks/BanksInLibrary.h"
#include "core/banks/BanksInMidi.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "core/base/Formats.h"
#include "core/base/HookMembers.h"
#include "core/dialogs/QSnapShots.h"
#include "core/editor/ModPop.h"
#include "core/globals/GlobalsInMidi.h"
#include "core/globals/GlobalsInSetup.h"
#include "core/library/BankAccess.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryInMidi.h"
#include "core/library/Library_Class.h"
#include "core/library/SnapshotAccess.h"
#include "core/midi/BankSends.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/MidiSettingsFile.h"
#include "core/midi/Receivers.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/NotesInSetup.h"
#include "core/phantom/PhantomClass.h"
#include "core/phantom/PhantomInMidi.h"
#include "core/program/BankListsRedraw.h"
#include "core/program/MH_Program.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/sequencer/Seq_Module.h"
#include "core/setup/DispatchInMidi.h"
#include "core/setup/GlobalsAccess.h"
#include "core/setup/MidiSetup.h"
#include "core/setup/NotePlayerAccess.h"
#include "core/startup/ZOR_FileL_Module.h"

#include <memory>

namespace Startup {

namespace {

// What start-up and quit do in the later subsystems, each in the place that
// Event_Open, ReadLibrary and QuitApp give it.
App::SubsystemSteps subsystemSteps()
{
    App::SubsystemSteps steps;
    steps.dragCoordinator = [] {
        if (!Additions_Module::DRAG_P)
            Additions_Module::DRAG_P = std::make_unique<drag_Class_Prg>();
    };
    steps.parameterTable = [] { New_Fun_Module::Construct_MH(); };
    steps.library = [] {
        // Its autosave is read once the splash is on screen (ReadLibrary): a
        // large library would keep the splash from showing meanwhile.
        if (!new_sup_module::PLIB)
            new_sup_module::PLIB = std::make_unique<Library_Class>(Library_Class::AutosaveLater{});
    };
    steps.phantomBanks = [] {
        // The constructor loads the phantom bank file.
        if (!FileH::PhC)
            FileH::PhC = std::make_unique<PhantomClass>();
    };
    steps.readLibrary = [] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->ReadAutosave();
    };
    steps.saveLibrary = [] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->PreSave_Lib();
    };
    steps.savePhantomBanks = [] {
        if (FileH::PhC)
            FileH::PhC->PreSave_PHANTOM(FileH::PhC->Path_PhantomData());
    };
    return steps;
}

// The dispatcher's kinds whose content a later subsystem holds.
void installDataFiles()
{
    Files_Module::Installed& files = Files_Module::Hooks();
    files.ReadSequenceTemplates = &Seq_Module::Load_Sequence_Templates;
    files.WriteSequenceTemplates = &ZOR_FileL_Module::Save_Sequence_Templates;
    files.ReadSnapshotPrograms = &ZOR_FileL_Module::Load_ProgramSnaps;
    files.WriteSnapshotLibrary = &ZOR_FileL_Module::Save_SnapPrg;
    // The load dispatcher hands library files to the library's readers.
    files.ReadLibrary = &LibraryFiling::Load_Library;
}

// What the earlier floors reach of the library in use: its category names,
// and the editor's items that copy, paste and name categories through it.
void installLibrary()
{
    Categories::Hooks().Name = [](long long category) -> QString {
        return new_sup_module::PLIB ? new_sup_module::PLIB->Cat_Label[category] : Categories::DefaultName(category);
    };
    ModPop::Installed& editorItems = ModPop::Hooks();
    editorItems.CopyProgram = [](const MH_Program& program) {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->copy_Add_OneProgram(program, true);
    };
    editorItems.CopyEditProgram = [] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->copy_Add_EditProgram();
    };
    editorItems.PasteToEdit = [] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->copy_PasteToEdit();
    };
    editorItems.PasteToBank = [](long long bank, long long program) {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->copy_PasteToBank(bank, program);
    };
    editorItems.CategoryName = [](long long category) -> QString {
        return new_sup_module::PLIB ? new_sup_module::PLIB->Cat_Label[category] : QString();
    };
}

// The snapshot store as the library's copy buffer and the editor's "add
// snapshot" item reach it.
void installSnapshots()
{
    SnapshotAccess::Hooks().at = &QSnapShots::At;
    SnapshotAccess::Hooks().add = &QSnapShots::AddSnapShot;
    ModPop::Hooks().AddSnapshot = &QSnapShots::AddSnapShot;
}

} // namespace

void ConnectSubsystems()
{
    App::Hooks() = subsystemSteps();
    installDataFiles();
    installLibrary();
    installSnapshots();
    BundleItems::InstallInProgram();
    Bank_Module::InstallInLibrary();
    PGlobals_Module::InstallInSetup();
    Key_Play_Module::InstallInSetup();
    MidiSetup::InstallDeviceWatch();
    // Received messages reach their owners through the receivers each installs.
    ZZZZZ::InstallInMidi();
    Declaration_Module::InstallMidiSettingsInMidi();
    MidiSetup::InstallDispatchInMidi();
    PGlobals_Module::InstallInMidi();
    new_sup_module::InstallInMidi();
    Bank_Module::InstallInMidi();
    FileH::InstallPhantomInMidi();
    // A line left out above fails here at once, and in the tests.
    Q_ASSERT_X(UnsetHooks().isEmpty(), "Startup::ConnectSubsystems", qPrintable(UnsetHooks().join(u", ")));
}

QStringList UnsetHooks()
{
    using HookMembers::UnsetMembers;
    QStringList unset;
    UnsetMembers(unset, "App", App::Hooks());
    UnsetMembers(unset, "Files_Module", Files_Module::Hooks());
    UnsetMembers(unset, "Categories", Categories::Hooks());
    UnsetMembers(unset, "ModPop", ModPop::Hooks());
    UnsetMembers(unset, "SnapshotAccess", SnapshotAccess::Hooks());
    UnsetMembers(unset, "MH_Program", MH_Program::Hooks());
    UnsetMembers(unset, "BankAccess", BankAccess::Hooks());
    UnsetMembers(unset, "GlobalsAccess", GlobalsAccess::Hooks());
    UnsetMembers(unset, "NotePlayerAccess", NotePlayerAccess::Hooks());
    if (!MIDI_OSX_Module::DeviceWatchSet())
        unset.append(QStringLiteral("MIDI_OSX_Module::DeviceWatch"));
    UnsetMembers(unset, "Receivers", Receivers::Hooks());
    UnsetMembers(unset, "MidiSettingsFile", MidiSettingsFile::Hooks());
    UnsetMembers(unset, "BankSends", BankSends::Hooks());
    UnsetMembers(unset, "BankListsRedraw", BankListsRedraw::Hooks());
    return unset;
}

} // namespace Startup
