// The load and save dispatcher with scripted file dialogs: cancel, a chosen
// path, an existing file, and files that cannot be read or written.

#include "DataFixture.h"

#include "core/app/Files_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/dialogs/QSnapShots.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/sequencer/Seq_Module.h"
#include "setup/ADOSUP.h"
#include "support/SimulatedInstrument.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using fixture::block;
using fixture::path;
using fixture::readFile;
using fixture::slot;
using fixture::writeFile;
using Asked = ScriptedDialogs::Asked;
using Files_Module::FileKind;

namespace {

// Drives F_LOAD and F_SAVE through scripted dialogs: a test sets a path or an answer, makes the
// call, then checks the log of questions, the files on disk and the static state of Files_Module
// and ZOR_FileL_Module. A file dialog for which no path was set counts as cancelled. Static state
// outlives a test, so a test that relies on a counter sets it first.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The header is built from the model, so the model is set first. Bank memory is then
        // filled with variant 1: slot(b, p) equals block(b, p, 1) until a load changes it.
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::ZUVOV_MODEL);
        fixture::fillBankMemory(1);
    }
    ScriptedDialogs& dialogs() { return TestEnvironment::dialogs(); }
    // Keeps the open and save dialogs in the order they were asked and drops message boxes, so
    // that a question such as "replace it?" does not upset a count. Calling last() on the result
    // needs at least one file dialog to have been shown.
    QList<Asked> fileDialogs()
    {
        QList<Asked> out;
        for (const Asked& a : dialogs().asked())
            if (a.kind == Asked::OpenFile || a.kind == Asked::SaveFile)
                out << a;
        return out;
    }
};

} // namespace

TEST_F(Dispatcher, LoadingAllBanksCancelledThenChosen)
{
    const QString file = path("mine.zuv");
    // The file holds variant 2, which tells loaded programs from the variant 1 already in memory.
    writeFile(file, fixture::allBanksFile(fixture::allBanks(2)));

    // No path is set yet, so this load is a cancel: nothing is read and the slot keeps variant 1.
    Files_Module::F_LOAD(FileKind::AllBanks, QString(), 0, 0);
    EXPECT_TRUE(Files_Module::FILEMANData.isEmpty());
    EXPECT_EQ(slot(1, 1), block(1, 1, 1));

    dialogs().choosePath(file);
    Files_Module::F_LOAD(FileKind::AllBanks, QString(), 0, 0);
    EXPECT_EQ(slot(1, 1), block(1, 1, 2));
    EXPECT_EQ(ZOR_FileL_Module::FILEMANFileName, file);
    EXPECT_EQ(Files_Module::FILEMANData.size(), 98330);

    const QList<Asked> asked = fileDialogs();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].kind, Asked::OpenFile);
    EXPECT_EQ(asked[0].text, QStringLiteral("Load Zuvov All Banks Data"));
    EXPECT_EQ(asked[0].filter, QStringLiteral("Zuvov All Banks Data (*.zuv)"));
}

TEST_F(Dispatcher, LoadingABankFileAndSequenceTemplates)
{
    const QString bankFile = path("bank.syx");
    writeFile(bankFile, ZOR_FileL_Module::Save_Program_Bank(0));
    dialogs().choosePath(bankFile);
    // The third argument picks the target bank: bank 0 was saved and bank 2 receives it, so slot
    // (2, 100) ends up with the bytes made for (0, 100).
    Files_Module::F_LOAD(FileKind::ProgramBank, QString(), 2, 0);
    EXPECT_EQ(slot(2, 100), block(0, 100, 1));

    const QString templates = path("t.m_s");
    // One template of 82 bytes between the start and end marks, so the list read back has one
    // entry.
    writeFile(templates, ZOR_FileL_Module::DATA_START + QByteArray(82, 't') + ZOR_FileL_Module::DATA_END);
    dialogs().choosePath(templates);
    Files_Module::F_LOAD(FileKind::SequenceTemplates, QString(), 0, 0);
    ASSERT_TRUE(Seq_Module::SEQ_COL.has_value());
    EXPECT_EQ(*Seq_Module::SEQ_COL, QList<QByteArray>{QByteArray(82, 't')});
    EXPECT_EQ(fileDialogs().last().text, QStringLiteral("Load Sequence Templates"));
}

TEST_F(Dispatcher, ASavedProgramFileLoadsAsTheEditBufferHereAndOnTheInstrument)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    MH_Program program;
    program.SetData(block(4, 44));
    dialogs().choosePath(path("Lead"));
    // The chosen name has no extension, so the dump goes to Lead.m_p, which the load below reads
    // back.
    Files_Module::F_SAVE(FileKind::SingleProgram, QStringLiteral("Lead"), 0, ZZZZZ::Format_MH_Program_Edit(program));
    ASSERT_EQ(readFile(path("Lead.m_p")).size(), 298);

    dialogs().choosePath(path("Lead.m_p"));
    Files_Module::F_LOAD(FileKind::SingleProgram, QString(), 0, 0);
    // The load also sends the program out, so deliver() comes before the checks. What the
    // instrument receives is the file byte for byte.
    synth.deliver();
    ASSERT_TRUE(Declaration_Module::EVL_EDIT);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), block(4, 44));
    ASSERT_FALSE(synth.sysex.isEmpty());
    EXPECT_EQ(synth.sysex.last(), readFile(path("Lead.m_p")));
    EXPECT_EQ(synth.editBuffer, block(4, 44));
}

TEST_F(Dispatcher, TheUpdateWindowGetsTheChosenBytesWhateverTheirLength)
{
    // A cancel gives no value, which differs from a value holding zero bytes. The empty file
    // further down depends on that difference.
    EXPECT_FALSE(ADOSUP::instance().OpenUpdate());
    // Three bytes would fall under the ten-byte limit of F_LOAD, which this way of loading does
    // not apply.
    writeFile(path("os.syx"), "\xF0\x7E\xF7");
    dialogs().choosePath(path("os.syx"));
    EXPECT_EQ(ADOSUP::instance().OpenUpdate(), QByteArray("\xF0\x7E\xF7"));
    writeFile(path("empty.syx"), "");
    dialogs().choosePath(path("empty.syx"));
    EXPECT_EQ(ADOSUP::instance().OpenUpdate(), QByteArray()) << "an empty file is read, not taken for a cancel";
    EXPECT_EQ(fileDialogs().last().text, QStringLiteral("Load Raw Sysex Data"));
}

TEST_F(Dispatcher, FilesOfFewerThanTenBytesAreIgnored)
{
    // The counter is static, so it is zeroed to give the last check a known start. The file has
    // nine bytes, one short of the limit: they are kept in FILEMANData but not taken in as
    // snapshots.
    QSnapShots::SnapPrgCount = 0;
    writeFile(path("short.m_l"), "123456789");
    dialogs().choosePath(path("short.m_l"));
    Files_Module::F_LOAD(FileKind::SnapshotPrograms, QString(), 0, 0);
    EXPECT_EQ(Files_Module::FILEMANData, QByteArray("123456789"));
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
}

TEST_F(Dispatcher, SavingABankSuggestsItsNameAndAppendsTheExtension)
{
    dialogs().choosePath(path("My Bank"));
    // Neither the name nor the empty data is used for a bank: index 1 gives the suggestion "Bank
    // U2", and the bytes come from bank memory.
    Files_Module::F_SAVE(FileKind::ProgramBank, QStringLiteral("ignored"), 1, QByteArray());
    const Asked save = fileDialogs().last();
    EXPECT_EQ(save.kind, Asked::SaveFile);
    EXPECT_EQ(save.text, QStringLiteral("Save Zuvov Program Bank As"));
    EXPECT_EQ(save.path, QStringLiteral("Bank U2"));
    EXPECT_EQ(save.filter, QStringLiteral("Zuvov Program Bank (*.m_b *.syx)"));
    EXPECT_EQ(ZOR_FileL_Module::FILEMANFileName, path("My Bank.m_b"));
    const QByteArray written = readFile(path("My Bank.m_b"));
    // 128 programs of 300 bytes make 38400. Offset 300 is therefore the start of the second
    // record, whose fifth and sixth bytes are bank 1 and program 1, both counted from zero.
    ASSERT_EQ(written.size(), 38400);
    EXPECT_EQ(written.mid(300, 6), QByteArray("\xF0\x01\x25\x02\x01\x01", 6));
}

TEST_F(Dispatcher, AnyOfTheSevenExtensionsIsKeptAndOthersGetTheKindsOwn)
{
    // A known extension is kept even when it belongs to another kind, and in capitals too (b.SYX).
    // An unknown one is not replaced but added to: c.txt becomes c.txt.zuv.
    const struct {
        FileKind kind;
        const char* chosen;
        const char* written;
    } cases[] = {
        {FileKind::AllBanks, "a.m_p", "a.m_p"},
        {FileKind::AllBanks, "b.SYX", "b.SYX"},
        {FileKind::AllBanks, "c.txt", "c.txt.zuv"},
        {FileKind::SingleProgram, "d", "d.m_p"},
        {FileKind::SnapshotLibrary, "e", "e.m_l"},
    };
    for (const auto& c : cases) {
        dialogs().choosePath(path(QLatin1String(c.chosen)));
        // The data is not empty because a single program without bytes is refused before a dialog
        // opens.
        Files_Module::F_SAVE(c.kind, QString(), 0, QByteArray(300, 'p'));
        EXPECT_TRUE(QFileInfo(path(QLatin1String(c.written))).isFile()) << c.chosen;
    }
    EXPECT_EQ(fileDialogs().last().text, QStringLiteral("Save Zuvov Program Library As"));
}

TEST_F(Dispatcher, AProgramsSuggestedNameIsCleanedAndItsDumpWrittenAsGiven)
{
    const QByteArray dump = QByteArray(1, char(0xF0)) + QByteArray(296, 'p') + char(0xF7);
    dialogs().choosePath(path("prog.m_p"));
    // Slash, dot and colon each become a space, while the semicolon and the outer blanks go.
    Files_Module::F_SAVE(FileKind::SingleProgram, QStringLiteral(" Bass/Lead.2:x; "), 0, dump);
    EXPECT_EQ(fileDialogs().last().path, QStringLiteral("Bass Lead 2 x"));
    EXPECT_EQ(fileDialogs().last().text, QStringLiteral("Save Zuvov Program As"));
    EXPECT_EQ(readFile(path("prog.m_p")), dump);

    dialogs().choosePath(path("lib.m_l"));
    Files_Module::F_SAVE(FileKind::ProgramLibrary, QString(), 0, "library bytes");
    EXPECT_EQ(readFile(path("lib.m_l")), QByteArray("library bytes"));
}

TEST_F(Dispatcher, NothingToSaveShowsNoDialogAndCancelWritesNothing)
{
    QSnapShots::SnapPrgCount = 0;
    Files_Module::F_SAVE(FileKind::SnapshotLibrary, QString(), 0, QByteArray());
    Files_Module::F_SAVE(FileKind::SingleProgram, QStringLiteral("x"), 0, QByteArray());
    // A value outside the known kinds must end without a dialog, like the two calls before it. The
    // three calls raise one message between them.
    Files_Module::F_SAVE(static_cast<FileKind>(42), QStringLiteral("x"), 0, "data");
    EXPECT_TRUE(fileDialogs().isEmpty());
    EXPECT_EQ(dialogs().messages(), QStringList{"Nothing to save."});

    // Empty data is no obstacle here, since the bytes of all banks come from bank memory. They are
    // in FILEMANData whatever the dialog answers, so a cancel leaves them there and no file in the
    // folder.
    Files_Module::F_SAVE(FileKind::AllBanks, QString(), 0, QByteArray());
    EXPECT_EQ(fileDialogs().size(), 1);
    EXPECT_EQ(QDir(TestEnvironment::dataFolder()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(Files_Module::FILEMANData.size(), 98330) << "the bytes handed to the save stay";
}

TEST_F(Dispatcher, AnExistingFileUnderTheExtendedNameIsReplacedOnlyWhenTheUserSaysSo)
{
    // The user picks "Keep", which does not exist. The clash arises once .m_b is added, so the
    // dispatcher has to ask for itself, and it names the final file.
    writeFile(path("Keep.m_b"), "old");
    dialogs().choosePath(path("Keep"));
    dialogs().answer(Dialogs::No);
    Files_Module::F_SAVE(FileKind::ProgramBank, QString(), 0, QByteArray());
    EXPECT_EQ(readFile(path("Keep.m_b")), QByteArray("old"));
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_EQ(dialogs().messages().first(), QStringLiteral("\"Keep.m_b\" already exists. Do you want to replace it?"));

    dialogs().choosePath(path("Keep"));
    dialogs().answer(Dialogs::Yes);
    Files_Module::F_SAVE(FileKind::ProgramBank, QString(), 0, QByteArray());
    EXPECT_EQ(readFile(path("Keep.m_b")).size(), 38400);
}

TEST_F(Dispatcher, AFileThatCannotBeReadOrWrittenIsReportedAndNothingChanges)
{
    // A folder under the file's name can be neither read nor written as a file, which brings about
    // both failures without touching permissions.
    QDir().mkpath(path("folder.zuv"));
    dialogs().choosePath(path("folder.zuv"));
    Files_Module::F_LOAD(FileKind::AllBanks, QString(), 0, 0);
    EXPECT_EQ(slot(0, 0), block(0, 0, 1));
    dialogs().choosePath(path("folder.zuv"));
    Files_Module::F_SAVE(FileKind::AllBanks, QString(), 0, QByteArray());
    EXPECT_TRUE(QFileInfo(path("folder.zuv")).isDir());
    EXPECT_EQ(dialogs().messages(), (QStringList{"\"folder.zuv\" could not be read.",
                                                 "\"folder.zuv\" could not be written."}));
}

TEST_F(Dispatcher, ALoadOrSaveAskedForWhileADialogIsOpenIsRefused)
{
    // The inner call runs while the outer dialog is up. If it were let through, four dialogs would
    // be logged instead of two. No path is set, so both outer calls end as cancels.
    dialogs().whileAsking([] { Files_Module::F_SAVE(FileKind::AllBanks, QString(), 0, QByteArray()); });
    Files_Module::F_LOAD(FileKind::AllBanks, QString(), 0, 0);
    dialogs().whileAsking([] { Files_Module::F_LOAD(FileKind::RawSysex, QString(), 0, 0); });
    Files_Module::F_SAVE(FileKind::AllBanks, QString(), 0, QByteArray());
    const QList<Asked> asked = fileDialogs();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, QStringLiteral("Load Zuvov All Banks Data"));
    EXPECT_EQ(asked[1].text, QStringLiteral("Save Zuvov All Banks Data As"));
}
