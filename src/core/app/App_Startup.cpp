// Start-up, the close request, failures nobody caught and the double-click test.

#include "core/app/App.h"

#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/Pref_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/base/ModelSelectionView.h"
#include "core/base/Notes.h"
#include "core/base/Programs.h"
#include "core/midi/ColClass.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "core/program/MapModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <exception>
#include <memory>
#include <utility>

namespace App {

bool OTHER_COPY = false;
long long DB_X = 0;
long long DB_Y = 0;
long long m_Ticks = 0;

namespace {

bool modelSettled()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP || ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD;
}

// Runs one start-up step. A step that fails is logged and the next one runs
// all the same, so every single-instance object exists after start-up.
template <class Step>
void step(const char* what, Step&& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        Event_UnhandledException(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(failure.what())));
    } catch (...) {
        Event_UnhandledException(QLatin1String(what));
    }
}

// A program that could not be filled still gets a full block, so that nothing
// that reads it later runs past its end.
void ensureBlock(ProgramRef& program)
{
    if (!program)
        program = std::make_shared<MH_Program>();
    if (!program->Data || program->Data->size() != MH_Program::BLOCK_SIZE)
        program->SetData(QByteArray(MH_Program::BLOCK_SIZE, '\0'));
}

// The lock that tells other copies of the program that this one uses the
// files; held until the program ends.
std::unique_ptr<QLockFile> g_filesLock;
// The lock that could not be made, when none could.
QString g_lockPath;

enum class Claim { Taken, OtherCopy, NoLock };

SubsystemSteps& installedSteps()
{
    static SubsystemSteps steps;
    return steps;
}

// Runs an installed step of a later subsystem.
void run(const std::function<void()>& installed)
{
    if (installed)
        installed();
}

Claim claimFiles()
{
    if (g_filesLock)
        return Claim::Taken;
    // Every copy that shares the settings or data files shares this folder.
    const QString folder = NewRejModule::app_Pref_Path();
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("Zuvov Varnel.lock"));
    // A copy holds the lock however long it runs; only the lock of a copy
    // that no longer runs counts as stale, and is taken over at once.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        g_filesLock = std::move(lock);
        return Claim::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Claim::OtherCopy;
    qWarning().noquote() << "No lock could be made, so another copy of the program would go unnoticed:"
                         << lock->fileName();
    g_lockPath = lock->fileName();
    return Claim::NoLock;
}

// Temporary files of saves that a crash or a power cut interrupted. Only
// while this copy holds the lock can none of them belong to a save under way.
void removeLeftovers()
{
    WholeFile::removeLeftovers(NewRejModule::app_App_Path());
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD, ModuleNew::MODEL_X4})
        WholeFile::removeLeftovers(NewRejModule::app_Pref_Path() + PrefFolderName(model));
}

} // namespace

SubsystemSteps& Hooks()
{
    return installedSteps();
}

void StartMeUp()
{
    step("note defaults", [] {
        Key_Piano_Module::MIDIVolume = 100;
        Key_Piano_Module::octave = 36;
    });
    step("general settings file", [] { Declaration_Module::ReadWriteIni(ReadWrite::Read); });
    step("model selection", [] {
        ModelSelectionView* dialog = ModelSelectionView::Installed();
        if (dialog && !modelSettled())
            dialog->SelectModel();
    });
    if (!modelSettled()) {
        // The dialog only closes with a choice; should it ever close without
        // one (or there be no dialog), the run takes its default button,
        // without storing it.
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    }
    RUN_MODEL = ModuleNew::ZUVOV_MODEL;
    step("preference file", [] { Pref_Module::ReadWritePref(ReadWrite::Read); });
    step("knob film and panel colour", [] { Declaration_Module::GetSkinColor(); });
    Declaration_Module::LIVEEDIT = true;
    step("application data file", [] {
        ZOR_FileL_Module::PreLoad_App(NewRejModule::Load_PREFER(Declaration_Module::Data_File_Name()));
    });
    step("bank memory", [] {
        for (long long bank = 0; bank <= Program_Module::BankCount(); ++bank)
            for (auto& program : Declaration_Module::ZUV_PROG[bank])
                ensureBlock(program);
    });
}

bool Event_Open()
{
    switch (claimFiles()) {
    case Claim::OtherCopy:
        OTHER_COPY = true;
        Dialogs::MsgBox(QStringLiteral("Zuvov Varnel is already running.\n\nOnly one copy at a time can use the "
                                       "program's files and the instrument, so this one quits without changing "
                                       "anything."),
                        Dialogs::IconExclamation);
        return false;
    case Claim::Taken:
        removeLeftovers();
        break;
    case Claim::NoLock:
        // The run goes on, but the user is the only guard against a second copy.
        Dialogs::MsgBox(QStringLiteral("Zuvov Varnel could not make its lock file, so it cannot tell whether another "
                                       "copy is using the same files. Run only one copy at a time, or the copies "
                                       "may write over each other's changes.\n\nMake sure that the lock file's folder "
                                       "can be written and that the disk has free space.\n\n")
                            + QDir::toNativeSeparators(g_lockPath),
                        Dialogs::IconExclamation);
        break;
    }
    step("drag coordinator", [] { run(installedSteps().dragCoordinator); });
    step("received-NRPN queue", [] {
        if (!MIDI_Module::PRMC)
            MIDI_Module::PRMC = std::make_unique<ColClass>();
    });
    Pref_Module::Pref_Control[0] = 1;
    Declarations::MACX = true;
    MIDI_Module::Receive_TYPE = -1;

    StartMeUp();

    Declaration_Module::WoodON = ModuleNew::ZUVOV_MODEL != ModuleNew::MODEL_DESKTOP;
    step("edit buffer", [] {
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        Declaration_Module::EVL_EDIT->INITIALIZE();
    });
    step("edit buffer defaults", [] { ensureBlock(Declaration_Module::EVL_EDIT); });
    step("parameter descriptions", [] { Declarations::LoadLabels(); });
    step("received-NRPN map", [] {
        if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP)
            MapModule::ZuvPamDK();
        else if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD || ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4)
            MapModule::ZuvPamKB();
    });
    step("parameter table", [] { run(installedSteps().parameterTable); });
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::ZUVOV_MODEL);
    step("program library", [] { run(installedSteps().library); });
    step("phantom banks", [] { run(installedSteps().phantomBanks); });
    return true;
}

namespace {
// Each of these happens once per run.
bool g_libraryRead = false;
bool g_midiOpened = false;
} // namespace

void ReadLibrary()
{
    if (g_libraryRead || OTHER_COPY)
        return;
    g_libraryRead = true;
    step("program library file", [] { run(installedSteps().readLibrary); });
}

void OpenMIDI()
{
    if (g_midiOpened || OTHER_COPY)
        return;
    g_midiOpened = true;
    step("MIDI", [] { MIDI_OSX_Module::Initialize_MIDI_OSX(); });
}

bool Event_CancelClose()
{
    return Migration_Module::QuitApp();
}

bool Event_UnhandledException(const QString& what)
{
    qWarning().noquote() << "Unhandled failure:" << what;
    return true;
}

bool is_DoubleClick(long long x, long long y)
{
    const long long now = Platform::Ticks();
    if (now - m_Ticks < 30 && x > DB_X - 2 && x < DB_X + 2 && y > DB_Y - 2 && y < DB_Y + 2) {
        DB_X = -100;
        DB_Y = -100;
        m_Ticks = 0;
        return true;
    }
    DB_X = x;
    DB_Y = y;
    m_Ticks = Platform::Ticks();
    return false;
}

void ResetForTest()
{
    g_filesLock.reset();
    g_lockPath.clear();
    g_libraryRead = false;
    g_midiOpened = false;
}

} // namespace App
