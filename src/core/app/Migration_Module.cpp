#include "core/app/Migration_Module.h"

#include "core/app/App.h"
#include "core/app/Declaration_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/Formats.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "platform/Dialogs.h"
#include "platform/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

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

// The files that the saves at quit could not write, while QuitApp collects them.
struct Unwritten {
    QString what;
    QString path;
};
bool g_collecting = false;
QList<Unwritten> g_unwritten;

// The files grouped by their folders, in the order they were written.
QString unwrittenMessage(const QList<Unwritten>& files)
{
    QStringList folders;
    for (const Unwritten& file : files) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(file.path).absolutePath() + QLatin1Char('/'));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    QString text = files.size() == 1
                       ? QStringLiteral("A file could not be written, so the changes it holds from this session are lost.")
                       : QStringLiteral("Some files could not be written, so the changes they hold from this session are lost.");
    for (const QString& folder : folders) {
        text += QStringLiteral("\n\nIn ") + folder + QLatin1Char(':');
        for (const Unwritten& file : files)
            if (QDir::toNativeSeparators(QFileInfo(file.path).absolutePath() + QLatin1Char('/')) == folder)
                text += QStringLiteral("\n    ") + QFileInfo(file.path).fileName() + QStringLiteral(" (") + file.what
                        + QLatin1Char(')');
    }
    return text
           + (folders.size() == 1
                  ? QStringLiteral("\n\nMake sure that this folder can be written and that the disk has free space.")
                  : QStringLiteral("\n\nMake sure that these folders can be written and that the disk has free space."));
}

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

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

void FileNotWritten(const QString& what, const QString& path)
{
    qWarning().noquote() << "Could not write the" << what << "file:" << path;
    if (g_collecting) {
        g_unwritten.append({what, path});
        return;
    }
    // A save made while the program runs is told at once, in the same words.
    Dialogs::MsgBox(unwrittenMessage({{what, path}}), Dialogs::IconExclamation);
}

bool QuitApp()
{
    // A copy that found another one running has nothing of its own to write.
    if (QUITED || App::OTHER_COPY)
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
    g_unwritten.clear();
    g_collecting = true;
    write("library autosave", [] {
        if (const auto& save = App::Hooks().saveLibrary)
            save();
    });
    write("phantom bank file", [] {
        if (const auto& save = App::Hooks().savePhantomBanks)
            save();
    });
    write("application data file", [] { ZOR_FileL_Module::PreSave_App(); });
    write("general settings file", [] { Declaration_Module::ReadWriteIni(ReadWrite::Write); });
    write("sound generator presets", [] {
        if (const auto& save = Hooks().SaveGeneratorPresets)
            save();
    });
    write("X-Y pad file", [] {
        if (const auto& save = Hooks().SavePadFile)
            save();
    });
    write("MIDI shutdown", [] { MIDI_OSX_Module::KillMIDI_OSX(); });
    g_collecting = false;
    if (!g_unwritten.isEmpty())
        Dialogs::MsgBox(unwrittenMessage(g_unwritten), Dialogs::IconExclamation);
    g_unwritten.clear();
    return false;
}

void ResetForTest()
{
    g_asking = false;
    g_collecting = false;
    g_unwritten.clear();
}

} // namespace Migration_Module
