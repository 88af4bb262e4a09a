/*
 * Checks how a program library is held in memory, turned into file bytes and read back, also from
 * damaged, cut or unwritable files. The bytes are a start marker, records of 256 bytes, an end
 * marker and 32 category headers; file_Collect and file_Load convert them for a library, and
 * LibraryFile::Read works on bytes alone. A Library_Class reads the autosave file when it is
 * constructed and PreSave_Lib writes it, so writing that file before constructing a library sets
 * what it starts with. The autosave file and the scripted dialogs are shared state, which is why
 * they are emptied between steps.
 */
#include "core/app/MH_FileTypes.h"
#include "core/app/NewRejModule.h"
#include "core/library/LibraryFile.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryOperations.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "support/Builders.h"
#include "support/FileSizeLimit.h"
#include "support/LibrarianFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

using build::record;

namespace {

// Each marker is 13 bytes long, with two spaces inside. The first record therefore begins at
// offset 13, which the sizes used for cut files below count on.
const QByteArray kStart("Zuvov  Libr >");
const QByteArray kEnd("< Zuvov  Libr");

// The file that constructing a library reads and PreSave_Lib writes; the copy kept of an
// unreadable one has this path with ".unreadable" added.
QString autosavePath()
{
    return NewRejModule::PREFER_FOLDER() + QStringLiteral("viruverizu2lib.ini");
}

// Returns nothing because ASSERT leaves the function with a plain return. The file is closed when
// f goes out of scope, so a library constructed afterwards reads the complete bytes.
void writeAutosave(const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    QFile f(autosavePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAutosave()
{
    QFile f(autosavePath());
    // A file that cannot be opened gives a text of its own, so a failed comparison does not
    // confuse it with an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds the headers without the library's own formatting, to have something independent to
// compare with. Each is the word, two digits and the name, with no length or separator: category 7
// gives "CATEGORY07Sync". A name thus ends where the next header begins.
QByteArray defaultHeaders()
{
    QByteArray out;
    for (int n = 0; n < 32; ++n)
        out += "CATEGORY" + QByteArray::number(n).rightJustified(2, '0') + Library_Class::Default_Category(n).toLatin1();
    return out;
}

} // namespace

TEST(LibraryRecords, AddingFilesTheRecordAndReadingStaysInsideTheCategory)
{
    Library_Class library;
    // The length is given because the name holds a zero byte. The bytes 0x00, 0x0D and 0x13 come
    // back as spaces, 0x14 is kept, and the name is filled up with spaces to 16 characters.
    QByteArray r = record(1, 5, QByteArray("A\x00\x0D\x13\x14Z", 6));
    library.AddItem(r, 12);
    EXPECT_EQ(r.at(117), 12) << "the caller's block carries the category too";
    // One byte less than a record; the call after it offers a whole record to category 32, one
    // past the last. Both are dropped without an error, so a caller has to check the size of the
    // category to find out.
    QByteArray shortRecord(255, 'x');
    library.AddItem(shortRecord, 12);
    library.AddItem(r, 32);
    ASSERT_EQ(library.getCatSize(12), 1) << "only whole records in a category of the library";

    // AddItem works on the block it is given, so r is equal to the stored record after the call,
    // category byte and name included.
    EXPECT_EQ(library.getItem(0, 12), r);
    // A position outside the category gives an empty block or name, not a neighbour's record.
    EXPECT_TRUE(library.getItem(1, 12).isEmpty());
    EXPECT_TRUE(library.getItem(-1, 12).isEmpty());
    EXPECT_EQ(library.get_Name(12, 0), QByteArray("A   \x14Z          "));
    EXPECT_EQ(library.getItem(0, 12).mid(184, 6), QByteArray("A   \x14Z")) << "cleaned in the store";
    EXPECT_TRUE(library.get_Name(12, 1).isEmpty());
    EXPECT_EQ(library.get_Cat(12, 0), 12);
    // A missing record reports category 0, the same answer as for a record that is not assigned.
    EXPECT_EQ(library.get_Cat(12, 1), 0);

    EXPECT_TRUE(library.hasData());
    library.ClearCat(12);
    // Category 12 has just been emptied, so this record, far down the list, is the only thing that
    // can make hasData true.
    QByteArray hidden = record(2, 0);
    library.AddItem(hidden, 27);
    EXPECT_TRUE(library.hasData()) << "every category is looked at";
    library.Cat_Label[3] = QStringLiteral("Mine");
    library.SetCurrentCategory(3);
    // Clears the records and nothing else: the category names and the current category stay.
    library.ClearAll();
    EXPECT_EQ(library.getCatSize(27), 0);
    EXPECT_EQ(library.Cat_Label[3], QStringLiteral("Mine"));
    EXPECT_EQ(library.Current_Cat, 3);
}

TEST(LibraryFile, AnEmptyLibraryIsMarkersAndDefaultHeadersAndAnyRecordIsSaved)
{
    Library_Class library;
    // Two markers of 13 bytes and 565 bytes of default headers make 591; each record then adds
    // 256, which gives 847 for one and 1103 for two.
    EXPECT_EQ(library.file_Collect(), kStart + kEnd + defaultHeaders());
    EXPECT_EQ(library.file_Collect().size(), 591);
    EXPECT_EQ(library.cat_FormatHeader(7), QByteArray("CATEGORY07Sync"));

    const QString target = TestEnvironment::dataFolder() + QStringLiteral("/mine.m_l");
    // Refused before a file is chosen: no path has been set for the dialog, and the one message
    // says that there is nothing to save.
    EXPECT_FALSE(library.file_Save_Library_As(QString()));
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList(QStringLiteral("Nothing to save.")));

    // One record, and one in a category past the 26th, are a library to save.
    for (const int category : {4, 30}) {
        // A library of its own in each round, so that the one record is all that can make it worth
        // saving.
        Library_Class one;
        QByteArray r = record(1, category);
        one.AddItem(r, category);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(target);
        EXPECT_TRUE(one.file_Save_Library_As(QString())) << category;
        EXPECT_EQ(TestEnvironment::dialogs().asked().last().text, QStringLiteral("Save Zuvov Program Library"));
        EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    }

    QByteArray one = record(1, 4);
    library.AddItem(one, 4);
    EXPECT_EQ(library.file_Collect().size(), 847);
    QByteArray two = record(2, 4);
    library.AddItem(two, 4);
    TestEnvironment::dialogs().choosePath(target);
    EXPECT_TRUE(library.file_Save_Library_As(QString()));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), library.file_Collect());
    EXPECT_EQ(library.file_Collect().size(), 1103);

    Library_Class other;
    TestEnvironment::dialogs().choosePath(target);
    EXPECT_TRUE(other.file_Load_Library_As());
    EXPECT_EQ(other.DATAS[4], library.DATAS[4]);
    // A chosen path serves one dialog. The load above used it up, so this dialog returns without a
    // file.
    EXPECT_FALSE(other.file_Load_Library_As()) << "cancelled";
}

TEST(LibraryFile, LoadingAddsRecordsByTheirOwnCategoryAndTakesAll32Names)
{
    Library_Class library;
    QByteArray existing = record(9, 3);
    library.AddItem(existing, 3);

    // The name of category 5 is removed, that of category 2 gets a two-byte UTF-8 character, and
    // that of category 27 shows that names past the 26th are read too.
    QByteArray headers = defaultHeaders();
    headers.replace("CATEGORY05Bright Lead", "CATEGORY05");
    headers.replace("CATEGORY02Organs", "CATEGORY02Pipes \xC3\xA9");
    headers.replace("CATEGORY27Ring", "CATEGORY27Drones");
    // Category 200 is outside 0 to 31, so the loader has to choose a category for this record.
    const QByteArray stray = record(4, 200);
    const QByteArray tricky = record(5, 7, kEnd); // a name that reads like the end marker
    const QByteArray file = kStart + record(1, 3) + record(2, 3) + tricky + stray + kEnd + headers;
    ASSERT_TRUE(library.file_Load(file));
    // Byte arrays share their data until one is changed. Being detached means that no stored
    // record still refers to the file's buffer and keeps it in memory.
    EXPECT_TRUE(file.isDetached()) << "the library keeps its records, not the file beside them";

    EXPECT_EQ(library.getCatSize(3), 3);
    EXPECT_EQ(library.getItem(0, 3), existing) << "loading adds after what is there";
    EXPECT_EQ(library.getItem(2, 3), record(2, 3));
    EXPECT_EQ(library.getItem(0, 7), tricky);
    // Byte 117 holds the category and was changed from 200 to 0 by the load, so the comparison
    // begins just after it.
    EXPECT_EQ(library.getItem(0, 0).mid(118), stray.mid(118)) << "a stray category is kept as not assigned";
    EXPECT_EQ(library.get_Cat(0, 0), 0);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Pipes \u00E9"));
    EXPECT_EQ(library.Cat_Label[5], QStringLiteral("Bright Lead")) << "an empty name is the default";
    EXPECT_EQ(library.Cat_Label[27], QStringLiteral("Drones"));
    EXPECT_EQ(library.Cat_Label[31], QStringLiteral("Sub Bass")) << "the last name runs to the end";

    // Records without headers: default names; bytes after the last whole record
    // are ignored.
    library.Cat_Label[2] = QStringLiteral("Kept");
    // The 88 bytes are less than a record and are dropped. A file without headers still sets the
    // names, here back to the defaults, so the label set above does not survive.
    EXPECT_TRUE(library.file_Load(kStart + record(6, 1) + record(7, 1) + QByteArray(88, 'z') + kEnd));
    EXPECT_EQ(library.getCatSize(1), 2);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Organs"));
    library.Cat_Label[2] = QStringLiteral("Kept");
    const long long before = library.getCatSize(1);
    // Noise, headers without markers, and a marked file whose 100 bytes are too few for a record.
    // A refused load must leave both records and names alone, which the checks after the loop
    // confirm.
    const QByteArray notLibraries[] = {QByteArray(5000, 'x'), headers, kStart + QByteArray(100, 'r') + kEnd + headers};
    for (const QByteArray& content : notLibraries)
        EXPECT_FALSE(library.file_Load(content)) << content.left(20).constData();
    EXPECT_EQ(library.getCatSize(1), before);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Kept"));
}

TEST(LibraryFile, TheNamesComeBackFromALibraryWithoutRecords)
{
    // A name that holds any header's text (the next one's too) or a marker
    // reads back as typed, and the names after it as theirs; an empty name
    // reads as the default.
    struct Case {
        int category;
        QString name;
        QString readBack;
    };
    // The awkward names are followed by ordinary ones where it matters: category 9 is called
    // "CATEGORY10", and category 10 has to keep its own name all the same.
    const Case cases[] = {
        {0, QStringLiteral("Unsorted"), QStringLiteral("Unsorted")},
        {3, QStringLiteral("CATEGORY02 strings"), QStringLiteral("CATEGORY02 strings")},
        {9, QStringLiteral("CATEGORY10"), QStringLiteral("CATEGORY10")},
        {10, QStringLiteral("Res Bass"), QStringLiteral("Res Bass")},
        {12, QStringLiteral("x CATEGORY13CATEGORY"), QStringLiteral("x CATEGORY13CATEGORY")},
        {13, QStringLiteral("Horns"), QStringLiteral("Horns")},
        {5, QString(), QStringLiteral("Bright Lead")},
        {26, QStringLiteral("< Zuvov  Libr"), QStringLiteral("< Zuvov  Libr")},
        {27, QStringLiteral("Drones"), QStringLiteral("Drones")},
        {31, QStringLiteral("Last \u00E9"), QStringLiteral("Last \u00E9")},
    };
    // An empty autosave file gives a library with no records and the default names, whatever an
    // earlier test saved.
    writeAutosave("");
    {
        Library_Class library;
        for (const Case& c : cases)
            library.Cat_Label[c.category] = c.name;
        library.PreSave_Lib();
    }
    Library_Class again;
    for (const Case& c : cases)
        EXPECT_EQ(again.Cat_Label[c.category], c.readBack) << c.category;
    EXPECT_EQ(again.Cat_Label[4], QStringLiteral("Soft Lead"));
    EXPECT_FALSE(again.hasData());
    // The names holding the word are written in another form, so searching the bytes for it finds
    // the 32 headers and nothing inside a name.
    EXPECT_EQ(again.file_Collect().count("CATEGORY"), 32) << "only the headers hold the word";

    Library_Class fromFile;
    // A file with markers and names but nothing between the markers is accepted, unlike one that
    // holds a broken record there.
    ASSERT_TRUE(fromFile.file_Load(again.file_Collect()));
    EXPECT_EQ(fromFile.Cat_Label[27], QStringLiteral("Drones"));
    EXPECT_EQ(fromFile.get_CategoryName(3), QStringLiteral("CATEGORY02 strings"));
    EXPECT_EQ(fromFile.get_CategoryName(5), QStringLiteral("Bright Lead"));
    // Leaves an empty file behind, so that libraries constructed later do not start with these
    // names.
    writeAutosave("");
}

TEST(LibraryAutosave, NamesOfAnyBytesReadBackAsWrittenAndSurviveTheNextSave)
{
    // Names another program wrote in Latin-1: a last byte that UTF-8 would
    // take for the start of a character, a name of that one byte, a character
    // cut short; and names this program wrote, as UTF-8.
    const struct {
        int category;
        QByteArray bytes;
        QString name;
    } cases[] = {
        {1, "Caf\xE9", QStringLiteral("Caf\u00E9")},
        {2, "\xE9", QStringLiteral("\u00E9")},
        {3, "\xC3", QStringLiteral("\u00C3")},
        {4, "x\xE2\x82", QStringLiteral("x\u00E2\u0082")},
        {5, "X", QStringLiteral("X")},
        {6, "Caf\xC3\xA9", QStringLiteral("Caf\u00E9")},
        {7, "\xE2\x82\xAC", QStringLiteral("\u20AC")},
        {8, "Pads\xE9 CATEGORY", QStringLiteral("Pads\u00E9 CATEGORY")},
        {10, "\xEF\xBB\xBFKeys", QStringLiteral("\uFEFFKeys")},
    };
    // The name bytes are put into the headers directly, since setting Cat_Label would have the
    // library encode them. Bytes that are valid UTF-8 are read as that and others as Latin-1: C3
    // A9 is one character, while a lone C3 is a character by itself.
    QByteArray headers = defaultHeaders();
    for (const auto& c : cases) {
        const QByteArray tag = "CATEGORY" + QByteArray::number(c.category).rightJustified(2, '0');
        const QByteArray old = tag + Library_Class::Default_Category(c.category).toLatin1();
        headers.replace(old, tag + c.bytes);
    }
    writeAutosave(kStart + record(1, 2) + kEnd + headers);
    {
        Library_Class library; // the start-up reads the library file
        for (const auto& c : cases)
            EXPECT_EQ(library.Cat_Label[c.category], c.name) << c.category;
        // Saving may write other bytes than were read, as the Latin-1 names can turn into UTF-8;
        // what has to stay the same is the text, so the names are compared and not the file.
        library.PreSave_Lib(); // and the quit writes it
    }
    Library_Class again;
    for (const auto& c : cases)
        EXPECT_EQ(again.Cat_Label[c.category], c.name) << "saved and read again: " << c.category;
    EXPECT_EQ(again.Cat_Label[9], Library_Class::Default_Category(9));
    EXPECT_EQ(again.getCatSize(2), 1);
    writeAutosave("");
}

TEST(LibraryAutosave, RoundTripsByteForByte)
{
    QByteArray saved;
    {
        Library_Class library;
        for (int n = 0; n < 6; ++n) {
            QByteArray r = record(n, 0, "Prog " + QByteArray::number(n));
            // Spreads six records over three categories, two in each: 0 and 3 go to category 1, 1
            // and 4 to 25, 2 and 5 to 31.
            library.AddItem(r, n % 3 == 0 ? 1 : (n % 3 == 1 ? 25 : 31));
        }
        library.Cat_Label[1] = QStringLiteral("Clavs");
        library.Cat_Label[25] = QStringLiteral("Arps & Seqs");
        library.PreSave_Lib();
        saved = readAutosave();
        EXPECT_EQ(saved, library.file_Collect());
    }
    Library_Class again;
    EXPECT_EQ(again.getCatSize(1), 2);
    EXPECT_EQ(again.getCatSize(25), 2);
    EXPECT_EQ(again.getCatSize(31), 2);
    EXPECT_EQ(again.Cat_Label[25], QStringLiteral("Arps & Seqs"));
    // With the file emptied, the bytes found after the next save can only come from what the
    // second library holds in memory.
    writeAutosave("");
    again.PreSave_Lib();
    EXPECT_EQ(readAutosave(), saved);
}

TEST(LibraryAutosave, RecordsThatBeginLikeTheEndMarkerLoadBackWithTheRecordsAfterThem)
{
    // The bare marker, the marker with a header after it, and a full 256 bytes of marker and
    // headers, so that a whole record looks like the end of a file. A reader that stopped at the
    // first end marker would lose the records from there on.
    const QByteArray beginnings[] = {kEnd, kEnd + "CATEGORY00Pads", (kEnd + defaultHeaders()).left(256)};
    for (const QByteArray& beginning : beginnings) {
        writeAutosave("");
        QList<QByteArray> records;
        for (int n = 0; n < 4; ++n) {
            records.append(record(n, 4));
            // The second and fourth records are changed, so a plain record follows one lookalike
            // and the other stands last, right before the real end marker.
            if (n % 2 == 1)
                records[n].replace(0, beginning.size(), beginning);
        }
        {
            Library_Class library;
            // Taken by reference, because AddItem sets the category byte in the block. The copies
            // in the list then match what is stored, even where the lookalike text covered that
            // byte.
            for (QByteArray& r : records)
                library.AddItem(r, 4);
            library.Cat_Label[4] = QStringLiteral("Mine");
            library.PreSave_Lib();
        }
        Library_Class again;
        // Asserted, because the loop below reads four records.
        ASSERT_EQ(again.getCatSize(4), 4) << beginning.constData();
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(again.getItem(n, 4), records[n]) << n;
        EXPECT_EQ(again.Cat_Label[4], QStringLiteral("Mine"));
        EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    }
}

TEST(LibraryAutosave, AFileThatHoldsNoLibraryStartsEmptyAndIsKeptBesideItselfAtTheFirstSave)
{
    const QString kept = autosavePath() + QStringLiteral(".unreadable");
    // Noise longer than a record, a start marker with 40 bytes of a record, and a file shorter
    // than a record. None gives a whole record or a name.
    const QByteArray damaged[] = {QByteArray(5000, '\x7F'), kStart + record(1, 2).left(40), QByteArray(50, 'a')};
    for (const QByteArray& content : damaged) {
        // Removed in each round, so that the copy compared below is the one this round's content
        // produced.
        QFile::remove(kept);
        TestEnvironment::dialogs().clear();
        writeAutosave(content);
        Library_Class library;
        EXPECT_EQ(library.getCatSize(2), 0);
        EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Organs"));
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].endsWith(autosavePath()));
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].contains(QStringLiteral("viruverizu2lib.ini.unreadable")));
        QByteArray r = record(3, 2);
        library.AddItem(r, 2);
        // The first save has to put the unreadable file aside before it writes, or the user's only
        // copy would be overwritten.
        library.PreSave_Lib();
        EXPECT_EQ(readAutosave(), library.file_Collect());
        QFile keptFile(kept);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), content);
        // A second save must not put the good library aside in turn: the folder still holds two
        // files, the library and the one kept copy.
        library.PreSave_Lib();
        EXPECT_EQ(QDir(NewRejModule::PREFER_FOLDER()).entryList(QDir::Files).size(), 2) << "kept once";
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    }

    // Something that is there but cannot be read at all, and still stands
    // there when the library is saved: nothing is written over it.
    QFile::remove(kept);
    ASSERT_TRUE(QFile::remove(autosavePath()));
    // A folder in the file's place can be neither read nor replaced by a file. The library still
    // starts empty with one message, and saving leaves the folder standing.
    ASSERT_TRUE(QDir().mkpath(autosavePath()));
    TestEnvironment::dialogs().clear();
    Library_Class library;
    EXPECT_EQ(library.file_Collect().size(), 591);
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    library.PreSave_Lib();
    EXPECT_TRUE(QFileInfo(autosavePath()).isDir());
}

TEST(LibraryAutosave, AnEmptyOrMissingFileStartsAnEmptyLibraryThatIsSaved)
{
    {
        // Constructed without an autosave file, which is no error: the save creates one with
        // markers and default headers.
        Library_Class library; // no file yet
        library.PreSave_Lib();
    }
    EXPECT_EQ(readAutosave().size(), 591);
    // A file of no bytes counts as an empty library and not as a damaged one, so there is no
    // message and no copy is kept.
    writeAutosave("");
    Library_Class library;
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    QByteArray r = record(1, 9);
    library.AddItem(r, 9);
    library.PreSave_Lib();
    EXPECT_EQ(readAutosave().size(), 847);
}

TEST(LibraryFile, ANameTypedWithoutTheExtensionIsSavedAsALibraryFileAfterAskingBeforeReplacingOne)
{
    Library_Class library;
    for (int n = 0; n < 2; ++n) {
        QByteArray r = record(n, 4);
        library.AddItem(r, 4);
    }
    auto& dialogs = TestEnvironment::dialogs();
    const QString folder = TestEnvironment::dataFolder() + QLatin1Char('/');
    // The extension is added unless the name already ends in it, in upper or lower case. Another
    // extension is kept as part of the name, so "notes.txt" becomes "notes.txt.m_l".
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"mine", "mine.m_l"}, {"Loud.M_L", "Loud.M_L"}, {"notes.txt", "notes.txt.m_l"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        dialogs.choosePath(folder + QLatin1String(c.typed));
        EXPECT_TRUE(library.file_Save_Library_As(QString()));
        EXPECT_EQ(readFile(folder + QLatin1String(c.written)), library.file_Collect());
        EXPECT_TRUE(MH_FileTypes::ApplicationDsM_l().offers(QLatin1String(c.written))) << "the library's Load lists it";
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
    // The name as typed must not be left behind as a second file.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("mine")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("notes.txt")));

    // The dialog asked about the name typed, not the one written: a file of
    // that name is replaced only on Yes.
    writeFile(folder + QStringLiteral("mine.m_l"), "older");
    // No comes first, because after Yes the older contents are gone and a refusal could not be
    // checked against them.
    for (const int answer : {Dialogs::No, Dialogs::Yes}) {
        SCOPED_TRACE(answer);
        dialogs.clear();
        dialogs.choosePath(folder + QStringLiteral("mine"));
        dialogs.answer(answer);
        EXPECT_EQ(library.file_Save_Library_As(QString()), answer == Dialogs::Yes);
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("\"mine.m_l\" already exists. Do you want to replace it?")});
        // Only the low four bits are compared, so other bits of the style do not matter here.
        EXPECT_EQ(dialogs.asked().last().style & 0x0F, Dialogs::YesNo);
        EXPECT_EQ(readFile(folder + QStringLiteral("mine.m_l")),
                  answer == Dialogs::Yes ? library.file_Collect() : QByteArray("older"));
    }
}

TEST(LibraryFile, ASaveThatCannotBeWrittenIsToldAndLeavesWhatWasThere)
{
    Library_Class library;
    for (int n = 0; n < 2; ++n) {
        QByteArray r = record(n, 4);
        library.AddItem(r, 4);
    }
    const QString folder = TestEnvironment::dataFolder();
    writeFile(folder + QStringLiteral("/kept.m_l"), "older");
    // A file in the place of a folder makes any path below it impossible to create.
    writeFile(folder + QStringLiteral("/plain"), "a file where a folder is looked for");
    const struct {
        const char* what;
        QString typed;
        QString written;
        bool fullDisk;
    } cases[] = {
        {"a full disk", folder + QStringLiteral("/kept.m_l"), folder + QStringLiteral("/kept.m_l"), true},
        {"a folder that takes no file", folder + QStringLiteral("/plain/lib"), folder + QStringLiteral("/plain/lib.m_l"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(c.typed);
        {
            // Held in an optional so that the limit applies to the save alone. It ends with this
            // block, before the checks read files and the next round writes.
            std::optional<FileSizeLimit> full;
            if (c.fullDisk) {
                full.emplace(8);
                // If the limit is not in force the save would succeed, and the failure would point
                // at the library instead of at the set-up.
                ASSERT_TRUE(full->active());
            }
            EXPECT_FALSE(library.file_Save_Library_As(QString()));
        }
        const QFileInfo written(c.written);
        // One message is expected, built from the path written and not the one typed, so the
        // second case has to name "lib.m_l".
        EXPECT_EQ(TestEnvironment::dialogs().messages(),
                  QStringList{QStringLiteral("A file could not be written, so the changes it holds from this session are lost.\n\nIn ")
                              + QDir::toNativeSeparators(written.absolutePath() + QLatin1Char('/')) + QStringLiteral(":\n    ")
                              + written.fileName()
                              + QStringLiteral(" (program library)\n\nMake sure that this folder can be written and that "
                                               "the disk has free space.")});
    }
    // The failed write must not have shortened or emptied the file that was already there.
    EXPECT_EQ(readFile(folder + QStringLiteral("/kept.m_l")), QByteArray("older"));
    // Hidden files are listed as well, so that a partly written temporary file left in the folder
    // would be found.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("zvsave")), QStringList());
}

TEST(LibraryFile, AFileCutShortGivesItsWholeRecordsBeforeTheCutAndTellsWhatIsLost)
{
    QByteArray file;
    QList<QByteArray> records;
    {
        Library_Class written;
        for (int n = 0; n < 4; ++n) {
            // Three records go to category 4 and the last to 9. The file holds them in that order,
            // so a cut takes records away from the end of this list.
            records.append(record(n, n < 3 ? 4 : 9));
            written.AddItem(records[n], n < 3 ? 4 : 9);
        }
        written.Cat_Label[4] = QStringLiteral("Theirs");
        file = written.file_Collect();
    }
    const QString cut = QStringLiteral("The program library file is cut short: ");
    const struct {
        const char* what;
        // Bytes kept, counted from the 13 of the start marker: 13 + 2 * 256 + 100 is 625, which
        // ends 100 bytes into the third record. The cut right after a record is told differently,
        // because nothing shows whether more records followed.
        qsizetype size;
        int loaded;
        QString message;
    } cases[] = {
        {"inside the third record", 13 + 2 * 256 + 100, 2,
         cut + QStringLiteral("the 2 whole programs before the cut were loaded; the program the cut runs through, any "
                              "after it and the category names are lost.")},
        {"after the first record", 13 + 256, 1,
         cut + QStringLiteral("the one whole program before the cut was loaded; any programs after it and the category "
                              "names are lost.")},
        {"inside the end marker", 13 + 4 * 256 + 6, 4,
         cut + QStringLiteral("the 4 whole programs before the cut were loaded; only the category names are lost.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the library that PLIB refers to, which is the one Load_Library fills; each round
        // begins with a new one.
        librarian::newLibrary();
        Library_Class& library = *new_sup_module::PLIB;
        // A record and a name of the library's own show that the load adds behind the one and
        // leaves the other alone.
        QByteArray held = record(9, 4);
        library.AddItem(held, 4);
        library.Cat_Label[4] = QStringLiteral("Mine");
        TestEnvironment::dialogs().clear();
        EXPECT_TRUE(LibraryFiling::Load_Library(file.left(c.size)));
        QByteArray expected4 = held;
        // Category 4 can receive three records at most; with four loaded, the last one is expected
        // in category 9.
        for (int n = 0; n < std::min(c.loaded, 3); ++n)
            expected4 += records[n];
        EXPECT_EQ(library.DATAS[4], expected4);
        EXPECT_EQ(library.getCatSize(9), c.loaded > 3 ? 1 : 0);
        EXPECT_EQ(library.Cat_Label[4], QStringLiteral("Mine")) << "the names are not in the file any more";
        EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{c.message});
    }
    // The library was put into shared state, so it is closed here and not left for the tests that
    // follow.
    librarian::closeLibrary();
}

TEST(LibraryAutosave, AFileCutShortGivesItsWholeRecordsAndIsKeptBesideItselfAtTheFirstSave)
{
    QByteArray file;
    {
        Library_Class written;
        for (int n = 0; n < 3; ++n) {
            QByteArray r = record(n, 6);
            written.AddItem(r, 6);
        }
        file = written.file_Collect();
    }
    // 13 + 2 * 256 + 40 is 565 bytes: two whole records and the first 40 bytes of the third.
    const QByteArray cut = file.left(13 + 2 * 256 + 40);
    writeAutosave(cut);
    TestEnvironment::dialogs().clear();
    Library_Class library;
    ASSERT_EQ(library.getCatSize(6), 2);
    // The two records are compared with the 512 bytes that follow the start marker, since a
    // category holds its records one after another.
    EXPECT_EQ(library.DATAS[6], file.mid(13, 2 * 256));
    const QStringList messages = TestEnvironment::dialogs().messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral(
        "The program library file is cut short: the 2 whole programs before the cut were loaded; the program the cut "
        "runs through, any after it and the category names are lost.\n\nThe file is not lost: when the library is "
        "next saved, it is first kept in its folder as \"viruverizu2lib.ini.unreadable\".")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(QDir::toNativeSeparators(autosavePath())));

    // What was loaded is less than the file held, so this save keeps the cut file first, just as
    // for a file that gave nothing.
    library.PreSave_Lib();
    EXPECT_EQ(readFile(autosavePath() + QStringLiteral(".unreadable")), cut);
    EXPECT_EQ(readAutosave(), library.file_Collect());
}

TEST(LibraryAutosave, AFileDamagedAtItsStartGivesItsWholeRecordsAtStartUpAndByLoadOfTheKeptCopy)
{
    // Records and the names, the file's first 16 bytes (the start marker and
    // the first three bytes of the first record) overwritten. A program name
    // can hold the start marker's bytes: only the file's first byte can begin
    // it, so the records read back from the file's end all the same.
    const struct {
        const char* what;
        int count;
        // Position of the record whose name holds the start marker's 13 bytes, the sixth of eight.
        // A reader that searched for the marker would begin there and lose the whole records
        // before it.
        int namedLikeTheMarker; // -1: none
    } cases[] = {{"five records", 5, -1}, {"eight records, the sixth named like the start marker", 8, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> records;
        QByteArray file;
        {
            Library_Class written;
            // Constructing the library read the autosave file, which in the second round still
            // holds what the first round saved; those records must not get into this file.
            written.ClearAll();
            for (int n = 0; n < c.count; ++n) {
                // The last record goes to another category, so the expected contents also show
                // that records are sorted by their own category byte.
                const int category = n < c.count - 1 ? 4 : 9;
                records.append(record(n, category, n == c.namedLikeTheMarker ? kStart : QByteArray("Rec")));
                written.AddItem(records[n], category);
            }
            written.Cat_Label[4] = QStringLiteral("Theirs");
            file = written.file_Collect();
        }
        QByteArray damaged = file;
        damaged.replace(0, 16, QByteArray(16, '\x55'));
        // Five records are told as four and eight as seven: the damage covers three bytes of the
        // first, which is enough to give it up.
        const QString told = QStringLiteral("The program library file is damaged at its start: the %1 whole programs "
                                            "after the damage were loaded with the category names; the program the "
                                            "damage runs into is lost.")
                                 .arg(c.count - 1);
        // Compares a library with what can be saved from the damaged file, after the records it
        // already held. Counting from 1 leaves out the lost first record, and the last is looked
        // for in category 9.
        const auto expectLoaded = [&](Library_Class& library, const QByteArray& held) {
            QByteArray expected4 = held;
            for (int n = 1; n < c.count - 1; ++n)
                expected4 += records[n];
            EXPECT_EQ(library.DATAS[4], expected4);
            EXPECT_EQ(library.DATAS[9], records[c.count - 1]);
            EXPECT_EQ(library.Cat_Label[4], QStringLiteral("Theirs"));
        };

        // At start-up: what is left is read, and the file is kept for the user.
        const QString kept = autosavePath() + QStringLiteral(".unreadable");
        QFile::remove(kept);
        writeAutosave(damaged);
        TestEnvironment::dialogs().clear();
        // Constructed after the damaged file is in place, because this is the moment at which it
        // is read.
        Library_Class& library = librarian::newLibrary();
        expectLoaded(library, QByteArray());
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].startsWith(
            told + QStringLiteral("\n\nThe file is not lost: when the library is next saved, it is first kept in its "
                                  "folder as \"viruverizu2lib.ini.unreadable\".")))
            << TestEnvironment::dialogs().messages()[0].toStdString();
        library.PreSave_Lib();
        // The copy holds the damaged bytes unchanged, and the loads below read it as their input.
        EXPECT_EQ(readFile(kept), damaged);

        // LOAD of the kept copy reads it the same way, after what the library
        // holds, and so does IMPORT.
        for (const auto& command : {LibraryOperations::Load_LibraryPrg_As, LibraryOperations::Load_LibraryPrg_Import_As}) {
            // Starts without records, so that category 4 holds the one added here and then what
            // the command brings.
            Library_Class& again = librarian::newEmptyLibrary();
            QByteArray held = record(9, 4);
            again.AddItem(held, 4);
            again.Cat_Label[4] = QStringLiteral("Mine");
            TestEnvironment::dialogs().clear();
            TestEnvironment::dialogs().choosePath(kept);
            EXPECT_TRUE(command());
            expectLoaded(again, held);
            // The same text as at start-up but without the part about keeping the file, since a
            // file the user chose is not going to be overwritten by the next save.
            EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{told});
        }
    }

    // One whole record is told as one.
    const QByteArray two = kStart + record(0, 4) + record(1, 4) + kEnd + defaultHeaders();
    QByteArray damagedTwo = two;
    // Zeros this time instead of 0x55, with the same result.
    damagedTwo.replace(0, 16, QByteArray(16, '\0'));
    const LibraryFile::Reading read = LibraryFile::Read(damagedTwo);
    EXPECT_EQ(read.records, 1);
    EXPECT_EQ(read.content.records[4], record(1, 4));
    // The text is made from the kind of cut and the count alone, so its singular form can be
    // checked without a library or a dialog.
    EXPECT_EQ(LibraryFile::CutShortText(read.cut, read.records),
              QStringLiteral("The program library file is damaged at its start: the one whole program after the damage "
                             "was loaded with the category names; the program the damage runs into is lost."));
    librarian::closeLibrary();
}

TEST(LibraryFileRead, TellsWhatTheBytesHoldWithoutALibrary)
{
    using LibraryFile::Cut;
    QByteArray headers = defaultHeaders();
    headers.replace("CATEGORY02Organs", "CATEGORY02Pipes");
    const QByteArray three = record(1, 2) + record(2, 2) + record(3, 9);
    const struct {
        // Expected results for each input. From the rows, marked needs both markers, recordless
        // means that nothing at all lies between them, and headers tells that names were read.
        // With 255 bytes between the markers there are no records, yet recordless is false; that
        // sets a broken file apart from one that holds names alone.
        const char* what;
        QByteArray bytes;
        qsizetype records;
        Cut cut;
        bool marked;
        bool recordless;
        bool headers;
        const char* name2;
    } cases[] = {
        {"empty", QByteArray(), 0, Cut::None, false, false, false, "Organs"},
        {"headers without markers", headers, 0, Cut::None, false, false, false, "Organs"},
        {"markers only", kStart + kEnd, 0, Cut::None, true, true, false, "Organs"},
        {"names only", kStart + kEnd + headers, 0, Cut::None, true, true, true, "Pipes"},
        {"less than a record", kStart + QByteArray(255, 'r') + kEnd + headers, 0, Cut::None, true, false, true, "Pipes"},
        {"whole", kStart + three + kEnd + headers, 3, Cut::None, true, false, true, "Pipes"},
        {"records without headers", kStart + three + kEnd, 3, Cut::None, true, false, false, "Organs"},
        {"start marker and less than a record", kStart + QByteArray(255, 'r'), 0, Cut::None, false, false, false, "Organs"},
        {"cut after a record", kStart + three.left(256), 1, Cut::Boundary, false, false, false, "Organs"},
        {"cut inside a record", kStart + three.left(600), 2, Cut::Record, false, false, false, "Organs"},
        {"cut inside the end marker", kStart + three + kEnd.left(5), 3, Cut::Marker, false, false, false, "Organs"},
        // The start marker counts at the first byte only; without it there, a
        // file that ends as a library does is one damaged at its start.
        {"bytes before the start marker", "ab" + kStart + three + kEnd + headers, 3, Cut::Start, false, false, true, "Pipes"},
        {"a library's end followed by a message",
         QByteArray(13, 'x') + three + kEnd + headers + "\xF0\x01\x25\x02\xF7", 0, Cut::None, false, false, false,
         "Organs"},
    };
    // In the last row five bytes follow the headers. Without a start marker the file's end is what
    // identifies it, and since this one does not end as a library does, none of its three records
    // is taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LibraryFile::Reading read = LibraryFile::Read(c.bytes);
        EXPECT_EQ(read.records, c.records);
        EXPECT_EQ(read.cut, c.cut);
        EXPECT_EQ(read.marked, c.marked);
        EXPECT_EQ(read.recordless, c.recordless);
        EXPECT_EQ(read.headers, c.headers);
        EXPECT_EQ(read.content.names[2], QLatin1String(c.name2));
        // The last name is the default in each row, whether it was read from the headers or filled
        // in without them.
        EXPECT_EQ(read.content.names[31], QStringLiteral("Sub Bass"));
        // The whole records before any cut, each under its own category.
        EXPECT_EQ(read.content.records[2], three.left(std::min<qsizetype>(c.records, 2) * 256));
        EXPECT_EQ(read.content.records[9], c.records > 2 ? record(3, 9) : QByteArray());
        // Damage at the start leaves the names readable, so that kind of cut is left out of this
        // check.
        if (c.cut != Cut::None && c.cut != Cut::Start) {
            EXPECT_TRUE(read.headerText.isEmpty()) << "the names are lost with the end";
        }
    }
}
