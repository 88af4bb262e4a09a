#include "app/Migration_Module.h"

#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/ZOR_FileL_Module.h"
#include "library/Library_Class.h"
#include "library/new_sup_module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "phantom/PhantomClass.h"
#include "platform/Dialogs.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <exception>

namespace Migration_Module {

QString GetFolderPath(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        return QString();
    return QDir::toNativeSeparators(item.absoluteFilePath());
}

bool Save_File(const QString& path, const QByteArray& data)
{
    return WholeFile::write(path, data);
}

bool QUITED = false;

namespace {

bool g_asking = false;

// Each writing step runs on its own: one that fails does not keep the files
// after it from being written.
template <class Step>
void write(const char* what, Step&& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        App::Event_UnhandledException(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(failure.what())));
    } catch (...) {
        App::Event_UnhandledException(QLatin1String(what));
    }
}

} // namespace

bool QuitApp()
{
    if (QUITED)
        return false;
    if (g_asking)
        return true;
    MIDI_Module::MIDI_DIS = true;
    g_asking = true;
    const int answer = Dialogs::MsgBox(QStringLiteral("Are you sure you want to exit?"),
                                       Dialogs::YesNo | Dialogs::IconQuestion, QString());
    g_asking = false;
    if (answer != Dialogs::Yes) {
        // The program goes on: its next request must go out, or the on-line
        // lamp and the reply watchdog would report a connection that is fine.
        MIDI_Module::MIDI_DIS = false;
        return true;
    }
    QUITED = true;
    // The per-model file names keep following the model this run started with
    // (App::RUN_MODEL), so a model change made during the run cannot put this
    // run's data under the other model's names.
    write("library autosave", [] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->PreSave_Lib();
    });
    write("phantom bank file", [] {
        if (FileH::PhC)
            FileH::PhC->PreSave_PHANTOM(FileH::PhC->Path_PhantomData());
    });
    write("application data file", [] { ZOR_FileL_Module::PreSave_App(); });
    write("general settings file", [] { Declaration_Module::ReadWriteIni(ReadWrite::Write); });
    write("MIDI shutdown", [] { MIDI_OSX_Module::KillMIDI_OSX(); });
    return false;
}

} // namespace Migration_Module
