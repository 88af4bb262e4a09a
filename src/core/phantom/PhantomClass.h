#pragma once
// The phantom banks: whole program banks kept outside the instrument, the
// working copies of the bank on show and the recorded selection.
//
// Bank collection file (the phantom bank file and ".zuvov_banks" files): the
// banks of 32768 bytes back to back, the ten bytes "endofbanks", then each
// bank's name followed by CR LF.
//
// The collection fills the bank list and the program list it was last given
// (populate) and reads their selection. The panel's lists are its home: an
// operation started from the panel or the phantom menus first takes them back
// when another window (the write dialog) bound its own since.

#include "core/base/RowListView.h"
#include "core/base/SingleInstances.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PhantomClass {
public:
    static constexpr int BANK_BYTES = 128 * MH_Program::BLOCK_SIZE;
    static constexpr int MAX_BANKS = 1001;
    // Files larger than these are refused unread.
    static constexpr qint64 MAX_COLLECTION_FILE = 40LL * 1024 * 1024;
    static constexpr qint64 MAX_BANK_FILE = 16LL * 1024 * 1024;
    static constexpr int DUMP_SIZE = 300;

    // Reads the phantom bank file; when that gives no collection, starts one
    // with a bank of initialised programs.
    PhantomClass();

    // Index of the last bank; -1 = no bank.
    long long uCount = -1;
    QList<QByteArray> DATA;
    QStringList BANK_NAME;
    QByteArray NEW_LINE;
    // The lists filled and read; not owned.
    RowListView* LIST_BANK = nullptr;
    RowListView* LIST_PROG = nullptr;
    // True while the phantom panel shows the phantom banks (not a factory bank).
    bool ACTIVE = false;
    // Working copies of the 128 programs on show.
    std::array<ProgramRef, 128> PHAN_P;
    // The write dialog's page: true = phantom banks.
    bool WRITE_TYPE = false;
    // The selection as last recorded; -1 = none.
    long long phan_BANK = -1;
    long long phan_PROG = -1;

    // What the panel gives: its own lists (bound again before an operation of
    // the panel or the menus when another window bound its own since) and its
    // factory list.
    void SetHome(RowListView* banks, RowListView* programs, RowListView* factory);
    // Binds the panel's lists again when another window's are bound.
    void BindHome();
    // A list that goes away is no longer filled or read.
    void Unbind(const RowListView* list);

    // What the phantom banks reach of the windows, set in GuiViews::InstallAll.
    struct Installed {
        // The genetics pane's Top Offspring list, 256-byte blocks in order.
        // Until it is set the list is empty.
        std::function<QList<QByteArray>()> TopOffspring;
        // Brings the editor window forward.
        std::function<void()> ShowEditor;
        // The rename dialog's phantom mode for a working copy; it stores
        // through Update_Row.
        std::function<void(long long row)> RenameDialog;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("TopOffspring", TopOffspring);
            f("ShowEditor", ShowEditor);
            f("RenameDialog", RenameDialog);
        }
    };
    static Installed& Hooks();

    // ---- the collection and its file
    // Writes the collection to the file at path. An empty collection writes
    // nothing, and removes the phantom bank file, so that the next start
    // begins with "INITIAL PROGRAMS". A phantom bank file that could not be
    // read at start-up is first kept beside itself. A file that could not be
    // written is reported to Migration_Module::FileNotWritten. True when the
    // file was written.
    bool PreSave_PHANTOM(const QString& path);
    // Replaces the collection with the one in the file at path; false, with the
    // collection as it was, when the file holds none. Fills no list.
    bool PreLoad_PHANTOM(const QString& path);
    // The phantom bank file in the program's per-model folder.
    QString Path_PhantomData() const;
    // The collection as the bytes of its file; empty for an empty collection.
    // A CR in a name is written as a blank; a line feed is kept.
    QByteArray Collection_Bytes() const;
    // Replaces the collection with the one in a collection file's bytes; false,
    // the collection left as it was, when they hold none (fewer than 32768
    // bytes, a marker before the end of the first bank, or another of the
    // program's files: a library, snapshot, all-banks, bank data, bank or
    // single program file, unless a collection's marker and names stand where
    // its writer puts them). Bytes cut short (no marker) give the whole banks
    // before the cut, named by their numbers, when their first bank is one of
    // program blocks (names of blanks and characters, not text throughout);
    // CutShortText then says so. Beyond 1001 banks the rest is left out and
    // the user told how many.
    bool Collection_Load(const QByteArray& file);
    // What the user is told about bytes cut short that Collection_Load was
    // last given, the file named as `file` ("The phantom bank file"): how many
    // whole banks were loaded and what is lost. Empty when they were whole.
    QString CutShortText(const QString& file) const;

    // Appends a bank of exactly 32768 bytes (anything else is ignored) and
    // shows and opens it in the bound lists. A name shorter than 3 bytes
    // becomes the bank's number, counted from 1. With 1001 banks already the
    // bank is refused with a message. True when added.
    bool add_Bank(const QByteArray& data, const QString& name);
    // Appends a bank of 128 initialised programs, "INITIAL PROGRAMS".
    bool EXE_AddInitializedBank();
    QByteArray get_prgData(long long bank, long long program) const;
    void set_prgData(long long bank, long long program, const QByteArray& data);
    QByteArray export_Str(long long bank) const;

    // ---- the lists
    // Binds the lists, fills the bank list and restores the selection (the
    // first bank when the recorded one is gone).
    void populate(RowListView* banks, RowListView* programs);
    // Opens the bank selected in the bank list into the working copies and
    // fills the program list.
    void Select_Bank();
    // Shows working copy row in its row and writes it into the open bank;
    // nothing while a factory bank is shown.
    void Update_Row(long long row);
    // Records the lists' selected rows; true when a bank and a program are selected.
    bool assert_BP();
    // The selected program rows, ascending; none without a bank and a program.
    std::vector<long long> get_Selected();

    // ---- factory banks
    // Shows factory bank `bank` of the selected model in the program list,
    // read-only; -1 does nothing. A bank whose data is short shows no rows and
    // says so.
    void Change_FactoryList(long long bank);
    // The factory bank shown last, -1 for none.
    long long FactoryBank() const { return factoryBank_; }
    // The decimal text of n + 1.
    static QString FormatPhan(long long n);

    // ---- loading banks
    void menu_LoadBankFromFromFile();
    // The bank's programs as a bank of the collection, named after the file;
    // false with the reason told when the content yields none.
    bool Load_BankFile(const QByteArray& content, const QString& name);
    void menu_LoadFromProgramBank(long long bank);
    void menu_LoadFromGeneticsTopOffSpring();

    // ---- export and transmission
    // The 38400-byte bank file of the working copies addressed to `bank`.
    QByteArray Format_Phantom_Program_Bank(long long bank) const;
    QByteArray collectPhantomBank() const;
    // True when every working copy came as a whole program.
    bool BankComplete() const;
    void menu_ExportBank(long long bank);
    // The file name the export suggests for a target bank.
    QString ExportName(long long bank) const;
    void menu_MIDIDumpBanktoBank(long long bank);

    // ---- editing
    void EXE_CopyFromPhantom();
    void EXE_PasteToPhantom();
    void EXE_InitializePhantom();
    void EXE_renamePhantomRow(long long row);
    void EXE_renamePhantomBank(long long bank);
    void EXE_ChangeName();
    void EXE_ChangeCategory();
    // Stores the edit buffer, named and categorised, into the recorded slot.
    bool EXE_AddCurrentProg(const QString& name, long long category, bool ask);
    // The received edit buffer for the slot: stored once the input handling
    // that brought it has returned, so that its question opens outside it.
    void Store_Received(const QByteArray& block, const QString& name, long long category);
    void Send_and_edit();

    // ---- the program pop-up menu
    void construct_PROG_Popmenu(long long x, long long y);
    void EXE_PROG_menu(long long code);
    QString String_PhantomRange(long long first, long long last) const;

    // ---- menu commands
    void menu_EditNewCollection();
    // The save dialog and the file, a ".zuvov_banks" file whatever name is
    // typed (FileH::SavePath); true when a file was written.
    bool File_Save_Set();
    void menu_FileSaveBankCollectionFile();
    void menu_FileLoadBankCollectionFile();
    void menu_EditAddCurrentProgram();
    void menu_EditAddIntializedbank();
    void menu_EditClearBank();
    void menu_EditCopyX();
    void menu_EditPaste();
    void menu_EditInitialize();
    void menu_EditRename();

private:
    // Where bytes cut short were cut.
    enum class Cut {
        None,     // they were whole
        Boundary, // after a whole bank
        Bank,     // inside a bank
        Marker,   // inside the marker: every bank is whole
    };
    struct Collection {
        QList<QByteArray> data;
        QStringList names;
        long long left = 0; // banks beyond the limit, not read
        Cut cut = Cut::None;
    };
    static std::optional<Collection> readCollection(const QByteArray& file);
    // Makes what was read the collection.
    void takeCollection(Collection&& read);
    // What the user is told about bytes cut short: the file named as `file`,
    // how many whole banks were (or, before loading, can be) loaded, what is lost.
    static QString cutText(const QString& file, Cut cut, qsizetype banks, bool loaded);
    bool haveBank(long long bank) const;
    void fillProgramRow(long long row);
    void reselect(long long first, long long count);
    bool storeProgram(const QByteArray& block, const QString& name, long long category, bool ask);

    // The phantom bank file as found at start-up when it was there but could
    // not be read or held no collection: it is moved aside, for the user to
    // recover, before it is first replaced.
    QString keepFile_;
    // Where the bytes Collection_Load last read were cut, and the whole banks
    // read before the cut.
    Cut cut_ = Cut::None;
    qsizetype cutBanks_ = 0;
    RowListView* homeBanks_ = nullptr;
    RowListView* homePrograms_ = nullptr;
    RowListView* factoryList_ = nullptr;
    long long factoryBank_ = -1;
};
