#pragma once
// The application object's module-level operations: start-up, the close
// confirmation, the double-click history and the version data.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace App {

// The model's folder name inside the user's preferences folder.
QString PREF_FOLDER();

// Where the generator and pad preset files live: the program's folder inside
// the user's preferences folder (NewRejModule::PREFER_FOLDER), ending in "/";
// empty when it cannot be built.
QString path_Preferences();
// The whole content of the preset file of that name: no bytes when the file is
// missing or empty (or the location is unusable); nothing at all when the file
// is there but cannot be read.
std::optional<QByteArray> Preference_File_Load_Bin(const QString& name);
// Replaces the preset file of that name with the bytes, creating the folder
// when needed; false when it could not be written (the old file stays).
bool Preference_File_Save_Bin(const QString& name, const QByteArray& block);

// The model whose files this run reads and writes, set once start-up has
// settled the model. A model change during the run only takes effect at the
// next start, so until then every per-model file name keeps following this
// one; 0 (before start-up) lets the names follow ModuleNew::ZUVOV_MODEL.
extern long long RUN_MODEL;
// RUN_MODEL once set, otherwise ModuleNew::ZUVOV_MODEL.
long long FilesModel();

// Version data.
constexpr int MajorVersion = 3;
constexpr int MinorVersion = 0;
constexpr int BugVersion = 3;
constexpr bool FinalRelease = true;
QString ShortVersion(); // "3.0.3"
QString LongVersion();  // drawn after "Version " by the splash and about windows

// Click history of is_DoubleClick, shared by every caller.
extern long long DB_X;
extern long long DB_Y;
extern long long m_Ticks; // ticks of 1/60 second

// The model's folder name for a model value (PREF_FOLDER for the run's model).
QString PrefFolderName(long long model);

// Set when start-up found another copy of the program running with the same
// files: this copy then reads, writes and opens nothing, and leaves.
extern bool OTHER_COPY;

// What start-up and quit do in the subsystems built after this one (the
// parameter tables, the library, the phantom banks and the drag
// coordinator), set in Startup::ConnectSubsystems before the open event.
// Event_Open, ReadLibrary and Migration_Module::QuitApp run each step in its
// place; a step that is not set is skipped.
struct SubsystemSteps {
    std::function<void()> dragCoordinator;     // makes DRAG_P
    std::function<void()> parameterTable;      // builds the parameter table
    std::function<void()> library;             // makes PLIB; its autosave waits for ReadLibrary
    std::function<void()> phantomBanks;        // makes PhC, which loads the phantom bank file
    std::function<void()> readLibrary;         // reads the library's autosave into PLIB
    std::function<void()> saveLibrary;         // writes the library's autosave at quit
    std::function<void()> savePhantomBanks;    // writes the phantom bank file at quit

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("dragCoordinator", dragCoordinator);
        f("parameterTable", parameterTable);
        f("library", library);
        f("phantomBanks", phantomBanks);
        f("readLibrary", readLibrary);
        f("saveLibrary", saveLibrary);
        f("savePhantomBanks", savePhantomBanks);
    }
};
SubsystemSteps& Hooks();

// The open event. First makes sure that no other copy of the program runs with
// the same files (a lock in the preferences folder, held for the whole run; a
// copy that crashed leaves no valid lock) and removes what interrupted saves
// left in the program's folders; then creates the single-instance objects and
// reads the settings and data files, every step running even when an earlier
// one failed; the program library is made, but its file waits for
// ReadLibrary. False, after telling the user, when another copy runs: nothing
// has been read or set up then.
bool Event_Open();
// Reads the program library's autosave into the library Event_Open made;
// runs once, and never in a copy that found another one running. Start-up
// calls it once the splash is on screen, before OpenMIDI.
void ReadLibrary();
// Starts MIDI (client, ports, the saved devices); runs once, and never in a
// copy that found another one running.
void OpenMIDI();
// Reads the settings, settles the model and restores bank memory; called by Event_Open.
void StartMeUp();
// The platform's request to close the application; true cancels it.
bool Event_CancelClose();
// A failure that no routine caught: written to the log, reported handled.
bool Event_UnhandledException(const QString& what);
// True when this press completes a double-click (half a second, one pixel).
bool is_DoubleClick(long long x, long long y);

// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
// The lock on the files goes with it.
void ResetForTest();

} // namespace App
