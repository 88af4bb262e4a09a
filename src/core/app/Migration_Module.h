#pragma once
// Paths of file items, the dispatcher's whole-file writer, and the close
// confirmation shared by the application and the editor window.

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace Migration_Module {

// The full native path of a file or folder item; empty for an empty item.
QString GetFolderPath(const QFileInfo& item);
// Replaces the file at path with the bytes (never a folder); true when written,
// false with the old file intact otherwise.
bool Save_File(const QString& path, const QByteArray& data);

// A save that could not write its file reports it here: what the file holds
// ("bank data") and its path. The saves that QuitApp makes are collected and
// named to the user in one message once they are all done; any other is told
// at once in the same words.
void FileNotWritten(const QString& what, const QString& path);

// The files of the windows that QuitApp writes too, after the program's own,
// in this order; each reports a file it could not write to FileNotWritten.
// Set in GuiViews::InstallAll; without the windows there is none.
struct Installed {
    std::function<void()> SaveGeneratorPresets; // "sound generator presets"
    std::function<void()> SavePadFile;          // "X-Y pad file"

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("SaveGeneratorPresets", SaveGeneratorPresets);
        f("SavePadFile", SavePadFile);
    }
};
Installed& Hooks();

// True once the user has confirmed the exit; never cleared.
extern bool QUITED;

// Asks once whether to exit and, on Yes, writes the program's state and shuts
// MIDI down; files it could not write are then named in one message. Returns
// true when the close is to be cancelled. While the question is open the next
// request is held back (MIDI_Module::MIDI_DIS); any answer but Yes lets
// requests out again. After a Yes every
// later call lets the close through at once; a call made while the question is
// still open is cancelled.
bool QuitApp();

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetForTest();

} // namespace Migration_Module
