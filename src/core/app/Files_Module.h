#pragma once
// The load and save dispatcher: every window that opens or saves one of the
// program's data files names the file's kind; the dispatcher shows the dialog,
// reads or writes the whole file and calls the kind's reader or writer.

#include "core/app/MH_FileTypes.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace Files_Module {

// The kinds of data file, each with its file type and default extension. The
// values are those the kinds have always had; new kinds take new values.
enum class FileKind : long long {
    MainSettings = 5,        // .m_m: a type only, nothing reads or writes it
    AllBanks = 6,            // .zuv: every bank of the instrument
    SpareProgramBank = 7,    // .m_b: a program bank with a type only, nothing reads or writes it
    ProgramBank = 8,         // .m_b: one program bank, read into or written from the bank given
    ProgramLibrary = 9,      // .m_l: the library, written from the caller's bytes or the library's own
    LibraryPrograms = 10,    // .m_l: programs read into the library
    SingleProgram = 11,      // .m_p: one program as an edit-buffer dump, written from the caller's bytes
    SequenceTemplates = 12,  // .m_s: the sequence templates
    SnapshotPrograms = 13,   // .m_l: programs read into the snapshot window
    SnapshotLibrary = 14,    // .m_l: the snapshots written as a program library
    RawSysex = 15,           // .syx: read only; the caller takes the bytes from FILEMANData
};

// The bytes of the file last loaded, or last handed to a save.
extern QByteArray FILEMANData;
// The default extension of the kind last prepared (".m_b").
extern QString DefExt;

// Loads a file of the kind through an open dialog and hands it to the kind's
// reader; bank is used by ProgramBank. name and spare are not used. A file of
// fewer than 10 bytes is ignored by the sequence templates' reader; the other
// kinds tell the user about a file they cannot take, a short or empty one too.
void F_LOAD(FileKind kind, const QString& name, long long bank, long long spare);
// Lets the user choose a file of the kind through an open dialog and reads it
// whole, handing it to no reader: its bytes (none for an empty file), or
// nothing when the dialog was cancelled, the file could not be read (the user
// has been told) or another file dialog is open.
std::optional<QByteArray> ReadChosen(FileKind kind);
// Collects the kind's bytes and saves them through a save dialog suggesting
// name; bank is used by ProgramBank, text by ProgramLibrary, SingleProgram and
// SnapshotLibrary. True when the file was written; false when there was
// nothing to save, the dialog was cancelled or the file could not be written.
bool F_SAVE(FileKind kind, const QString& name, long long bank, const QByteArray& text);
// Prepares and runs the kind's dialog: mode 1 loads, 2 saves. True when a file
// was chosen (and, when saving, written).
bool SetFileDial(FileKind kind, long long mode, const QString& name);
// Shows the open (1) or save (2) dialog for a file type; true when a file was
// chosen, its path then in ZOR_FileL_Module::FILEMANFileName.
bool ShowMeOpen(long long mode, const MH_FileTypes::FileType* fileType, const QString& name);
// Whether ext is one of the program's seven extensions (letter case ignored).
bool CheckExtensions(const QString& ext);
// The whole content of a file: no bytes when it is missing or empty, nothing
// at all when it cannot be read.
std::optional<QByteArray> Load_File(const QString& path);

// The readers and writers of the kinds whose content a later subsystem holds
// (the sequence templates, the snapshots, the library), set in
// Startup::ConnectSubsystems: F_LOAD hands the kind's file to its reader,
// F_SAVE saves what its writer collects. A kind without one reads or saves
// nothing.
struct Installed {
    std::function<void(const QByteArray& data)> ReadSequenceTemplates;
    std::function<QByteArray()> WriteSequenceTemplates;
    std::function<void(const QByteArray& data)> ReadSnapshotPrograms;
    std::function<QByteArray()> WriteSnapshotLibrary;
    // The library reads its own files (ZOR_FileL_Module::Load_ProgramLibrary):
    // every chosen file goes to it, an empty one too, so that what it cannot
    // take is told to the user.
    std::function<bool(const QByteArray& content)> ReadLibrary;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("ReadSequenceTemplates", ReadSequenceTemplates);
        f("WriteSequenceTemplates", WriteSequenceTemplates);
        f("ReadSnapshotPrograms", ReadSnapshotPrograms);
        f("WriteSnapshotLibrary", WriteSnapshotLibrary);
        f("ReadLibrary", ReadLibrary);
    }
};
Installed& Hooks();

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetForTest();

} // namespace Files_Module
