// The program library on the real MIDI path, as a new user tries it: a bank
// file is imported, sorted into categories by the programs' own category
// bytes, and picking a row with Auto Audition on plays it on the instrument,
// a JACK client of its own on a JACK server on its dummy driver; ADD CURRENT
// in the librarian view files the instrument's program, and the library comes
// back whole after a restart.

#include "support/JackFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/library/LibraryFiling.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/Declaration_Module.h"
#include "gui/controls/Probe.h"
#include "controls/Kel_But.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The block of program p of the imported bank, filed by its byte 117 under
// category p % 32; the last program names a category the library lacks.
QByteArray bankBlock(int p)
{
    return build::Block::recognisable(1, p).category(p == 127 ? 0x7F : p % 32);
}

class LibraryOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        librarian::newLibrary();
    }

    void TearDown() override
    {
        OnJack::TearDown();
    }
};

} // namespace

TEST_F(LibraryOnJack, AnImportedBankIsSortedByCategoryAndAPickedRowPlaysOnTheInstrument)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    // A bank file as the instrument dumps it: 128 program dumps back to back.
    QByteArray bank;
    for (int p = 0; p < 128; ++p) {
        MH_Program program;
        program.SetData(bankBlock(p));
        bank += ZZZZZ::Format_MH_Program(program, 1, p);
    }
    ASSERT_EQ(bank.size(), 128 * 300);
    ASSERT_TRUE(LibraryFiling::Import_Data(bank));
    EXPECT_EQ(messages(), QStringList()) << "a whole bank is filed without a question";

    // Each program under its own category, in bank order; the one naming no
    // category of the library under "- Not Assigned -", marked so.
    Library_Class& lib = *new_sup_module::PLIB;
    std::array<QList<QByteArray>, Library_Class::CATEGORY_COUNT> expected;
    for (int p = 0; p < 128; ++p) {
        QByteArray block = bankBlock(p);
        if (p == 127)
            block[MH_Program::CATEGORY_OFFSET] = 0;
        expected[p == 127 ? 0 : p % 32].append(block);
    }
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c) {
        SCOPED_TRACE(c);
        ASSERT_EQ(lib.getCatSize(c), expected[c].size());
        for (int i = 0; i < expected[c].size(); ++i)
            EXPECT_EQ(lib.getItem(i, c), expected[c][i]) << "item " << i;
    }
    EXPECT_TRUE(instrument.heard().isEmpty()) << "importing sends nothing";

    // The list shows category 5 with Auto Audition on; picking its third row
    // (program 69) sends it once as the edit buffer, over JACK.
    QWidget view;
    ListBox_ProgLib_Class list;
    list.setParent(&view);
    list.setGeometry(0, 46, 326, 600);
    list.isAUTO = [] { return true; };
    list.getParentHeight = [] { return 600; };
    list.ensurePolished();
    list.fun_DisplayCat(5);
    const int row = int(list.DefaultRowHeight());
    probe::click(list, QPoint(100, 2 * row + row / 2));
    EXPECT_EQ(list.ListIndex(), 2);

    const QByteArray record = bankBlock(69);
    const QByteArray editDump = build::editDump(record);
    ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty(); }, 20000)) << "nothing reached the instrument";
    // And anything sent after it.
    ASSERT_TRUE(instrument.heardAllSent());
    EXPECT_EQ(instrument.heard(), QList<QByteArray>{editDump});
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), record) << "the editor holds it";
    EXPECT_EQ(lib.getItem(2, 5), record) << "the library keeps its record";
}

TEST_F(LibraryOnJack, AddCurrentFilesTheInstrumentsProgramAndARestartGivesEverythingBack)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    Library_Class& lib = *new_sup_module::PLIB;
    QByteArray kept = bankBlock(40);
    lib.AddItem(kept, 8);
    LIBWIN view;
    view.resize(1280, 718);
    view.show();
    QCoreApplication::processEvents();

    // ADD CURRENT asks the instrument for its edit buffer; its answer, a
    // program of category 13, is filed there and shown.
    QTest::mouseClick(view.but_Lib_AddCur, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty(); }, 20000)) << "no request reached the instrument";
    EXPECT_EQ(instrument.heard(), QList<QByteArray>{hex("F0 01 25 06 F7")});
    QByteArray current = SimulatedInstrument::makeBlock(0, 77);
    current[MH_Program::CATEGORY_OFFSET] = 13;
    instrument.send(build::editDump(current));
    ASSERT_TRUE(waitFor([&] { return lib.getCatSize(13) == 1; }, 20000)) << "the program was not filed";
    EXPECT_EQ(lib.getItem(0, 13), current);
    EXPECT_EQ(lib.Current_Cat, 13);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), current) << "the editor shows it too";
    view.DISPLAY_CATS();
    EXPECT_EQ(view.LibGrid->RowCount(), 1);

    // Named categories, one with accents, and a restart: a new library reads
    // the autosave and holds the same records and all 32 names.
    view.RenameCategory(QStringLiteral("Cordes Frottées"), 8);
    view.RenameCategory(QStringLiteral("Last One"), 31);
    lib.PreSave_Lib();
    Library_Class restarted;
    for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c) {
        EXPECT_EQ(restarted.DATAS[c], lib.DATAS[c]) << c;
        EXPECT_EQ(restarted.Cat_Label[c], lib.Cat_Label[c]) << c;
    }
    EXPECT_EQ(restarted.Cat_Label[8], QStringLiteral("Cordes Frottées"));
    EXPECT_EQ(restarted.getItem(0, 13), current);
}
