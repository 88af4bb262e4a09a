// The data-file formats: section finding, all-banks files, bank files and
// sysex splitting, single program files, sequence template and snapshot files.

#include "DataFixture.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/dialogs/QSnapShots.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZOR_Zip.h"
#include "core/sequencer/Seq_Module.h"
#include "core/startup/ZOR_FileL_Module.h"

#include <gtest/gtest.h>

using namespace ZOR_FileL_Module;
using fixture::block;
using fixture::slot;
using build::editDump;
using build::programDump;

namespace {

// Sets the model and the header built from it together, so that a test never runs with one model
// selected and the header of another.
void selectModel(long long model)
{
    ModuleNew::ZUVOV_MODEL = model;
    Declarations::QHEAD = Declarations::BuildHeader(model);
}

// Takes ints because a value such as 0xF0 in a braced list does not fit a signed char and would
// not compile. Appending one byte at a time also keeps zero bytes, which a C string would end at.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

QStringList messages()
{
    return TestEnvironment::dialogs().messages();
}

} // namespace

// ---- Sections ---------------------------------------------------------------

TEST(Sections, FoundBetweenTheFirstStartAndTheFirstEndFromByte15)
{
    const QByteArray s = DATA_START, e = DATA_END, f0 = bytes({0xF0}), f7 = bytes({0xF7});
    // In the last case the F7 at index 4 comes before byte 15 and counts as content. The one at
    // index 15 ends the section, which therefore runs from index 2 to 14, 13 bytes. With the
    // 13-byte markers, a missing or misplaced marker gives an empty section, never the rest of the
    // file.
    const struct {
        const char* what;
        QByteArray start, end, data;
        QByteArray section;
    } cases[] = {
        {"plain", s, e, s + "body" + e, "body"},
        {"bytes around", s, e, "lead" + s + "body" + e + "tail" + e, "body"},
        {"markers back to back", s, e, s + e, ""},
        {"end before start", s, e, "xxxxxxxxxxxxxxxxx" + e + s + "body", ""},
        {"no start", s, e, "body" + e + "xxxxxxxxxxxxxx", ""},
        {"no end", s, e, s + "body", ""},
        {"one-byte markers: an F7 before byte 15 is inside", f0, f7,
         bytes({0x00, 0xF0, 1, 2, 0xF7, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0xF7}),
         bytes({1, 2, 0xF7, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GET_DATA_FROM_FILE(c.start, c.end, c.data), c.section) << c.what;
}

// ---- All-banks file ---------------------------------------------------------

TEST(AllBanksFile, SavedAndLoadedBackByteForByte)
{
    selectModel(ModuleNew::MODEL_KEYBOARD);
    // The seed tells generations of bank memory apart: the file is written from seed 1, memory is
    // then refilled with seed 2, and whatever reads as seed 1 afterwards can only have come from
    // the file.
    fixture::fillBankMemory(1);
    const QByteArray file = Save_Zuvov_All_Banks();
    // 3 banks x 128 programs x 256 bytes = 98304, plus two markers of 13 bytes each.
    ASSERT_EQ(file.size(), 98330);
    EXPECT_EQ(file.left(13), DATA_START);
    EXPECT_EQ(file.right(13), DATA_END);
    // A bank takes 128 x 256 = 32768 bytes, so program 77 of bank 2 starts 2 whole banks and 77
    // programs after the start marker.
    EXPECT_EQ(file.mid(13 + 32768 * 2 + 256 * 77, 256), block(2, 77, 1));

    fixture::fillBankMemory(2);
    // Holding this reference through the load keeps the old program alive, so a new one cannot
    // turn up at the same address and make the comparison below fail by chance.
    const ProgramRef before = Declaration_Module::ZUV_PROG[0][0];
    Load_Zuvov_All("leading text" + file + "trailing");
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(slot(b, p), block(b, p, 1)) << b << " " << p;
    EXPECT_NE(Declaration_Module::ZUV_PROG[0][0], before) << "a load installs new programs";
    EXPECT_EQ(slot(3, 0), block(3, 0, 2)) << "bank D untouched";
}

TEST(AllBanksFile, ASectionOfAnyOtherLengthLoadsNothing)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory(3);
    const QByteArray body = fixture::allBanks(4);
    // One byte short, one byte long, and the right length with the markers swapped. Memory holds
    // seed 3 and the files seed 4, so even a partly loaded file would show in the first or the
    // last slot.
    for (const QByteArray& file : {fixture::allBanksFile(body.left(98303)), fixture::allBanksFile(body + "x"),
                                   DATA_END + body + DATA_START}) {
        Load_Zuvov_All(file);
        EXPECT_EQ(slot(0, 0), block(0, 0, 3));
        EXPECT_EQ(slot(2, 127), block(2, 127, 3));
    }
    // The refusal is silent here, whereas Load_Program_Bank reports the fault of the file it
    // refuses.
    EXPECT_TRUE(messages().isEmpty());
}

// Names are the user's text: one that reads like a marker is still a name.
TEST(AllBanksFile, ProgramsNamedLikeAMarkerLoadWithTheRest)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory(1);
    Declaration_Module::ZUV_PROG[0][10]->SetName("< Zuvov  Data");
    // This name sits in the middle of the banks. A reader that stopped at the first thing looking
    // like an end marker would get a section shorter than 98304 bytes, and a section of the wrong
    // length loads nothing.
    Declaration_Module::ZUV_PROG[1][20]->SetName("Zuvov  Data >");
    // Copied after the renaming, so the comparison covers the two marker-like names as well as the
    // sound data.
    QList<QByteArray> saved;
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            saved << slot(b, p);
    const QByteArray file = Save_Zuvov_All_Banks();
    ASSERT_EQ(file.size(), 98330);

    // The real end marker has to be found when it closes the file, when text follows it, and when
    // the section of a fourth bank follows it.
    for (const QByteArray& written : {file, "leading text" + file + "trailing", file + X4_START + QByteArray(32768, 'x') + X4_END}) {
        fixture::fillBankMemory(2);
        Load_Zuvov_All(written);
        // Counts the matching slots instead of checking each one, so a failed load gives one line
        // and not hundreds; 3 x 128 = 384.
        int same = 0;
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 128; ++p)
                same += slot(b, p) == saved[b * 128 + p];
        EXPECT_EQ(same, 384);
    }
}

TEST(AllBanksFile, TheFourthBanksSectionIsNeitherWrittenNorReadForTheSelectableModels)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory(5);
    QByteArray fourth;
    for (int p = 0; p < 128; ++p)
        fourth += block(3, p, 6);
    // The fourth section is well formed, 128 x 256 bytes between its own markers, so bank D keeps
    // seed 5 because of the model and not because of a fault in the data. The first three banks of
    // the same file still load.
    Load_Zuvov_All(fixture::allBanksFile(fixture::allBanks(6)) + X4_START + fourth + X4_END);
    EXPECT_EQ(slot(2, 5), block(2, 5, 6));
    EXPECT_EQ(slot(3, 5), block(3, 5, 5));
    EXPECT_EQ(Save_Zuvov_All_Banks().size(), 98330);
}

TEST(AllBanksFile, BankMemoryWithAMisalignedProgramIsNotSaved)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory();
    // 255 + 257 bytes add up to two whole programs, so the total is still 98304. Only a check of
    // each program finds that everything after program 3 of bank 1 would start one byte early.
    Declaration_Module::ZUV_PROG[1][3]->SetData(QByteArray(255, 'x'));
    Declaration_Module::ZUV_PROG[1][4]->SetData(QByteArray(257, 'x'));
    EXPECT_TRUE(Save_Zuvov_All_Banks().isEmpty());
    EXPECT_EQ(messages(), QStringList{"Program Banks not complete!"});
}

TEST(AllBanksFile, ShortDataStillLeavesEveryProgramWith256Bytes)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    // 1000 bytes are three whole programs (768) and 232 bytes of a fourth. Program 2 is the last
    // one fully covered; the slots after it must still come out at 256 bytes, since saving refuses
    // programs of any other size.
    Load_Zuvov_Data(fixture::allBanks(7).left(1000));
    EXPECT_EQ(slot(0, 2), block(0, 2, 7));
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(slot(b, p).size(), 256) << b << " " << p;
    // 300 bytes fill program 0 and leave 44 for program 1, whose size must not shrink to those 44.
    Load_Zuvov_Bank_Data(1, QByteArray(300, 'q'));
    EXPECT_EQ(slot(1, 0), QByteArray(256, 'q'));
    EXPECT_EQ(slot(1, 1).size(), 256);
}

// ---- Bank files and sysex splitting ----------------------------------------

TEST(SysexSplit, MessagesRunFromAnF0ToTheFirstF7AfterIt)
{
    EXPECT_EQ(SortSysexFile(bytes({0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7})), 2);
    EXPECT_EQ(SysexCol, (QList<QByteArray>{bytes({0xF0, 0x01, 0xF7}), bytes({0xF0, 0x02, 0xF7})}));
    // The second F0 does not start a new message: it stays inside the one already open. Bytes
    // before the first F0 and after the closing F7 are dropped.
    EXPECT_EQ(SortSysexFile(bytes({0x00, 0xF0, 0x01, 0xF0, 0x02, 0xF7, 0x03})), 1);
    EXPECT_EQ(SysexCol, QList<QByteArray>{bytes({0xF0, 0x01, 0xF0, 0x02, 0xF7})});
    // An F0 that no F7 follows gives no message, not a partial one. Each call replaces the
    // contents of SysexCol, so the messages of the earlier calls are gone by the last check.
    EXPECT_EQ(SortSysexFile(bytes({0xF0, 0x01, 0x02})), 0);
    EXPECT_EQ(SortSysexFile(QByteArray()), 0);
    EXPECT_TRUE(SysexCol.isEmpty());
}

TEST(BankFile, SavedAs128ProgramDumpsAndLoadedIntoTheChosenBank)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory(1);
    const QByteArray file = Save_Program_Bank(1);
    // 128 dumps of 300 bytes: a 6-byte header, 293 bytes of program data and the closing F7. The
    // last two header bytes are the bank and the program number.
    ASSERT_EQ(file.size(), 38400);
    for (int i : {0, 1, 127}) {
        EXPECT_EQ(file.mid(300 * i, 6), bytes({0xF0, 0x01, 0x25, 0x02, 0x01, i}));
        EXPECT_EQ(uchar(file.at(300 * i + 299)), 0xF7);
    }
    const ProgramRef kept = Declaration_Module::ZUV_PROG[2][9];
    // The dumps name bank 1 but are loaded into bank 2: the argument decides the target, not the
    // header. The programs already in the slots are refilled, whereas Load_Zuvov_All puts new ones
    // in their place.
    Load_Program_Bank(file, 2);
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(slot(2, p), block(1, p, 1)) << p;
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][9], kept) << "the slot's program keeps its identity";
}

TEST(BankFile, OnlyABankOfThisModelLoadsAndAnythingElseIsRefusedWholeWithItsFault)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    QByteArray ours, keyboardBank, editDumps;
    for (int p = 0; p < 128; ++p) {
        ours += programDump(block(0, p, 9), 0x25, 1, p);
        keyboardBank += programDump(block(0, p, 9), 0x27, 0, p);
        editDumps += editDump(block(0, p, 9));
    }
    // The second bank is made with seed 10, so loading it instead of the first would show in the
    // slots.
    QByteArray twoBanks = ours;
    for (int p = 0; p < 128; ++p)
        twoBanks += programDump(block(1, p, 10), 0x25, 1, p);
    // Returns a copy of the good bank with one byte replaced. Offsets count from 0 and the
    // messages from 1: 300 * 64 + 150 is reported as byte 151 of dump 65.
    const auto changed = [&ours](int at, int value) {
        QByteArray file = ours;
        file[at] = char(value);
        return file;
    };
    // With a byte gone from dump 6, its 300th place holds the F0 of dump 7 instead of an F7. The
    // inserted byte brings the file back to 38400 bytes, so the length alone cannot give the fault
    // away, and the first broken dump is the one named.
    QByteArray cutShort = ours;
    cutShort.remove(300 * 5 + 100, 1);
    cutShort.insert(300 * 127, char(0x00)); // the length stays a bank's

    const QString head = QStringLiteral("This file is not a program bank of the Vazur Avizoru: ");
    const QString tail = QStringLiteral("\n\nBank A was left as it was.");
    const struct {
        const char* what;
        QByteArray file;
        const char* fault; // nullptr: the bank loads
    } cases[] = {
        {"a bank of this model", ours, nullptr},
        {"two banks: the first loads", twoBanks, nullptr},
        {"another model's bank", keyboardBank, "its program dump 1 is of the Viviz Izirodir."},
        {"a model id of no instrument", changed(300 * 3 + 2, 0x7F),
         "its program dump 4 names no instrument of ZOR's (its device id is 7F)."},
        {"another maker's messages", changed(300 * 127 + 1, 0x41), "its program dump 128 is not ZOR's (its maker id is 41)."},
        {"a status byte inside a dump", changed(300 * 64 + 150, 0xC0),
         "its program dump 65 holds the byte C0 at its byte 151, where only data bytes belong: the file is damaged."},
        {"an F7 inside a dump", changed(300 * 9 + 20, 0xF7),
         "its program dump 10 holds the byte F7 at its byte 21, where only data bytes belong: the file is damaged."},
        {"a dump cut short", cutShort,
         "its program dump 6 is not whole: a bank file holds 128 program dumps of 300 bytes each, back to back, and "
         "nothing else."},
        {"128 edit-buffer dumps", editDumps,
         "its program dump 1 is not whole: a bank file holds 128 program dumps of 300 bytes each, back to back, and "
         "nothing else."},
        {"a dump of another kind", changed(300 * 2 + 3, 0x03), "its message 3 is no program dump (its kind is 03)."},
        {"127 dumps", ours.left(300 * 127),
         "it holds 127 program dumps, where a bank file holds 128 program dumps of 300 bytes each."},
        {"a bank and one more message", ours + bytes({0xF0, 0xF7}),
         "it holds 128 program dumps and 2 bytes more, where a bank file holds 128 program dumps of 300 bytes each."},
        {"a few bytes", bytes({0xF0, 0x01, 0xF7}), "it is too short to hold a program dump (3 bytes)."},
        {"nothing", QByteArray(), "it is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment::dialogs().clear();
        // Refilled for each case, because an earlier case may have loaded its bank. Seed 3 in a
        // slot means refused, seed 9 means loaded.
        fixture::fillBankMemory(3);
        EXPECT_EQ(Load_Program_Bank(c.file, 0), c.fault == nullptr);
        // A fault in dump 128 must leave slot 0 alone too, so the whole file has to be checked
        // before the first program is written.
        for (int p : {0, 64, 127})
            EXPECT_EQ(slot(0, p), c.fault ? block(0, p, 3) : block(0, p, 9)) << p;
        EXPECT_EQ(messages(), c.fault ? QStringList{head + QString::fromLatin1(c.fault) + tail} : QStringList());
    }
}

TEST(BankFile, AnIncompleteBankIsNotSaved)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    fixture::fillBankMemory();
    Declaration_Module::ZUV_PROG[0][127]->SetData(QByteArray(200, 'x'));
    EXPECT_TRUE(Save_Program_Bank(0).isEmpty());
    EXPECT_EQ(messages(), QStringList{"Program Bank not complete!"});
    // The size check covers only the bank being saved, so the short program in bank 0 does not
    // keep bank 1 from being written.
    EXPECT_EQ(Save_Program_Bank(1).size(), 38400);
}

// ---- Single program file ----------------------------------------------------

TEST(SingleProgramFile, TheLengthAndTheMessageDecideWhatLoads)
{
    selectModel(ModuleNew::MODEL_DESKTOP);
    const QByteArray prog = block(0, 42);
    QByteArray raw = prog;
    raw[0] = char(0xF0);
    raw[255] = char(0xF7);
    // Clears stray F7 bytes out of the pattern, so that rawWithF7 differs from raw in exactly the
    // one byte under test.
    for (int i = 1; i < 255; ++i)
        if (uchar(raw[i]) == 0xF7)
            raw[i] = 0x11;
    QByteArray rawWithF7 = raw;
    rawWithF7[190] = char(0xF7); // a name character
    QByteArray noF0 = QByteArray(256, 0x11);
    noF0[255] = char(0xF7);

    // One stray byte is tolerated, two are not: a program dump has 300 bytes, 301 still load and
    // 302 do not. The maker must match but the model need not, so a dump with 0x27 loads here
    // although Load_Program_Bank refuses such a bank.
    const struct {
        const char* what;
        QByteArray file;
        QByteArray loaded; // empty: nothing loads
    } cases[] = {
        {"edit-buffer dump", editDump(prog), prog},
        {"another model's edit-buffer dump", editDump(prog, 0x27), prog},
        {"program dump of a bank slot", programDump(prog, 0x25, 2, 99), prog},
        {"stray byte, then a dump", "x" + editDump(prog), prog},
        {"program dump and a trailing byte", programDump(prog, 0x25, 0, 0) + "x", prog},
        {"bare block from F0 to F7", raw, raw},
        {"bare block with an F7 inside", rawWithF7, rawWithF7},
        {"bare block and a trailing byte", raw + "x", raw},
        {"297 bytes", editDump(prog).left(297), {}},
        {"302 bytes", programDump(prog, 0x25, 0, 0) + "xx", {}},
        {"256 bytes without F0", noF0, {}},
        {"another maker's edit-buffer dump", editDump(prog).replace(1, 1, "\x41"), {}},
        {"another maker's program dump", programDump(prog, 0x25, 0, 0, 0x41), {}},
        {"stray byte, then another maker's dump", "x" + programDump(prog, 0x25, 0, 0, 0x41), {}},
    };
    for (const auto& c : cases) {
        // A fresh edit program filled with 'e' for each case, so that a file that loads nothing
        // leaves a content no case contains.
        Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, 'e'));
        Filter_Program_Single(c.file);
        EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), c.loaded.isEmpty() ? QByteArray(256, 'e') : c.loaded)
            << c.what;
    }
}

TEST(LibraryEntries, TakeNothing)
{
    fixture::fillBankMemory();
    // The file holds a whole program between the markers that snapshot files use too, so the count
    // of 0 also shows that it is not taken for a snapshot.
    Load_ProgramLibrary(LIBR_START + block(0, 0) + LIBR_END);
    EXPECT_TRUE(Save_Library().isEmpty());
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
}

// ---- Sequence template file ------------------------------------------------

TEST(SequenceTemplateFile, NothingToSave)
{
    // Having no list differs from having an empty one: the first save is silent, the second
    // reports that there is nothing to save.
    Seq_Module::SEQ_COL.reset();
    EXPECT_TRUE(Save_Sequence_Templates().isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << "no list yet: silent";
    Seq_Module::SEQ_COL = QList<QByteArray>();
    EXPECT_TRUE(Save_Sequence_Templates().isEmpty());
    EXPECT_EQ(messages(), QStringList{"Nothing to save."});
}

TEST(SequenceTemplateFile, TemplatesNamedLikeAMarkerComeBackWithTheRest)
{
    Seq_Module::SEQ_COL = QList<QByteArray>();
    const QByteArray names[] = {"Walking bass    ", "< Zuvov  Data   ", "Zuvov  Data >   ", "Last one        "};
    for (int k = 0; k < 4; ++k)
        Seq_Module::AddSeqTemp(names[k], QByteArray(66, char(k + 1)));
    const QList<QByteArray> saved = *Seq_Module::SEQ_COL;
    const QByteArray file = Save_Sequence_Templates();
    // Two markers of 13 bytes, then 82 bytes for each template: a name of 16 and data of 66.
    ASSERT_EQ(file.size(), 26 + 4 * 82);

    // Removes the list altogether, so the load has to create it as well as fill it.
    Seq_Module::SEQ_COL.reset();
    Seq_Module::Load_Sequence_Templates(file);
    ASSERT_TRUE(Seq_Module::SEQ_COL);
    EXPECT_EQ(*Seq_Module::SEQ_COL, saved);
}

// ---- Snapshot file ----------------------------------------------------------

TEST(SnapshotFile, SnapshotsNamedLikeAMarkerComeBackWithTheRest)
{
    for (int i = 0; i < 3; ++i) {
        MH_Program p;
        p.SetData(block(0, i, 11));
        if (i == 1)
            p.SetName("< Zuvov  Libr");
        QSnapShots::AddSnapShot(p);
    }
    const QList<ProgramRef> saved = QSnapShots::SnapPrg;
    const QByteArray file = Save_SnapPrg();
    // The list and its count are separate variables and must be reset together, or the two would
    // disagree before the load.
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    Load_ProgramSnaps(file);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QSnapShots::SnapPrg[i]->GetData(), saved[i]->GetData()) << i;
}

TEST(SnapshotFile, ThreeSnapshotsSaveAndLoadAfterTheOnesHeld)
{
    for (int i = 0; i < 3; ++i) {
        MH_Program p;
        p.SetData(block(0, i, 11));
        QSnapShots::AddSnapShot(p);
    }
    const QByteArray file = Save_SnapPrg();
    ASSERT_EQ(file.size(), 794);
    EXPECT_EQ(file.left(13), LIBR_START);
    EXPECT_EQ(file.mid(13 + 256 * 2, 256), block(0, 2, 11));
    EXPECT_EQ(file.right(13), LIBR_END);

    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    // Two snapshots stay held, so the three from the file must follow at indexes 2 to 4. Bank
    // number 5 only gives these blocks a pattern of their own.
    for (int i = 0; i < 2; ++i) {
        MH_Program p;
        p.SetData(block(5, i));
        QSnapShots::AddSnapShot(p);
    }
    Load_ProgramSnaps(file);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 5);
    EXPECT_EQ(QSnapShots::SnapPrg[1]->GetData(), block(5, 1));
    EXPECT_EQ(QSnapShots::SnapPrg[4]->GetData(), block(0, 2, 11));
    EXPECT_NE(QSnapShots::SnapPrg[2]->Data, QSnapShots::SnapPrg[3]->Data) << "each snapshot its own block";
}

TEST(SnapshotFile, ADamagedFileIsReportedAndAddsNothing)
{
    const QString damaged = QStringLiteral("This is not a whole snapshot file, so nothing was loaded from it.");
    // A good file comes first: 512 bytes are two whole programs, and the count of 2 is what each
    // damaged file below must leave unchanged.
    Load_ProgramSnaps(LIBR_START + QByteArray(512, 's') + LIBR_END);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 2);
    EXPECT_TRUE(messages().isEmpty());
    // 600 bytes are two whole programs and 88 bytes more, yet not even the whole ones are added.
    // 180 bytes are less than one program, and the last file has no markers at all.
    for (const QByteArray& file : {LIBR_START + QByteArray(600, 's') + LIBR_END, // a program cut short
                                   LIBR_START + QByteArray(180, 's') + LIBR_END, QByteArray(1000, 's')}) {
        TestEnvironment::dialogs().clear();
        Load_ProgramSnaps(file);
        EXPECT_EQ(QSnapShots::SnapPrgCount, 2) << file.size();
        EXPECT_EQ(messages(), QStringList{damaged}) << file.size();
    }
    TestEnvironment::dialogs().clear();
    Load_ProgramSnaps(LIBR_START + LIBR_END);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 2);
    EXPECT_TRUE(messages().isEmpty()) << "a file without snapshots is no fault";
}

TEST(SnapshotFile, NothingToSave)
{
    // Nothing has been added, so the result is no bytes at all, not the bare pair of markers that
    // Load_ProgramSnaps would accept as a file without snapshots.
    EXPECT_TRUE(Save_SnapPrg().isEmpty());
    EXPECT_EQ(messages(), QStringList{"Nothing to save."});
}
