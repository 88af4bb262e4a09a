// The generated initial programs and factory banks: laid out where their
// readers look, and every byte of every program within its parameter's range.

#include "../../../tools/make_resources/FactoryBlock.h"

#include "core/midi/ZOR_Zip.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace FactoryBlock;

namespace {

QByteArray generated(const char* file)
{
    QFile f(QStringLiteral(ZV_TEST_RESOURCES_DIR "/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every byte of the block within the range of its place, reported by index.
void expectInRange(const QByteArray& block, Model model, const QString& what)
{
    ASSERT_EQ(block.size(), kBlock) << qPrintable(what);
    for (int i = 0; i < kBlock; ++i) {
        const int v = quint8(block.at(i));
        const Range r = ByteRange(model, i);
        EXPECT_TRUE(v >= r.min && v <= r.max)
            << qPrintable(what) << ": byte " << i << " = " << v << ", range " << r.min << ".." << r.max;
    }
}

const QByteArray kStart("Zuvov  Data >");
const QByteArray kEnd("< Zuvov  Data");
constexpr int kBankBytes = 128 * kBlock;

} // namespace

TEST(ProgramRanges, FollowTheParameterTables)
{
    const struct {
        Model model;
        int index;
        int min;
        int max;
    } cases[] = {
        {Desktop, 0, 0, 120},   {Desktop, 20, 0, 164},  {Desktop, 25, 0, 254},  {Desktop, 44, 0, 46},
        {Desktop, 95, 30, 250}, {Desktop, 102, 0, 47},  {Desktop, 108, 0, 199}, {Desktop, 110, 0, 0},
        {Keyboard, 18, 0, 127}, {Keyboard, 45, 0, 47},  {Keyboard, 93, 0, 4},   {Keyboard, 99, 0, 0},
        {Keyboard, 101, 30, 250}, {Keyboard, 110, 0, 48}, {X4, 71, 0, 20},       {X4, 98, 0, 1},
        {X4, 105, 0, 4},        {Keyboard, 117, 0, 31}, {Desktop, 119, 0, 0},   {Desktop, 120, 0, 127},
        {Desktop, 136, 0, 126}, {Keyboard, 184, 32, 126}, {Keyboard, 200, 0, 0},
    };
    for (const auto& c : cases) {
        const Range r = ByteRange(c.model, c.index);
        EXPECT_EQ(r.min, c.min) << c.model << " " << c.index;
        EXPECT_EQ(r.max, c.max) << c.model << " " << c.index;
    }
    // A parameter both models hold keeps its meaning at the other place.
    EXPECT_EQ(IndexOf(Desktop, "tempo"), 95);
    EXPECT_EQ(IndexOf(Keyboard, "tempo"), 101);
    EXPECT_EQ(IndexOf(Keyboard, "volume"), 41);
    EXPECT_EQ(IndexOf(Desktop, "unison_on"), -1);
}

TEST(InitialPrograms, HoldAPackedProgramFromTheSixthByte)
{
    const struct {
        const char* file;
        Model model;
        char deviceId;
    } files[] = {{"InitialProgramDK.m_p", Desktop, 0x25}, {"InitialProgramKB.m_p", Keyboard, 0x27}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QByteArray bytes = generated(f.file);
        ASSERT_GE(bytes.size(), 298);
        // Where the edit buffer's initialisation reads it: 293 bytes from the sixth.
        const QByteArray block = ZOR_Zip::UnPackData(bytes.mid(5, ZOR_Zip::PACKED_SIZE));
        expectInRange(block, f.model, QString::fromLatin1(f.file));
        EXPECT_EQ(block.mid(kName, kNameLength), QByteArray("Init Program    "));
        EXPECT_EQ(quint8(block.at(IndexOf(f.model, "tempo"))), 120);
        // The bytes around the packed program make an edit-buffer dump of the model,
        // so that the file also loads as a single program.
        EXPECT_EQ(bytes.mid(1, 4), QByteArray::fromRawData("\xF0\x01", 2) + f.deviceId + '\x03');
        EXPECT_EQ(bytes.size(), 299);
        EXPECT_EQ(quint8(bytes.back()), 0xF7);
    }
}

TEST(FactoryBanks, HaveTheAllBanksLayoutAndEveryByteInRange)
{
    const struct {
        const char* file;
        Model model;
        int banks;
    } files[] = {{"zuvovbanksDK.dat", Desktop, 3}, {"zuvovbanksKB.zuv", Keyboard, 3}, {"X4_AllBanks.zuv", X4, 4}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QByteArray bytes = generated(f.file);
        // The body between the start marker and the first end marker at or after byte 15.
        ASSERT_TRUE(bytes.startsWith(kStart));
        const qsizetype endAt = bytes.indexOf(kEnd, 14);
        ASSERT_EQ(endAt, kStart.size() + 3 * kBankBytes);
        QByteArray banks = bytes.mid(kStart.size(), 3 * kBankBytes);
        if (f.banks == 4) {
            const QByteArray x4Start("Zuvovx4Data >");
            const QByteArray x4End("< Zuvovx4Data");
            const qsizetype s = bytes.indexOf(x4Start);
            const qsizetype e = bytes.indexOf(x4End, s);
            ASSERT_GT(s, endAt);
            ASSERT_EQ(e - s - x4Start.size(), kBankBytes);
            banks += bytes.mid(s + x4Start.size(), kBankBytes);
            EXPECT_EQ(e + x4End.size(), bytes.size());
        } else {
            EXPECT_EQ(bytes.size(), 98330);
            EXPECT_TRUE(bytes.endsWith(kEnd));
        }
        QSet<QByteArray> names;
        for (int p = 0; p < 128 * f.banks; ++p) {
            const QByteArray block = banks.mid(p * kBlock, kBlock);
            const QByteArray name = block.mid(kName, kNameLength);
            expectInRange(block, f.model, QStringLiteral("%1 program %2").arg(QLatin1String(f.file)).arg(p));
            EXPECT_FALSE(name.trimmed().isEmpty()) << p;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 128 * f.banks) << "every program has a name of its own";
    }
}

TEST(FactoryBanks, StartWithTheTableSoundsInBankA)
{
    const QByteArray bytes = generated("zuvovbanksKB.zuv");
    const QByteArray first = bytes.mid(kStart.size(), kBlock);
    EXPECT_EQ(first.mid(kName, kNameLength), QByteArray("Round Bass      "));
    EXPECT_EQ(quint8(first.at(kCategory)), 8);
    // A sound with a sequence keeps it, and the same sound reads alike on both models.
    const QByteArray desktop = generated("zuvovbanksDK.dat").mid(kStart.size() + 2 * kBlock, kBlock);
    const QByteArray keyboard = bytes.mid(kStart.size() + 2 * kBlock, kBlock);
    EXPECT_EQ(desktop.mid(kName, kNameLength), QByteArray("Acid Line       "));
    EXPECT_EQ(desktop.mid(kSteps, 64), keyboard.mid(kSteps, 64));
    EXPECT_EQ(desktop.at(IndexOf(Desktop, "seq_on")), 1);
    EXPECT_EQ(keyboard.at(IndexOf(Keyboard, "seq_on")), 1);
    EXPECT_EQ(desktop.at(IndexOf(Desktop, "lpf_res")), keyboard.at(IndexOf(Keyboard, "lpf_res")));
}
