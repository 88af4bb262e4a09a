// The X-Y pad's presets and record, what a drag sends, and the pad file.

#include "support/MidiFixture.h"

#include "core/app/App.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/PadDrive.h"
#include "core/performance/PadFile.h"
#include "core/performance/PadPresetClass.h"
#include "core/program/Declarations.h"
#include "support/ScriptedPopups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Runs the pad from cursor to MIDI output: PadDrive takes the rows of the current preset, turns
// each row into a parameter byte and sends that parameter's NRPN. A row is an index into
// GenPar_Inx; -1 stands for no parameter.
class Pad : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        Key_Piano_Module::MIDI_CH = 0;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        presets = std::make_unique<PadPresetClass>();
        drive = std::make_unique<PadDrive>(*presets);
    }

    // The NRPNs of each (parameter byte, value), on channel 1.
    static QList<QByteArray> nrpns(std::initializer_list<std::pair<long long, long long>> list)
    {
        // Packets follow the order of the list, so comparing with take() checks the order of
        // sending as well as the values.
        QList<QByteArray> out;
        for (const auto& [byte, value] : list)
            out << fixture::nrpnPackets(Module_GenSupport::ParV[size_t(byte)]->NRPN, value);
        return out;
    }
    long long rowOfByte(long long byte) const
    {
        const auto& inx = presets->GPC.GenPar_Inx;
        return std::find(inx.begin(), inx.end(), byte) - inx.begin();
    }
    static QByteArray record(const QByteArray& name, std::array<int, 4> rowsAtOffsets)
    {
        // A record is 100 bytes: the name from 0, then a row of two bytes, high byte first, at 60,
        // 70, 80 and 90, with zeros between. Row 300 would be 01 2C, and none is FF FF.
        QByteArray r(100, '\0');
        r.replace(0, name.size(), name);
        // The record's order is A-X, A-Y, B-X, B-Y, not the A-X, B-X, A-Y, B-Y the tests read the
        // getters in: rows {1, 2, 3, 4} come back as {1, 3, 2, 4}.
        const int offsets[4] = {60, 70, 80, 90};
        for (int i = 0; i < 4; ++i) {
            r[offsets[i]] = char((rowsAtOffsets[size_t(i)] >> 8) & 0xFF);
            r[offsets[i] + 1] = char(rowsAtOffsets[size_t(i)] & 0xFF);
        }
        return r;
    }

    // Declared before drive, which is built from *presets: members go in reverse order, so the
    // drive is destroyed first.
    std::unique_ptr<PadPresetClass> presets;
    std::unique_ptr<PadDrive> drive;
};

TEST_F(Pad, FactoryPresetsAndTheirRecord)
{
    // Size() is the highest index, not a count: the factory presets are 0 to 4 and the first one
    // added becomes 5.
    EXPECT_EQ(presets->Size(), 4);
    EXPECT_EQ(presets->PST_Factory_Size, 4);
    EXPECT_EQ(presets->CurPad(), 0);
    presets->set_CurPad(1);
    EXPECT_EQ(presets->get_Pad_Name(), QStringLiteral("LPF Feedback"));
    EXPECT_EQ(presets->get_Pad_YB(), -1);
    EXPECT_EQ(presets->Par_Pad_YB(), -1);
    EXPECT_EQ(presets->Par_Pad_XA(), presets->GPC.GenPar_Inx[15]);

    presets->set_CurPad(3);
    QByteArray expected(100, '\0');
    expected.replace(0, 9, "LFO 1 + 2");
    // Only the low bytes are set, as the rows are under 256: 0x2E at 61 makes row 46 of bytes 60
    // and 61.
    expected[61] = 0x2E;
    expected[71] = 0x30;
    expected[81] = 0x33;
    expected[91] = 0x35;
    EXPECT_EQ(presets->Pad_Collect(), expected);
    presets->set_CurPad(1);
    EXPECT_EQ(presets->Pad_Collect().mid(90, 2), QByteArray("\xFF\xFF", 2));
}

TEST_F(Pad, RecordsReadBackWhatIsValidAndNoneForAnythingElse)
{
    // The highest row a record may name: last itself reads back, last + 1 reads as -1.
    const long long last = presets->GPC.GenUsablePar_Count;
    const struct {
        const char* what;
        QByteArray block;
        QString name;
        std::array<long long, 4> rows; // A-X, B-X, A-Y, B-Y
    } cases[] = {
        {"rows as written", record("Mine", {40, 0, int(last), 0xFFFF}), QStringLiteral("Mine"), {40, int(last), 0, -1}},
        {"a name character or beyond the table", record("X", {int(last) + 1, 10000, 10001, 0x7FFF}), QStringLiteral("X"), {-1, 10000 > last ? -1 : 0, -1, -1}},
        {"a zero inside the name", record(QByteArray("ab\0cd", 5), {1, 2, 3, 4}), QString::fromLatin1("ab\0cd", 5), {1, 3, 2, 4}},
        {"no name", record("", {1, 2, 3, 4}), QString(), {1, 3, 2, 4}},
        {"only the first 100 bytes of a longer block", record("Long", {1, 2, 3, 4}) + QByteArray(50, '\x07'), QStringLiteral("Long"), {1, 3, 2, 4}},
    };
    long long size = presets->Size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        presets->Pad_Add(c.block);
        EXPECT_EQ(presets->Size(), ++size);
        EXPECT_EQ(presets->CurPad(), size);
        EXPECT_EQ(presets->get_Pad_Name(), c.name);
        EXPECT_EQ((std::array<long long, 4>{presets->get_Pad_XA(), presets->get_Pad_XB(), presets->get_Pad_YA(),
                                            presets->get_Pad_YB()}),
                  c.rows);
    }
    presets->Pad_Add(QByteArray(99, 'x'));
    EXPECT_EQ(presets->Size(), size) << "a short block adds nothing";

    // A 70-byte name keeps its first 60 bytes, without a terminator.
    presets->AddPreset(QString(70, QLatin1Char('n')), 1, 2, 3, 4);
    presets->set_CurPad(presets->Size());
    // The name may fill bytes 0 to 59 and no more, because byte 60 starts the first row.
    const QByteArray written = presets->Pad_Collect();
    EXPECT_EQ(written.left(60), QByteArray(60, 'n'));
    presets->Pad_Add(written);
    EXPECT_EQ(presets->get_Pad_Name(), QString(60, QLatin1Char('n')));
}

TEST_F(Pad, ThePresetMenuListsEveryPresetAndADismissalChoosesNone)
{
    presets->Pad_Add(record("Loaded", {1, 2, 3, 4}));
    TestEnvironment::popups().choose({QStringLiteral("Loaded")});
    EXPECT_EQ(presets->Select_Preset(10, 20), 5);
    TestEnvironment::popups().dismiss();
    EXPECT_EQ(presets->Select_Preset(10, 20), -1);
    EXPECT_EQ(presets->CurPad(), 5);

    presets->set_CurPad(0);
    presets->set_Pad_XA(40);
    presets->set_CurPad(1);
    presets->set_CurPad(0);
    EXPECT_EQ(presets->get_Pad_XA(), 40) << "a change stays in the preset";
}

TEST_F(Pad, ADragSendsEachChangedAxisInSlotOrder)
{
    // Preset 0: A-X row 2, B-X row 13, A-Y row 7, B-Y row 8, all bytes equal to their rows here.
    const auto max = [](long long byte) { return Module_GenSupport::ParV[size_t(byte)]->Max; };
    drive->Drag(85, 85);
    EXPECT_TRUE(take().isEmpty()) << "no drag before a press";
    drive->Press();
    EXPECT_TRUE(take().isEmpty()) << "the press alone sends nothing";
    drive->Drag(85, 85);
    // 85 is the middle of a pad that runs from 0 to 170, so a Max of 127 gives 63. y counts from
    // the bottom, which makes no difference at the middle.
    EXPECT_EQ(take(), nrpns({{2, PadDrive::SlotValue(85, max(2))}, {13, PadDrive::SlotValue(85, max(13))},
                             {7, PadDrive::SlotValue(85, max(7))}, {8, PadDrive::SlotValue(85, max(8))}}));
    EXPECT_EQ(drive->Pad_X, 85);

    drive->Drag(85, -40); // above the pad: the top edge
    EXPECT_EQ(take(), nrpns({{7, max(7)}, {8, max(8)}})) << "only the vertical axis changed";
    // -60 is held at 0 just as -40 was, so the values match the last ones sent and nothing goes
    // out.
    drive->Drag(85, -60);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(Declaration_Module::EVL_EDIT->byteAt(7), max(7));
}

TEST_F(Pad, SinglePrecisionDecidesTheEdgeValues)
{
    // The value is coordinate / 170 * max cut down to a whole number: 85 with 127 is 63.5, so 63.
    // At the full 170 a single-precision result can fall just under max, which is why 217 gives
    // 216 while 216 and 255 come out whole.
    const struct {
        long long coordinate, max, value;
    } cases[] = {{0, 127, 0}, {85, 127, 63}, {170, 127, 127}, {170, 1, 1}, {169, 1, 0},
                 {170, 216, 216}, {170, 217, 216}, {170, 253, 252}, {170, 255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(PadDrive::SlotValue(c.coordinate, c.max), c.value) << c.coordinate << " " << c.max;
}

TEST_F(Pad, AValueIsHeldInItsParametersRange)
{
    constexpr long long TEMPO = 95;
    ASSERT_EQ(Module_GenSupport::ParV[TEMPO]->Min, 30);
    presets->set_Pad_XA(rowOfByte(TEMPO));
    presets->set_Pad_XB(-1);
    presets->set_Pad_YA(-1);
    presets->set_Pad_YB(-1);
    drive->Press();
    // At x = 1 a Max of up to 255 gives 1 at the most, under this parameter's Min of 30, so 30 is
    // sent and stored instead.
    drive->Drag(1, 0);
    EXPECT_EQ(take(), nrpns({{TEMPO, 30}}));
    EXPECT_EQ(Declaration_Module::EVL_EDIT->byteAt(TEMPO), 30);
}

TEST_F(Pad, ADamagedRowDrivesNothing)
{
    // Two slots are none, and the other two rows lie outside what the drive accepts, so no slot is
    // left to send.
    presets->Pad_Add(record("Bad", {9999, 0xFFFF, 0xFFFF, int(presets->GPC.GenPar_Count)}));
    drive->Press();
    drive->Drag(170, 0);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(drive->Pad_X, 170) << "the cross-hair still moves";
}

TEST_F(Pad, TimedResetAppliesTheLastPositionOncePerTickAndStopsAfterTheRelease)
{
    drive->SetTimedReset(true);
    drive->Press();
    // With the timer on, each drag only replaces the waiting position; the tick then applies 120
    // and skips 10 and 40.
    for (long long x : {10, 40, 120})
        drive->Drag(x, 85);
    EXPECT_TRUE(take().isEmpty());
    ASSERT_TRUE(drive->TimePar.isActive());
    // qWaitFor runs the event loop, without which the timer could not fire, and gives up after a
    // second.
    EXPECT_TRUE(QTest::qWaitFor([] { return !sent().isEmpty(); }, 1000));
    EXPECT_EQ(drive->Pad_X, 120) << "the last position of the burst";
    take();

    drive->Drag(150, 85);
    // Release does not drop the waiting 150: one more tick applies it, and then the timer stops.
    drive->Release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !drive->TimePar.isActive(); }, 1000));
    EXPECT_EQ(drive->Pad_X, 150) << "the release's last position is applied once more";
    take();
    // A tick that still came (the timer's last, late on a busy machine)
    // finds nothing to send: nothing without a drag.
    ASSERT_TRUE(QMetaObject::invokeMethod(&drive->TimePar, "timeout"));
    EXPECT_TRUE(take().isEmpty()) << "nothing without a drag";
    EXPECT_FALSE(drive->TimePar.isActive());

    // Switching the option off, or a new preset, drops a waiting position unsent.
    drive->Press();
    drive->Drag(20, 20);
    drive->SetTimedReset(false);
    EXPECT_FALSE(drive->TimePar.isActive());
    drive->SetTimedReset(true);
    drive->Drag(30, 30);
    // Forget empties the waiting position as well as stopping the timer, so the forced timeout
    // below has nothing to apply.
    drive->Forget();
    EXPECT_FALSE(drive->TimePar.isActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(&drive->TimePar, "timeout"));
    EXPECT_TRUE(take().isEmpty()) << "the dropped position is not sent on a later tick";
}

TEST_F(Pad, ThePadFileGivesItsRecordOnlyWhenWhole)
{
    const QString path = App::path_Preferences() + QStringLiteral("soundPad.prfn");
    ASSERT_TRUE(QDir().mkpath(App::path_Preferences()));
    EXPECT_FALSE(PadFile::File_Load_Pad()) << "no file";
    const auto put = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray kept = record("Kept", {0xFFFF, 2, 0, 199});
    put(kept.left(99));
    EXPECT_FALSE(PadFile::File_Load_Pad());
    put(kept + QByteArray(50, 'a'));
    const std::optional<QByteArray> block = PadFile::File_Load_Pad();
    ASSERT_TRUE(block);
    // The 50 bytes after the record come back as zeros, although the file held letters there.
    EXPECT_EQ(*block, kept + QByteArray(50, '\0'));

    // A damaged file of a record's size or more is no preset.
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"letters", QByteArray(150, 'a')},
        {"a control byte in the name", QByteArray(kept).replace(2, 1, "\x07")},
        {"a byte after a row", QByteArray(kept).replace(64, 1, "x")},
        {"half a none", QByteArray(kept).replace(60, 2, QByteArray("\xFF\x02", 2))},
        {"a row past 255", QByteArray(kept).replace(70, 1, "\x01")},
    };
    // Each case breaks a rule of the record, such as zeros between the rows, FF FF as the only
    // none, and a high byte of 0 otherwise. 01 at offset 70 turns row 2 into 0x0102, which is 258.
    for (const auto& d : damaged) {
        put(d.bytes);
        EXPECT_FALSE(PadFile::File_Load_Pad()) << d.what;
    }

    // The file on disk is 150 bytes here, so equality with the 100 bytes collected shows that no
    // old tail stays behind.
    PadFile::File_Save_Pad(presets->Pad_Collect());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), presets->Pad_Collect()) << "replaced whole";
}

TEST_F(Pad, APadFileThatCannotBeReadIsToldOnceAndKeptBesideItselfAtTheNextSave)
{
    const QString path = App::path_Preferences() + QStringLiteral("soundPad.prfn");
    ASSERT_TRUE(QDir().mkpath(App::path_Preferences()));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 60 bytes are fewer than a record, and the inner scope closes the file before it is
        // loaded.
        f.write(QByteArray(60, 'd'));
    }
    EXPECT_FALSE(PadFile::File_Load_Pad());
    EXPECT_FALSE(PadFile::File_Load_Pad());
    ASSERT_EQ(messages().size(), 1) << "told once";
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("\"soundPad.prfn.unreadable\""))) << messages()[0].toStdString();

    // The first save moves the 60 bytes aside and writes a readable file; the second finds nothing
    // to keep, so no -2 copy appears.
    PadFile::File_Save_Pad(presets->Pad_Collect());
    PadFile::File_Save_Pad(presets->Pad_Collect());
    QFile kept(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(60, 'd'));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), presets->Pad_Collect());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".unreadable-2"))) << "kept once";
    EXPECT_EQ(messages().size(), 1);
}

} // namespace
