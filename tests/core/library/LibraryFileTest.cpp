#include "core/app/NewRejModule.h"
#include "core/library/LibraryRecord.h"
#include "core/library/Library_Class.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kStart("Zuvov  Libr >");
const QByteArray kEnd("< Zuvov  Libr");

QString autosavePath()
{
    return NewRejModule::PREFER_FOLDER() + QStringLiteral("viruverizu2lib.ini");
}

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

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
    QByteArray r = record(1, 5, QByteArray("A\x00\x0D\x13\x14Z", 6));
    library.AddItem(r, 12);
    EXPECT_EQ(r.at(117), 12) << "the caller's block carries the category too";
    QByteArray shortRecord(255, 'x');
    library.AddItem(shortRecord, 12);
    library.AddItem(r, 32);
    ASSERT_EQ(library.getCatSize(12), 1) << "only whole records in a category of the library";

    EXPECT_EQ(library.getItem(0, 12), r);
    EXPECT_TRUE(library.getItem(1, 12).isEmpty());
    EXPECT_TRUE(library.getItem(-1, 12).isEmpty());
    EXPECT_EQ(library.get_Name(12, 0), QByteArray("A   \x14Z          "));
    EXPECT_EQ(library.getItem(0, 12).mid(184, 6), QByteArray("A   \x14Z")) << "cleaned in the store";
    EXPECT_TRUE(library.get_Name(12, 1).isEmpty());
    EXPECT_EQ(library.get_Cat(12, 0), 12);
    EXPECT_EQ(library.get_Cat(12, 1), 0);

    EXPECT_TRUE(library.hasData());
    library.ClearCat(12);
    QByteArray hidden = record(2, 0);
    library.AddItem(hidden, 27);
    EXPECT_TRUE(library.hasData()) << "every category is looked at";
    library.Cat_Label[3] = QStringLiteral("Mine");
    library.Current_Cat = 3;
    library.ClearAll();
    EXPECT_EQ(library.getCatSize(27), 0);
    EXPECT_EQ(library.Cat_Label[3], QStringLiteral("Mine"));
    EXPECT_EQ(library.Current_Cat, 3);
}

TEST(LibraryFile, AnEmptyLibraryIsMarkersAndDefaultHeadersAndAnyRecordIsSaved)
{
    Library_Class library;
    EXPECT_EQ(library.file_Collect(), kStart + kEnd + defaultHeaders());
    EXPECT_EQ(library.file_Collect().size(), 591);
    EXPECT_EQ(library.cat_FormatHeader(7), QByteArray("CATEGORY07Sync"));

    const QString target = TestEnvironment::dataFolder() + QStringLiteral("/mine.m_l");
    EXPECT_FALSE(library.file_Save_Library_As(QString()));
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList(QStringLiteral("Nothing to save.")));

    // One record, and one in a category past the 26th, are a library to save.
    for (const int category : {4, 30}) {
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
    EXPECT_FALSE(other.file_Load_Library_As()) << "cancelled";
}

TEST(LibraryFile, LoadingAddsRecordsByTheirOwnCategoryAndTakesAll32Names)
{
    Library_Class library;
    QByteArray existing = record(9, 3);
    library.AddItem(existing, 3);

    QByteArray headers = defaultHeaders();
    headers.replace("CATEGORY05Bright Lead", "CATEGORY05");
    headers.replace("CATEGORY02Organs", "CATEGORY02Pipes \xC3\xA9");
    headers.replace("CATEGORY27Ring", "CATEGORY27Drones");
    const QByteArray stray = record(4, 200);
    const QByteArray tricky = record(5, 7, kEnd); // a name that reads like the end marker
    const QByteArray file = kStart + record(1, 3) + record(2, 3) + tricky + stray + kEnd + headers;
    ASSERT_TRUE(library.file_Load(file));
    EXPECT_TRUE(file.isDetached()) << "the library keeps its records, not the file beside them";

    EXPECT_EQ(library.getCatSize(3), 3);
    EXPECT_EQ(library.getItem(0, 3), existing) << "loading adds after what is there";
    EXPECT_EQ(library.getItem(2, 3), record(2, 3));
    EXPECT_EQ(library.getItem(0, 7), tricky);
    EXPECT_EQ(library.getItem(0, 0).mid(118), stray.mid(118)) << "a stray category is kept as not assigned";
    EXPECT_EQ(library.get_Cat(0, 0), 0);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Pipes \u00E9"));
    EXPECT_EQ(library.Cat_Label[5], QStringLiteral("Bright Lead")) << "an empty name is the default";
    EXPECT_EQ(library.Cat_Label[27], QStringLiteral("Drones"));
    EXPECT_EQ(library.Cat_Label[31], QStringLiteral("Sub Bass")) << "the last name runs to the end";

    // Records without headers: default names; bytes after the last whole record
    // are ignored.
    library.Cat_Label[2] = QStringLiteral("Kept");
    EXPECT_TRUE(library.file_Load(kStart + record(6, 1) + record(7, 1) + QByteArray(88, 'z') + kEnd));
    EXPECT_EQ(library.getCatSize(1), 2);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Organs"));
    library.Cat_Label[2] = QStringLiteral("Kept");
    const long long before = library.getCatSize(1);
    const QByteArray notLibraries[] = {QByteArray(5000, 'x'), headers, kStart + QByteArray(100, 'r') + kEnd + headers};
    for (const QByteArray& content : notLibraries)
        EXPECT_FALSE(library.file_Load(content)) << content.left(20).constData();
    EXPECT_EQ(library.getCatSize(1), before);
    EXPECT_EQ(library.Cat_Label[2], QStringLiteral("Kept"));
}

TEST(LibraryFile, TheNamesComeBackFromALibraryWithoutRecords)
{
    // Names are walked in order, so a name that holds another number's
    // header text or a marker, and an empty name, read back as written.
    struct Case {
        int category;
        QString name;
        QString readBack;
    };
    const Case cases[] = {
        {0, QStringLiteral("Unsorted"), QStringLiteral("Unsorted")},
        {3, QStringLiteral("CATEGORY02 strings"), QStringLiteral("CATEGORY02 strings")},
        {5, QString(), QStringLiteral("Bright Lead")},
        {26, QStringLiteral("< Zuvov  Libr"), QStringLiteral("< Zuvov  Libr")},
        {27, QStringLiteral("Drones"), QStringLiteral("Drones")},
        {31, QStringLiteral("Last \u00E9"), QStringLiteral("Last \u00E9")},
    };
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

    Library_Class fromFile;
    ASSERT_TRUE(fromFile.file_Load(again.file_Collect()));
    EXPECT_EQ(fromFile.Cat_Label[27], QStringLiteral("Drones"));
    EXPECT_EQ(fromFile.get_CategoryName(3), QStringLiteral("CATEGORY02 strings"));
    EXPECT_EQ(fromFile.get_CategoryName(5), QStringLiteral("Bright Lead"));
    writeAutosave("");
}

TEST(LibraryAutosave, RoundTripsByteForByte)
{
    QByteArray saved;
    {
        Library_Class library;
        for (int n = 0; n < 6; ++n) {
            QByteArray r = record(n, 0, "Prog " + QByteArray::number(n));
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
    writeAutosave("");
    again.PreSave_Lib();
    EXPECT_EQ(readAutosave(), saved);
}

TEST(LibraryAutosave, RecordsThatBeginLikeTheEndMarkerLoadBackWithTheRecordsAfterThem)
{
    const QByteArray beginnings[] = {kEnd, kEnd + "CATEGORY00Pads", (kEnd + defaultHeaders()).left(256)};
    for (const QByteArray& beginning : beginnings) {
        writeAutosave("");
        QList<QByteArray> records;
        for (int n = 0; n < 4; ++n) {
            records.append(record(n, 4));
            if (n % 2 == 1)
                records[n].replace(0, beginning.size(), beginning);
        }
        {
            Library_Class library;
            for (QByteArray& r : records)
                library.AddItem(r, 4);
            library.Cat_Label[4] = QStringLiteral("Mine");
            library.PreSave_Lib();
        }
        Library_Class again;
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
    const QByteArray damaged[] = {QByteArray(5000, '\x7F'), kStart + record(1, 2).left(40), QByteArray(50, 'a')};
    for (const QByteArray& content : damaged) {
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
        library.PreSave_Lib();
        EXPECT_EQ(readAutosave(), library.file_Collect());
        QFile keptFile(kept);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), content);
        library.PreSave_Lib();
        EXPECT_EQ(QDir(NewRejModule::PREFER_FOLDER()).entryList(QDir::Files).size(), 2) << "kept once";
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    }

    // Something that is there but cannot be read at all, and still stands
    // there when the library is saved: nothing is written over it.
    QFile::remove(kept);
    ASSERT_TRUE(QFile::remove(autosavePath()));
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
        Library_Class library; // no file yet
        library.PreSave_Lib();
    }
    EXPECT_EQ(readAutosave().size(), 591);
    writeAutosave("");
    Library_Class library;
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    QByteArray r = record(1, 9);
    library.AddItem(r, 9);
    library.PreSave_Lib();
    EXPECT_EQ(readAutosave().size(), 847);
}
