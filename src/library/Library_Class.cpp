/*
 * Stores program records as plain bytes, one array per category, beside a buffer of copied
 * programs. AddItem appends a record and getCatSize works the count out from the array's length,
 * so a record of another size than ItemSize would shift those after it.
 */
#include "library/Library_Class.h"

namespace {
// Names repeat, such as "Harmonics" at 19 and 26, so a category is identified by its index.
const char* const kDefaultCategories[Library_Class::CATEGORY_COUNT] = {
    "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead", "Res Lead", "Sync",
    "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass", "Brass", "Instruments", "Evolution", "Motion",
    "Synth", "Vox", "Bells", "Harmonics", "Sequence", "Percussion", "Noise", "Sound FX",
    "Pads", "Arpeggiator", "Harmonics", "Ring", "Noise", "Bright Bass", "Res Bass", "Sub Bass",
};
} // namespace

Library_Class::Library_Class()
{
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        Cat_Label[n] = Default_Category(n);
}

QString Library_Class::Default_Category(long long category)
{
    if (category < 0 || category >= CATEGORY_COUNT)
        return QString();
    return QString::fromLatin1(kDefaultCategories[category]);
}

void Library_Class::copy_Add_OneProgram(const MH_Program& program, bool clear)
{
    if (clear) {
        COPY.clear();
        COPY_COUNT = 0;
    }
    // A new object takes over Data alone; its other members keep their initial values.
    auto entry = std::make_shared<MH_Program>();
    entry->Data = program.Data;
    COPY.append(entry);
    COPY_COUNT = COPY.size();
}

void Library_Class::AddItem(QByteArray& record, long long category)
{
    if (category < 0 || category >= CATEGORY_COUNT)
        return;
    // Changes the caller's record too. One too short to have this byte is appended unmarked.
    if (record.size() > MH_Program::CATEGORY_OFFSET)
        record[MH_Program::CATEGORY_OFFSET] = char(category);
    DATAS[category].append(record);
}

long long Library_Class::getCatSize(long long category) const
{
    if (category < 0 || category >= CATEGORY_COUNT)
        return 0;
    // Integer division drops a partial record: 600 bytes count as 2.
    return DATAS[category].size() / ItemSize;
}
