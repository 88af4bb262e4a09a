// The ten file types: names, extensions and which files their dialogs offer.

#include "core/app/MH_FileTypes.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace MH_FileTypes;

TEST(FileTypes, TenTypesInTheirOrderWithNamesExtensionsAndCreators)
{
    _Initialize();
    // The second call must not register the types again, or the list below would hold more than
    // ten.
    _Initialize();
    const QList<const FileType*>& all = pAllFileTypes();
    ASSERT_EQ(all.size(), 10);
    // Holds references, not copies, so that the loop can compare addresses: each accessor must
    // return the very object that the list points to.
    const struct {
        const FileType& type;
        const char* name;
        const char* extensions;
        const char* creator;
    } expected[] = {
        {ApplicationZorM_p(), "Zuvov Program", ".m_p;.syx", ""},
        {ApplicationDsM_m(), "Zuvov Main Settings", ".m_m", ""},
        {ApplicationZorM_b(), "Zuvov Program Bank", ".m_b;.syx", ""},
        {ApplicationDsM_l(), "Zuvov Program Library", ".m_l", "QX00"},
        {ApplicationZorM_s(), "Sequence Templates", ".m_s", "QX01"},
        {ApplicationZorSyx(), "Raw Sysex Data", ".syx", "QX01"},
        {ApplicationZuvovData(), "Zuvov All Banks Data", ".zuv", ""},
        {ZuvovProgramsM_L(), "Zuvov Programs", ".m_l;.m_b;.m_p;.syx", ""},
        {BankCollection(), "Zuvov Bank Collection", ".zuvov_banks", ""},
        {ZuvovBanks(), "Zuvov Banks", ".syx;.m_b", ""},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i], &expected[i].type) << "the one shared type";
        EXPECT_EQ(all[i]->Name, QLatin1String(expected[i].name));
        EXPECT_EQ(all[i]->Extensions, QLatin1String(expected[i].extensions));
        EXPECT_EQ(all[i]->MacCreator, QLatin1String(expected[i].creator));
        EXPECT_TRUE(all[i]->MacType.isEmpty());
        EXPECT_TRUE(all[i]->Imported);
    }
    // Each extension gets a star and the semicolons become spaces, in the order of the Extensions
    // text.
    EXPECT_EQ(ZuvovBanks().filter(), QStringLiteral("Zuvov Banks (*.syx *.m_b)"));
}

TEST(FileTypes, EachExtensionIsOfferedByExactlyItsTypes)
{
    // Case does not matter, and the whole extension has to match: all.zuvov_banks begins like .zuv
    // but is not offered as all-banks data. A file with an unknown extension is offered by no
    // type.
    const struct {
        const char* file;
        QStringList offeredBy;
    } cases[] = {
        {"bank.syx", {"Zuvov Program", "Zuvov Program Bank", "Raw Sysex Data", "Zuvov Programs", "Zuvov Banks"}},
        {"BANK.SYX", {"Zuvov Program", "Zuvov Program Bank", "Raw Sysex Data", "Zuvov Programs", "Zuvov Banks"}},
        {"mine.m_l", {"Zuvov Program Library", "Zuvov Programs"}},
        {"all.zuvov_banks", {"Zuvov Bank Collection"}},
        {"all.zuv", {"Zuvov All Banks Data"}},
        {"notes.txt", {}},
    };
    for (const auto& c : cases) {
        QStringList got;
        // Walks the types in list order, so the expected names have to stand in that order too.
        for (const FileType* t : pAllFileTypes())
            if (t->offers(QLatin1String(c.file)))
                got << t->Name;
        EXPECT_EQ(got, c.offeredBy) << c.file;
    }
}

TEST(FileTypes, AJoinedFilterOffersWhatEitherTypeOffers)
{
    // The list order decides the joined text: Raw Sysex Data comes first here, although it stands
    // after the library type among all types.
    const QList<const FileType*> joined{&ApplicationZorSyx(), &ApplicationDsM_l()};
    EXPECT_EQ(Join(joined), QStringLiteral("Raw Sysex Data, Zuvov Program Library (*.syx *.m_l)"));
    EXPECT_TRUE(JoinOffers(joined, QStringLiteral("a.syx")));
    EXPECT_TRUE(JoinOffers(joined, QStringLiteral("a.m_l")));
    EXPECT_FALSE(JoinOffers(joined, QStringLiteral("a.m_b")));
    // Joining a single type gives exactly its own filter, with no separator added.
    EXPECT_EQ(Join({&ZuvovBanks()}), ZuvovBanks().filter());
}
