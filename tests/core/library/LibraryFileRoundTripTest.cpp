// A whole library through its file as a user takes it: saved, replaced by a
// new one, loaded back.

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
