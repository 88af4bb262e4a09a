// The texts program drags carry, byte for byte, and the kind each names.

#include "core/base/DragSource.h"

#include <gtest/gtest.h>

// Each drag kind is turned into its text and the text back into its kind, so one table holds both
// directions together. Sets of kinds are then checked for membership, removal and emptiness.
TEST(DragSources, EachKindCarriesItsTextAndNoOtherTextNamesOne)
{
    const std::pair<DragSource, const char*> texts[] = {
        {DragSource::BankView, "drag prx prg"},      {DragSource::BankList, "drag bank prg"},
        {DragSource::Library, "drag lib  prg"},      {DragSource::TopOffspring, "drag top  prg"},
        {DragSource::Offspring, "drag kid  prg"},    {DragSource::Phantom, "drag phan prg"},
    };
    for (const auto& [source, text] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DragText(source), QString::fromLatin1(text));
        EXPECT_EQ(DragSourceOf(QString::fromLatin1(text)), source);
    }
    // Near misses name no kind: the first has one blank where the library's text has two, the
    // second a trailing blank, the third a capital letter.
    for (const char* other : {"drag lib prg", "drag prx prg ", "Drag bank prg", "Obj_Bank", ""})
        EXPECT_FALSE(DragSourceOf(QString::fromLatin1(other))) << other;

    const DragSources some{DragSource::Library, DragSource::Phantom};
    EXPECT_TRUE(some.Contains(DragSource::Phantom));
    EXPECT_FALSE(some.Contains(DragSource::BankView));
    EXPECT_FALSE(DragSources::All().Without(DragSource::BankView).Contains(DragSource::BankView));
    EXPECT_TRUE(DragSources::All().Without(DragSource::BankView).Contains(DragSource::Offspring));
    EXPECT_TRUE(DragSources().Empty());
}
