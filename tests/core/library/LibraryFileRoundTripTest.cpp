// A whole library through its file as a user takes it: saved, replaced by a
// new one, loaded back; and the file format itself, written and read back.

#include "core/library/LibraryFile.h"
#include "core/library/Library_Class.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(LibraryFileRoundTrip, SaveAsNewAndLoadGiveBackEveryRecordAndAll32Names)
{
    Library_Class library;
    // Every category holds records (one to three of them) and a name of its own.
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c) {
        for (int k = 0; k <= c % 3; ++k) {
            QByteArray record = SimulatedInstrument::makeBlock(k, c);
            library.AddItem(record, c);
        }
        library.Cat_Label[c] = QStringLiteral("Set %1%2").arg(c).arg(QString(c % 5, QLatin1Char('x')));
    }
    const auto records = library.DATAS;
    const auto names = library.Cat_Label;

    auto& dialogs = TestEnvironment::dialogs();
    dialogs.clear();
    const QString path = TestEnvironment::dataFolder() + QStringLiteral("/round trip.m_l");
    dialogs.choosePath(path);
    ASSERT_TRUE(library.file_Save_Library_As(QString()));

    // New, not saving again: the records go, the names stay until a file
    // brings its own.
    dialogs.answer(Dialogs::No);
    ASSERT_TRUE(library.file_New_Library());
    EXPECT_FALSE(library.hasData());
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
        library.Cat_Label[c] = Library_Class::Default_Category(c);

    dialogs.choosePath(path);
    ASSERT_TRUE(library.file_Load_Library_As());
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c) {
        EXPECT_EQ(library.DATAS[c], records[c]) << "category " << c;
        EXPECT_EQ(library.Cat_Label[c], names[c]) << "category " << c;
    }
    EXPECT_EQ(dialogs.messages(), QStringList(QStringLiteral("Would you like to save changes to the library?")));
    dialogs.clear();
}

TEST(LibraryFileRoundTrip, NamesHoldingTheHeaderWordAndRecordsHoldingTheMarkersReadBackAsWritten)
{
    LibraryFile::Content content;
    for (int c = 0; c < LibraryFile::CATEGORY_COUNT; ++c)
        content.names[c] = Library_Class::Default_Category(c);
    const QString names[][2] = {
        // written, read back as typed
        {QStringLiteral("CATEGORY"), QStringLiteral("CATEGORY")},
        {QStringLiteral("CATEGORY04"), QStringLiteral("CATEGORY04")},
        {QStringLiteral("x CATEGORYCATEGORY y"), QStringLiteral("x CATEGORYCATEGORY y")},
        {QStringLiteral("C\u00E9 CATEGORY00"), QStringLiteral("C\u00E9 CATEGORY00")},
        {QStringLiteral("< Zuvov  Libr"), QStringLiteral("< Zuvov  Libr")},
    };
    for (int k = 0; k < int(std::size(names)); ++k)
        content.names[k * 6] = names[k][0];
    // Records that begin like the end marker and the headers after it.
    const QByteArray tail = QByteArrayLiteral("< Zuvov  LibrCATEGORY00");
    for (const int c : {0, 6, 31}) {
        QByteArray first = SimulatedInstrument::makeBlock(1, c);
        first.replace(0, tail.size(), tail);
        first[MH_Program::CATEGORY_OFFSET] = char(c);
        QByteArray second = SimulatedInstrument::makeBlock(2, c);
        second[MH_Program::CATEGORY_OFFSET] = char(c);
        content.records[c] = first + second;
    }

    const QByteArray file = LibraryFile::Write(content);
    EXPECT_EQ(LibraryFile::Headers(content.names).count("CATEGORY"), 32) << "only the headers' tags hold the word";
    const LibraryFile::Reading read = LibraryFile::Read(file);
    EXPECT_EQ(read.records, 6);
    EXPECT_EQ(read.cut, LibraryFile::Cut::None);
    EXPECT_TRUE(read.headers);
    for (int k = 0; k < int(std::size(names)); ++k)
        EXPECT_EQ(read.content.names[k * 6], names[k][1]) << k;
    for (int c = 0; c < LibraryFile::CATEGORY_COUNT; ++c) {
        EXPECT_EQ(read.content.records[c], content.records[c]) << "category " << c;
        if (c % 6 != 0) {
            EXPECT_EQ(read.content.names[c], content.names[c]) << "category " << c;
        }
    }
    EXPECT_EQ(LibraryFile::Write(read.content), file) << "read back, it writes the same bytes";
}
