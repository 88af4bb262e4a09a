#include "core/startup/Startup.h"

#include "core/app/App.h"
#include "core/app/BundleInProgram.h"
#include "core/app/Files_Module.h"
#include "core/app/MidiSettingsInMidi.h"
#include "core/banks/BanksInLibrary.h"
#include "core/banks/BanksInMidi.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "core/dialogs/QSnapShots.h"
#include "core/globals/GlobalsInMidi.h"
#include "core/globals/GlobalsInSetup.h"
#include "core/library/LibraryInMidi.h"
#include "core/library/Library_Class.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/NotesInSetup.h"
#include "core/phantom/PhantomClass.h"
#include "core/phantom/PhantomInMidi.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/sequencer/Seq_Module.h"
#include "core/setup/DispatchInMidi.h"
#include "core/setup/MidiSetup.h"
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
    using Files_Module::FileKind;
    Files_Module::InstallReader(FileKind::SequenceTemplates, &Seq_Module::Load_Sequence_Templates);
    Files_Module::InstallWriter(FileKind::SequenceTemplates, &ZOR_FileL_Module::Save_Sequence_Templates);
    Files_Module::InstallReader(FileKind::SnapshotPrograms, &ZOR_FileL_Module::Load_ProgramSnaps);
    Files_Module::InstallWriter(FileKind::SnapshotLibrary, &ZOR_FileL_Module::Save_SnapPrg);
}

} // namespace

void ConnectSubsystems()
{
    App::InstallSubsystemSteps(subsystemSteps());
    installDataFiles();
    BundleItems::InstallInProgram();
    Bank_Module::InstallInLibrary();
    QSnapShots::InstallInEditor();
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
}

} // namespace Startup
