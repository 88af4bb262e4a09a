/*
 * Tests MH_Program, which keeps one synth program as a shared 256-byte block in Data and reads
 * fields at offsets that depend on ModuleNew::ZUVOV_MODEL. Bytes come in through SetData, CopyFrom
 * or the dump unpackers; what is missing is usually filled from the model's initial program, and
 * OK tells whether a whole program was given. Some setters write into the shared block and others
 * replace it, which decides what a second holder of the same pointer sees. The last test follows a
 * program out through MIDI to the bank slot and the edit buffer.
 */
#include "ProgramFixture.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "support/LibrarianFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace ProgramFixture;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource folder has to be set before a program first needs its initial block. Later
        // calls reuse the same folder, so calling this for every test costs little.
        useResources();
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    }
};

// A range that runs past the end comes back shorter, so a block that is too small shows up as a
// failed comparison.
QByteArray bytes(const QByteArray& block, int from, int count)
{
    return block.mid(from, count);
}

} // namespace

TEST_F(ProgramTest, FieldsSitWhereTheModelsLayoutPutsThem)
{
    // One block carries values for both layouts at different offsets, so a field read at the wrong
    // model's place gives a wrong number: tempo 121 at byte 95 against 200 at byte 101.
    QByteArray block(256, '\0');
    block[95] = char(121);  // Desktop tempo
    block[96] = char(7);    // Desktop clock divide
    block[97] = char(0);    // Desktop arpeggiator mode "Up"
    block[98] = char(1);    // Desktop arpeggiator on
    // Where char is signed this byte is negative, so the tempo has to be read as unsigned to come
    // out as 200.
    block[101] = char(200); // Keyboard tempo
    block[102] = char(12);  // Keyboard clock divide
    block[103] = char(14);  // Keyboard arpeggiator mode
    MH_Program p;
    p.SetData(block);

    struct Case {
        long long model;
        long long bpm, clock;
        bool arp;
    } cases[] = {
        {ModuleNew::MODEL_DESKTOP, 121, 7, false}, // mode 0 reads "off" though the on/off byte is 1
        {ModuleNew::MODEL_KEYBOARD, 200, 12, true},
        {ModuleNew::MODEL_X4, 200, 12, true},
    };
    // The block is not loaded again between models; the layout is chosen when a field is read, not
    // when the data is set.
    for (const Case& c : cases) {
        ModuleNew::ZUVOV_MODEL = c.model;
        EXPECT_EQ(p.BPM(), c.bpm) << c.model;
        EXPECT_EQ(p.ClockDiv1(), c.clock) << c.model;
        EXPECT_EQ(p.Arp_ON(), c.arp) << c.model;
        EXPECT_FALSE(p.is_Unison());
    }
    // The loop above ends on the X4 model, and byte 97 is the arpeggiator mode in the Desktop
    // layout alone.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    for (int mode = 1; mode <= 14; ++mode) {
        (*p.Data)[97] = char(mode);
        EXPECT_TRUE(p.Arp_ON()) << mode;
    }
}

TEST_F(ProgramTest, SequencerNameAndLayerBytes)
{
    const QByteArray block = patterned(5, "Layered");
    MH_Program p;
    p.SetData(block);
    // The 64 sequence bytes run from 120 to 183, the 16 name bytes follow from 184, and the first
    // layer is everything up to byte 199.
    EXPECT_EQ(p.Sequence1(), bytes(block, 120, 64));
    EXPECT_EQ(p.Name(), QByteArray("Layered         "));
    EXPECT_EQ(p.GetLayerA(), bytes(block, 0, 200));
    // The second layer lies beyond a 256-byte block.
    EXPECT_TRUE(p.Sequence2().isEmpty());
    EXPECT_EQ(p.ClockDiv2(), 0);

    // Only a 200-byte layer is taken, and only its bytes 0-116, in place.
    const MH_Program::Block before = p.Data;
    // One byte short is enough for the layer to be ignored. The saved pointer lets the later check
    // tell a write in place from a new block with equal bytes.
    p.SetLayerA(QByteArray(199, '\x55'));
    EXPECT_EQ(*p.Data, block);
    p.SetLayerA(QByteArray(200, '\x55'));
    EXPECT_EQ(p.Data, before);
    EXPECT_EQ(bytes(*p.Data, 0, 117), QByteArray(117, '\x55'));
    // 117 is the category byte, so the category, the sequence and the name survive a new layer:
    // 117 bytes change and 139 stay, 256 in all.
    EXPECT_EQ(bytes(*p.Data, 117, 139), bytes(block, 117, 139));
}

TEST_F(ProgramTest, NameIsWrittenInPlaceBlankFilledAndCut)
{
    MH_Program p;
    p.SetData(patterned(1));
    // Because both programs share one block, a name set through p has to appear in holder too. A
    // setter that made a new block would leave holder with the old name.
    MH_Program holder; // holds the same block, as the copy buffer does
    holder.Data = p.Data;

    p.SetName("Bass");
    EXPECT_EQ(bytes(*p.Data, 184, 16), QByteArray("Bass            "));
    EXPECT_EQ(holder.Name(), QByteArray("Bass            "));
    EXPECT_EQ(p.trimName(), QByteArray("Bass"));

    p.SetName("A Name Of Twenty Chr");
    EXPECT_EQ(p.Name(), QByteArray("A Name Of Twenty"));
    EXPECT_EQ(bytes(*p.Data, 200, 56), bytes(patterned(1), 200, 56)) << "nothing past the name";

    // Bytes are stored as given: a two-byte character may be cut in half.
    p.SetName(QByteArray("Fifteen chars \xC3\xA9", 16));
    EXPECT_EQ(p.Name(), QByteArray("Fifteen chars \xC3\xA9", 16));
    p.SetName(QByteArray("Sixteen chars! \xC3\xA9", 17));
    EXPECT_EQ(p.Name(), QByteArray("Sixteen chars! \xC3", 16));

    // A name of blanks alone trims to nothing, while Name itself returns all 16 characters.
    p.SetName(QByteArray(16, ' '));
    EXPECT_EQ(p.trimName(), QByteArray());
}

TEST_F(ProgramTest, CategoryIsReplacedInANewBlock)
{
    const QByteArray block = patterned(2);
    MH_Program p;
    p.SetData(block);
    // The counterpart of the name test: here the second holder must keep its category, because
    // SetCat gives p a new block and leaves the shared one alone.
    MH_Program holder;
    holder.Data = p.Data;
    const long long old = p.Cat();

    p.SetCat(5);
    EXPECT_EQ(p.Cat(), 5);
    EXPECT_NE(p.Data, holder.Data);
    EXPECT_EQ(holder.Cat(), old) << "the old block is not changed";
    // The new block may differ from the old one in byte 117 and nowhere else.
    QByteArray expected = block;
    expected[117] = char(5);
    EXPECT_EQ(*p.Data, expected);
    EXPECT_TRUE(p.OK());
}

TEST_F(ProgramTest, CategoryNamesComeFromTheLibraryAndStrayBytesReadAsCategoryZero)
{
    // The labels are stored in the library, so one must exist before Category is asked.
    librarian::newLibrary();
    new_sup_module::PLIB->Cat_Label[0] = QStringLiteral("Unsorted");
    new_sup_module::PLIB->Cat_Label[31] = QStringLiteral("Last One");
    MH_Program p;
    p.SetData(patterned(0));
    // Labels run from 0 to 31. 31 is the last usable byte and 32 the first stray one; 200 and 255
    // are negative as signed chars and must not be used as an index below zero.
    const struct {
        int byte;
        const char* name;
    } cases[] = {{0, "Unsorted"}, {1, "Keys"}, {31, "Last One"}, {32, "Unsorted"}, {200, "Unsorted"}, {255, "Unsorted"}};
    for (const auto& c : cases) {
        (*p.Data)[117] = char(c.byte);
        EXPECT_EQ(p.Category(), QString::fromLatin1(c.name)) << c.byte;
    }
}

TEST_F(ProgramTest, EveryBlockHas256BytesAndOkTellsWhetherAWholeProgramWasGiven)
{
    const QByteArray init = desktopInitial();

    MH_Program fresh;
    // A program that was given no data holds the full initial block and still is not OK, so a good
    // size alone proves nothing.
    EXPECT_FALSE(fresh.OK());
    EXPECT_EQ(*fresh.Data, init);

    MH_Program p;
    p.SetData(patterned(9));
    EXPECT_TRUE(p.OK());

    p.SetData(QByteArray(100, '\x7E'));
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.Data->size(), 256);
    EXPECT_EQ(bytes(*p.Data, 0, 100), QByteArray(100, '\x7E'));
    EXPECT_EQ(bytes(*p.Data, 100, 156), bytes(init, 100, 156)) << "completed from the initial program";
    // The name starts at byte 184, past the 100 bytes supplied, and so comes from the initial
    // program.
    EXPECT_EQ(p.Name(), bytes(init, 184, 16));

    // 256 + 44 is 300 bytes, the length of a program dump, but SetData treats them as plain data
    // and does not unpack them.
    p.SetData(patterned(9) + QByteArray(44, '\x01'));
    EXPECT_FALSE(p.OK()) << "a longer block is cut but was not a program";
    EXPECT_EQ(*p.Data, patterned(9));

    p.SetData(QByteArray());
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(*p.Data, init);

    // A copy of a partial program is partial too, and so is its re-categorised block.
    MH_Program copy;
    // The block of p is 256 bytes long by now, so the copy can be partial only because the mark is
    // copied with the bytes.
    copy.CopyFrom(p);
    EXPECT_FALSE(copy.OK());
    copy.SetCat(4);
    EXPECT_FALSE(copy.OK());

    // A short block put in directly is completed when the program is next asked.
    MH_Program direct;
    direct.Data = std::make_shared<QByteArray>(QByteArray(10, '\x22'));
    // The order matters: asking OK is what completes the block, so the size is checked after it.
    EXPECT_FALSE(direct.OK());
    EXPECT_EQ(direct.Data->size(), 256);
    // A null pointer is a legal state. OK and SetName each put an initial block in place before
    // they use it.
    direct.Data.reset();
    EXPECT_FALSE(direct.OK());
    EXPECT_EQ(*direct.Data, init);
    direct.Data.reset();
    direct.SetName("Named");
    EXPECT_EQ(direct.trimName(), QByteArray("Named"));
}

TEST_F(ProgramTest, CopiesAreIndependent)
{
    MH_Program a;
    a.SetData(patterned(3));
    MH_Program b;
    b.CopyFrom(a);
    EXPECT_TRUE(b.OK());
    EXPECT_EQ(*b.Data, *a.Data);
    EXPECT_NE(b.Data, a.Data);
    b.SetName("Changed");
    (*b.Data)[0] = char(0x42);
    EXPECT_EQ(*a.Data, patterned(3));

    // GetData hands out bytes that can be changed without touching the program, unlike a write
    // through Data.
    QByteArray out = a.GetData();
    out[0] = char(0x43);
    EXPECT_EQ(*a.Data, patterned(3));
}

TEST_F(ProgramTest, SysexDataIsTakenOnlyFromWholeDumps)
{
    const QByteArray block = patterned(4, "From Dump");
    const QByteArray dump = programDump(block, 0x25, 2, 127);
    // Both dumps hold the same 293 packed bytes and an end byte. The program dump has 6 bytes in
    // front, which makes 300; the edit dump has two fewer, without bank and program, which makes
    // 298.
    const QByteArray edit = editDump(block, 0x25);
    ASSERT_EQ(dump.size(), 300);
    ASSERT_EQ(edit.size(), 298);

    MH_Program p;
    p.SetData(patterned(8));
    const MH_Program::Block before = p.Data;
    // One byte too few and one too many are both refused. Comparing pointers shows that the old
    // block was not even replaced by an equal one.
    p.SetSyxdata(dump.left(299));
    p.SetSyxdata(dump + QByteArray(1, '\0'));
    EXPECT_EQ(p.Data, before);

    p.SetSyxdata(dump);
    EXPECT_EQ(*p.Data, block);
    EXPECT_TRUE(p.OK());

    p.SetData(patterned(8));
    p.SetSyxdata(edit);
    EXPECT_EQ(*p.Data, block);

    // The explicit unpackers do not look at the length.
    p.UnPackE(edit);
    EXPECT_EQ(*p.Data, block);
    p.UnPackR(dump.left(200));
    // With too little packed data UnPackR keeps none of it: the result is the whole initial
    // program, marked as not OK.
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(*p.Data, desktopInitial());
}

TEST_F(ProgramTest, ADumpThatArrivedShortCountsItsMissingBytesAsZeros)
{
    const QByteArray block = patterned(6, "Cut Short");
    // 280 bytes are 6 of header and 274 packed ones. Adding 19 zeros restores the 293 that a full
    // block needs.
    const QByteArray dump = programDump(block, 0x25).left(280);

    MH_Program p;
    p.UnPackR_incomplete(dump);
    // In contrast to UnPackR, the result counts as a whole program, with the zeros taken as data.
    EXPECT_TRUE(p.OK());
    EXPECT_EQ(*p.Data, ZOR_Zip::UnPackData(dump.mid(6) + QByteArray(19, '\0')));
    EXPECT_EQ(bytes(*p.Data, 0, 200), bytes(block, 0, 200)) << "the first 274 packed bytes hold bytes 0-239";

    // With no bytes at all there is nothing to complete, so the program is not OK but still has a
    // full-size block.
    p.UnPackR_incomplete(QByteArray());
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.Data->size(), 256);
}

TEST_F(ProgramTest, InitializeLoadsTheModelsInitialProgramOrABuiltInOne)
{
    MH_Program p;
    p.SetData(patterned(1));
    p.INITIALIZE();
    // INITIALIZE replaces the earlier content, and the result counts as a whole program, unlike a
    // block filled in for lack of data.
    EXPECT_EQ(*p.Data, desktopInitial());
    EXPECT_TRUE(p.OK());

    // The fixture's Keyboard resource is damaged: a built-in program stands in.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    p.INITIALIZE();
    EXPECT_TRUE(p.OK());
    EXPECT_EQ(p.Name(), QByteArray("Init Program    "));
    EXPECT_EQ(p.BPM(), 120);
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_EQ(bytes(*p.Data, 120, 64), QByteArray(64, '\0')) << "no sequence";

    // Any other model leaves the program as it is.
    const MH_Program::Block before = p.Data;
    // 0 is none of the known models, and the equal pointer shows that the block was not touched.
    ModuleNew::ZUVOV_MODEL = 0;
    p.INITIALIZE();
    EXPECT_EQ(p.Data, before);
}

TEST_F(ProgramTest, TheBuiltInProgramKeepsEveryParameterInItsRange)
{
    // Highest values of the Keyboard layout for the bytes the built-in program sets.
    const struct {
        int index, max;
    } limits[] = {{0, 120}, {1, 100}, {2, 103}, {4, 1}, {6, 120}, {15, 12}, {16, 127}, {20, 164}, {24, 1},
                  {25, 254}, {33, 127}, {38, 127}, {41, 127}, {63, 254}, {72, 254}, {91, 254}, {96, 127},
                  {97, 127}, {102, 12}};
    // The fixture's Keyboard file is cut short, so this call reaches the built-in program.
    const QByteArray kb = MH_Program::InitialProgram(ModuleNew::MODEL_KEYBOARD);
    ASSERT_EQ(kb.size(), 256);
    for (const auto& l : limits)
        EXPECT_LE(static_cast<unsigned char>(kb[l.index]), l.max) << l.index;
    // Byte 101 is the tempo in the Keyboard layout, and the X4 model gets the very same block.
    EXPECT_EQ(static_cast<unsigned char>(kb[101]), 120) << "tempo within 30-250";
    EXPECT_EQ(MH_Program::InitialProgram(ModuleNew::MODEL_X4), kb);
    // No model: zeros with a blank name.
    EXPECT_EQ(MH_Program::InitialProgram(0), QByteArray(184, '\0') + QByteArray(16, ' ') + QByteArray(56, '\0'));
}

TEST_F(ProgramTest, TransmitWritesToABankSlotAndSendEditToTheEditBuffer)
{
    // The header must be built for the Desktop before anything is sent, because the expected dumps
    // below carry its 0x25.
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    auto& midi = TestEnvironment::midi();
    // The destination has to exist before the client asks for number 0. Clearing afterwards leaves
    // sentBytes with nothing but what the program itself sends.
    midi.addDestination(QStringLiteral("Synth"));
    MIDI_OSX_Module::client = std::make_unique<MidiClient>();
    MIDI_OSX_Module::client->Init(MIDI_OSX_Module::kClientName);
    MIDI_OSX_Module::currentDest = MIDI_OSX_Module::client->GetDestination(0);
    midi.clearSent();

    const QByteArray block = patterned(12, "Sent Sound");
    MH_Program p;
    p.SetData(block);
    // The returned text counts for people: bank 2 is C and program 127 is 128, followed by the
    // name filled to 16 characters.
    EXPECT_EQ(p.Transmit(2, 127), QStringLiteral("C 128 Sent Sound      "));
    // Besides sending, Transmit stores the program in the bank slot. The pointer is asserted first
    // because the next line reads through it.
    ASSERT_TRUE(Declaration_Module::ZUV_PROG[2][127]);
    EXPECT_EQ(*Declaration_Module::ZUV_PROG[2][127]->Data, block);
    EXPECT_EQ(midi.sentBytes(), programDump(block, 0x25, 2, 127));

    // Without this the edit dump would be compared together with the program dump sent before it.
    midi.clearSent();
    p.sendEdit();
    ASSERT_TRUE(Declaration_Module::EVL_EDIT);
    EXPECT_EQ(*Declaration_Module::EVL_EDIT->Data, block);
    EXPECT_TRUE(Declaration_Module::EVL_EDIT->OK());
    EXPECT_EQ(midi.sentBytes(), editDump(block, 0x25));
}
