// Editing the phantom banks through the panel's lists: copy, paste,
// initialise, category, renaming in place and by the dialog, storing the
// current program, removing banks, the program pop-up and the send column.

#include "PanelFixture.h"

#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_Zip.h"
#include "dialogs/renwin.h"
#include "platform/PopupMenus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace PanelTests;

namespace {

// Runs the program's own INITIALIZE on a fresh object, so an initialised slot can be compared byte
// for byte without repeating the defaults here.
QByteArray initial()
{
    MH_Program program;
    program.INITIALIZE();
    return program.GetData();
}

// The in-place editor the list opened last (an earlier one is gone first).
QLineEdit* field(QWidget& list)
{
    // Qt carries out deleteLater only when posted events are handled, and a test body runs no
    // event loop. Flushing first keeps findChild from returning an editor that has already
    // finished; the result is null when none is open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return list.findChild<QLineEdit*>();
}

// The captions of the next pop-up menu, which is dismissed.
struct MenuCaptions {
    QStringList captions;
    MenuCaptions()
    {
        // The handler captures this, so the object must outlive each pop-up it watches and must
        // not be copied. Returning no entry counts as dismissal, so no command runs.
        PopupMenus::setHandler([this](const PopupMenus::Menu& menu, const QPoint&) -> const PopupMenus::Menu::Entry* {
            for (const auto& entry : menu.entries())
                captions << entry.text;
            return nullptr;
        });
    }
    ~MenuCaptions()
    {
        // Puts the scripted menus back; otherwise the handler would keep a pointer to a destroyed
        // object and choose() would have no effect.
        PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) { return TestEnvironment::popups().show(menu, at); });
    }
};

} // namespace

TEST_F(PhantomPanel, CopyTakesCopiesOfTheSelectedProgramsInRowOrder)
{
    lib().copy_Add_OneProgram(*phantom().PHAN_P[0], true);
    programs().SetListIndex(-1);
    phantom().menu_EditCopyX();
    EXPECT_EQ(lib().COPY_COUNT, 1) << "no selection: the buffer keeps what it holds";

    select({3, 7, 9});
    phantom().menu_EditCopyX();
    ASSERT_EQ(lib().COPY_COUNT, 3);
    EXPECT_EQ(lib().COPY[2]->GetData(), SimulatedInstrument::makeBlock(2, 9));
    // Renaming the phantom program later leaves the copy as copied.
    programs().SetCellText(3, 1, QStringLiteral("Renamed"));
    // The rename takes its text from the list cell, so the cell is set first. "Renamed" has 7
    // characters and is stored with 9 spaces, filling 16 bytes at offset 184.
    phantom().EXE_renamePhantomRow(3);
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("SIM 2-003"));
    EXPECT_EQ(stored(2, 3).mid(184, 16), QByteArray("Renamed         "));

    panel->SwitchPhan(false);
    select({1, 2});
    phantom().menu_EditCopyX();
    ASSERT_EQ(lib().COPY_COUNT, 2) << "factory programs copy too";
    EXPECT_EQ(lib().COPY[0]->GetData(), phantom().PHAN_P[1]->GetData());
}

TEST_F(PhantomPanel, PasteWritesFromTheLowestSelectedSlotAndStopsAtTheLast)
{
    for (int k = 0; k < 5; ++k) {
        MH_Program p;
        p.SetData(SimulatedInstrument::makeBlock(5, k));
        // True for the first program starts the buffer afresh, false for the next four appends,
        // which leaves five programs in it.
        lib().copy_Add_OneProgram(p, k == 0);
    }
    // Slots 125, 126 and 127 are all that is left, so programs 0 to 2 are written and 3 and 4 are
    // dropped.
    select({125});
    phantom().menu_EditPaste();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(stored(2, 125 + k), SimulatedInstrument::makeBlock(5, k)) << k;
    EXPECT_EQ(programs().SelectedRows(), (std::vector<long long>{125, 126, 127}));
    EXPECT_EQ(programs().CellText(126, 1), QStringLiteral("SIM 5-001       "));
    EXPECT_TRUE(phantom().DATA[1] == bank(1)) << "no later bank is touched";

    // The lowest row sets the start and the buffer sets the length: five programs go to 10 through
    // 14, and selected row 40 keeps its contents.
    select({10, 40});
    phantom().menu_EditPaste();
    EXPECT_EQ(stored(2, 14), SimulatedInstrument::makeBlock(5, 4));
    EXPECT_EQ(stored(2, 40), SimulatedInstrument::makeBlock(2, 40));

    // QByteArray shares its data until one side changes, so this copy keeps the old bytes even if
    // the bank is written later.
    const QByteArray before = phantom().DATA[2];
    panel->SwitchPhan(false);
    select({0});
    phantom().menu_EditPaste();
    phantom().menu_EditInitialize();
    phantom().Update_Row(0);
    EXPECT_TRUE(phantom().DATA[2] == before) << "nothing writes while a factory bank is shown";
}

TEST_F(PhantomPanel, InitializeResetsTheSelectedRowsAndSelectsABlockFromTheFirst)
{
    select({2, 5, 9});
    phantom().menu_EditInitialize();
    for (int row : {2, 5, 9})
        EXPECT_EQ(stored(2, row), initial()) << row;
    EXPECT_EQ(stored(2, 3), SimulatedInstrument::makeBlock(2, 3));
    // Three rows were selected and the first was 2, so the new block is 2, 3, 4. Row 3 is now
    // selected although it was not initialised, so repeating the command would hit other rows.
    EXPECT_EQ(programs().SelectedRows(), (std::vector<long long>{2, 3, 4}));
}

TEST_F(PhantomPanel, ACategoryClickChangesOnlyTheLowestSelectedProgram)
{
    select({4, 6});
    TestEnvironment::popups().choose({lib().Cat_Label[9]});
    phantom().EXE_ChangeCategory();
    EXPECT_EQ(stored(2, 4).at(117), 9);
    EXPECT_EQ(stored(2, 6), SimulatedInstrument::makeBlock(2, 6));
    EXPECT_EQ(programs().CellText(4, 2), lib().Cat_Label[9]);
    EXPECT_EQ(programs().SelectedRows(), std::vector<long long>{4});
    EXPECT_EQ(banks().ListIndex(), 2);

    TestEnvironment::popups().dismiss();
    phantom().EXE_ChangeCategory();
    EXPECT_EQ(stored(2, 4).at(117), 9) << "a dismissed menu changes nothing";
}

TEST_F(PhantomPanel, RenamingInPlaceStoresSixteenCharactersAndBankNamesAsTyped)
{
    // Both sides of the length rule: 20 characters are cut after the 16th, and "Pad" is followed
    // by 13 spaces.
    const struct {
        QString typed;
        QByteArray stored;
    } cases[] = {{"Twenty characters!!!", "Twenty character"}, {"Pad", "Pad             "}};
    for (const auto& c : cases) {
        programs().SetListIndex(8);
        programs().StartRename();
        QLineEdit* typing = field(programs());
        ASSERT_NE(typing, nullptr);
        typing->setText(c.typed);
        QTest::keyClick(typing, Qt::Key_Return);
        EXPECT_EQ(stored(2, 8).mid(184, 16), c.stored);
    }

    banks().StartRename();
    QLineEdit* typing = field(banks());
    ASSERT_NE(typing, nullptr);
    // These 18 characters, with a space at each end, must be neither cut to 16 nor trimmed.
    typing->setText(QStringLiteral(" Strings and more "));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(phantom().BANK_NAME[2], QStringLiteral(" Strings and more "));

    panel->SwitchPhan(false);
    // Phantom bank 1 has the same index as this factory row, so a rename that reached BANK_NAME
    // would overwrite "Pads".
    panel->FacList->SetListIndex(1);
    panel->FacList->StartRename();
    typing = field(*panel->FacList);
    ASSERT_NE(typing, nullptr);
    typing->setText(QStringLiteral("Mine"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(phantom().BANK_NAME[1], QStringLiteral("Pads")) << "a factory row names no bank";
}

TEST_F(PhantomPanel, TheRenameDialogOpensOnTheProgramAndStoresTheNameWithoutSending)
{
    programs().SetListIndex(9);
    phantom().PHAN_P[9]->SetCat(4);
    const QString old = QString::fromLatin1(phantom().PHAN_P[9]->trimName());
    phantom().EXE_ChangeName();
    ASSERT_TRUE(renwin::exists());
    renwin& dialog = renwin::instance();
    // EXE_ChangeName returns while the dialog is still open, so the test can fill it in
    // afterwards. The old name is fully selected, ready to be typed over.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EText->text(), old);
    EXPECT_EQ(dialog.EText->selectedText(), old);
    EXPECT_FALSE(dialog.Categ->isVisible());

    dialog.EText->setText(QStringLiteral("New Name"));
    dialog.PushButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(renwin::exists());
    EXPECT_EQ(stored(2, 9).mid(184, 16), QByteArray("New Name        "));
    EXPECT_EQ(programs().CellText(9, 1), QStringLiteral("New Name        "));
    EXPECT_EQ(phantom().PHAN_P[9]->Cat(), 4);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PhantomPanel, TheReceivedCurrentProgramIsStoredOnceInputHandlingHasReturned)
{
    programs().SetListIndex(20);
    const QByteArray block = SimulatedInstrument::makeBlock(7, 1);
    // With time held, deferred work waits for advance(), which lets the test look at the moment
    // between the dump's arrival and the question.
    TestEnvironment::holdTime(true);
    Transmit_Support::WRITE_ADD_toPHAN = true;
    TestEnvironment::dialogs().answer(Dialogs::No);
    Program_Module::Panel_Dump(build::editDump(block));
    EXPECT_TRUE(messages().isEmpty()) << "no question inside the input handling";
    TestEnvironment::advance(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Replace SIM 2-020?")});
    EXPECT_EQ(stored(2, 20), SimulatedInstrument::makeBlock(2, 20)) << "No stores nothing";

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    Transmit_Support::WRITE_ADD_toPHAN = true;
    Program_Module::Panel_Dump(build::editDump(block));
    TestEnvironment::advance(0);
    EXPECT_EQ(stored(2, 20), block);
    EXPECT_EQ(programs().CellText(20, 1), QStringLiteral("SIM 7-001       "));
}

TEST_F(PhantomPanel, AddingTheCurrentProgramSaysWhatIsMissing)
{
    programs().SetListIndex(-1);
    EXPECT_FALSE(phantom().EXE_AddCurrentProg(QStringLiteral("X"), 1, true));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Select program destination.")});
    EXPECT_FALSE(phantom().EXE_AddCurrentProg(QStringLiteral("X"), 1, false));
    EXPECT_EQ(messages().size(), 1) << "the write dialog is told nothing";

    // Three banks exist: the one a new collection starts with and the two added in SetUp. uCount
    // is the index of the last bank, hence -1 for none.
    for (int n = 0; n < 3; ++n)
        phantom().menu_EditClearBank();
    EXPECT_EQ(phantom().uCount, -1);
    EXPECT_EQ(banks().RowCount(), 0);
    EXPECT_EQ(programs().RowCount(), 0);
    // Drops the recorded messages so that the comparison below sees just the next call's. No
    // program is selected either, so the bank check has to come before the selection check.
    TestEnvironment::dialogs().clear();
    EXPECT_FALSE(phantom().EXE_AddCurrentProg(QStringLiteral("X"), 1, true));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("No banks avaiable!")});
}

TEST_F(PhantomPanel, RemovingABankMovesTheLaterBanksDown)
{
    // Removing bank 0 leaves the current index at 0, which now means the former bank 1, hence the
    // "SIM 1-" programs. The number column follows the new positions, so "Leads" changes from "3."
    // to "2.".
    banks().SetListIndex(0);
    phantom().menu_EditClearBank();
    EXPECT_EQ(phantom().BANK_NAME, (QStringList{"Pads", "Leads"}));
    EXPECT_EQ(banks().CellText(1, 0), QStringLiteral("2."));
    EXPECT_EQ(banks().ListIndex(), 0);
    EXPECT_EQ(programs().CellText(3, 1), QStringLiteral("SIM 1-003       "));

    panel->SwitchPhan(false);
    phantom().menu_EditClearBank();
    phantom().menu_EditAddIntializedbank();
    EXPECT_EQ(phantom().uCount, 1) << "nothing while factory banks show";
}

TEST_F(PhantomPanel, ANewCollectionOpensWithNoProgramSelectedSoNothingActsOnAnOldSlot)
{
    // A selected slot and a filled buffer come first: if slot 5 survived the change of collection,
    // the paste below would have something to write and a place to write it.
    select({5});
    MH_Program copied;
    copied.SetData(SimulatedInstrument::makeBlock(5, 0));
    lib().copy_Add_OneProgram(copied, true);
    TestEnvironment::dialogs().answer(Dialogs::No);
    phantom().menu_EditNewCollection();
    ASSERT_EQ(banks().RowCount(), 1);
    EXPECT_EQ(banks().ListIndex(), 0);
    ASSERT_EQ(programs().RowCount(), 128);
    EXPECT_EQ(programs().CellText(127, 0), QStringLiteral("127"));
    EXPECT_EQ(programs().ListIndex(), -1);
    EXPECT_TRUE(programs().SelectedRows().empty());
    EXPECT_EQ(phantom().phan_PROG, -1);

    const QByteArray fresh = phantom().DATA[0];
    phantom().menu_EditPaste();
    EXPECT_TRUE(phantom().DATA[0] == fresh) << "no slot is written";
}

TEST_F(PhantomPanel, EditsLandInTheBankThePanelShowsWhateverTheWriteDialogBound)
{
    // The write dialog's page binds lists of its own and opens bank 1 there.
    PhantomBankListClass dialogBanks(true);
    PhantomProgListClass dialogPrograms;
    QObject::connect(&dialogBanks, &ListBox::Change, [] { FileH::PhC->Select_Bank(); });
    phantom().phan_BANK = 1;
    phantom().populate(&dialogBanks, &dialogPrograms);
    ASSERT_EQ(dialogBanks.ListIndex(), 1);

    select({6});
    phantom().menu_EditInitialize();
    EXPECT_EQ(stored(2, 6), initial());
    EXPECT_TRUE(phantom().DATA[1] == bank(1));

    // Binds the dialog's lists again, this time before a rename that follows no selection in the
    // panel. The name must still be read from the panel's cell and written back there, padded.
    phantom().populate(&dialogBanks, &dialogPrograms);
    programs().SetCellText(7, 1, QStringLiteral("Here"));
    phantom().EXE_renamePhantomRow(7);
    EXPECT_EQ(stored(2, 7).mid(184, 4), QByteArray("Here"));
    EXPECT_EQ(programs().CellText(7, 1), QStringLiteral("Here            "));
    EXPECT_TRUE(phantom().DATA[1] == bank(1));

    // A panel that goes away is no longer filled or read.
    panel.reset();
    // The panel's lists are destroyed by now, so neither call may reach them through a kept
    // pointer. TearDown resets the panel again, which does nothing on an empty unique_ptr.
    phantom().Update_Row(3);
    phantom().menu_EditInitialize();
    EXPECT_EQ(stored(2, 3), SimulatedInstrument::makeBlock(2, 3));
}

TEST_F(PhantomPanel, ThePopUpOffersWhatAppliesToTheSelection)
{
    const QString name = QStringLiteral("SIM 2-003       ");
    // Captions count rows from 1 and indexes from 0, so row 3 reads "4" and row 90 reads "91". Two
    // rows are joined by "and"; three with gaps are given by the first and last. Paste appears
    // once the buffer holds something.
    const struct {
        const char* what;
        bool factory;
        std::vector<long long> rows;
        int buffered;
        QStringList captions;
    } cases[] = {
        {"one row, empty buffer", false, {3}, 0, {"Add Current Program ", "Copy " + name, "-", "Initialize " + name}},
        {"two rows, two in the buffer", false, {3, 4}, 2,
         {"Add Current Program ", "Copy: 4  SIM 2-003 and 5  SIM 2-004", "Paste SIM 2-000...SIM 2-001", "-",
          "Initialize: 4  SIM 2-003 and 5  SIM 2-004"}},
        {"rows with gaps, one in the buffer", false, {3, 20, 90}, 1,
         {"Add Current Program ", "Copy: 4  SIM 2-003... to 91  SIM 2-090", "Paste SIM 2-000", "-",
          "Initialize: 4  SIM 2-003... to 91  SIM 2-090"}},
    };
    for (const auto& c : cases) {
        lib().COPY.Clear();
        for (int k = 0; k < c.buffered; ++k)
            lib().copy_Add_OneProgram(*phantom().PHAN_P[k], false);
        programs().SetListIndex(c.rows.front());
        for (long long r : c.rows)
            programs().SetSelected(r, true);
        MenuCaptions menu;
        programs().PopUpAt(QPoint(5, 5));
        EXPECT_EQ(menu.captions, c.captions) << c.what;
    }

    panel->SwitchPhan(false);
    select({0});
    // The buffer still holds a program from the last case, so Paste is missing because of the
    // factory mode and not for want of contents.
    MenuCaptions factory;
    programs().PopUpAt(QPoint(5, 5));
    ASSERT_EQ(factory.captions.size(), 1);
    EXPECT_TRUE(factory.captions[0].startsWith(QStringLiteral("Copy ")));

    programs().SetListIndex(-1);
    MenuCaptions none;
    programs().PopUpAt(QPoint(5, 5));
    EXPECT_TRUE(none.captions.isEmpty()) << "no selection: no menu";
}

TEST_F(PhantomPanel, ChoosingInitializeFromThePopUpInitializesEverySelectedRow)
{
    // The host's screen position plus the list's place plus the click.
    panel->getParentLeft = [] { return 100; };
    panel->getParentTop = [] { return 200; };
    select({4, 5});
    TestEnvironment::popups().choose({QStringLiteral("Initialize: 5  SIM 2-004 and 6  SIM 2-005")});
    programs().PopUpAt(QPoint(5, 7));
    // Across, 100 + 6 + 5 = 111; down, 200 + 180 + 7 = 387, where (6, 180) is the program list's
    // place in the panel.
    EXPECT_EQ(TestEnvironment::popups().positions(), QList<QPoint>{QPoint(100 + 6 + 5, 200 + 180 + 7)});
    EXPECT_EQ(stored(2, 4), initial());
    EXPECT_EQ(stored(2, 5), initial());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PhantomPanel, TheSendColumnSoundsTheProgramAndEndsAllNotes)
{
    TestEnvironment::midi().clearSent();
    // Rows are 22 high, so y = 54 falls in row 2, and x lies 10 inside column 3.
    QTest::mouseClick(&programs(), Qt::LeftButton, {}, QPoint(programs().ColumnLeft(3) + 10, 2 * 22 + 10));
    EXPECT_EQ(programs().ListIndex(), 2);
    ASSERT_EQ(editDumps(), 1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), SimulatedInstrument::makeBlock(2, 2));
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("Sent: SIM 2-002       "));
    const QByteArray all = sentBytes();
    // All Notes Off is controller 123 (7B) with value 0. The status byte carries the channel, from
    // B0 for the first to BF for the sixteenth.
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_TRUE(all.contains(QByteArray(1, char(0xB0 + channel)) + hex("7B 00"))) << channel;
}

TEST_F(PhantomPanel, AProgramThatDidNotComeWholeIsNeitherSentNorCopied)
{
    // Replaces the program object and leaves the bank's stored bytes alone. Sending by row and
    // sending the selection are separate calls, and both must refuse a program without data.
    phantom().PHAN_P[5] = std::make_shared<MH_Program>(); // given nothing
    TestEnvironment::midi().clearSent();
    programs().SendRow(5);
    select({5});
    phantom().Send_and_edit();
    EXPECT_EQ(editDumps(), 0);
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("-"));

    lib().COPY.Clear();
    select({4, 5, 6});
    phantom().menu_EditCopyX();
    ASSERT_EQ(lib().COPY_COUNT, 2);
    // Row 5 is passed over without leaving a gap, so row 6 takes buffer place 1.
    EXPECT_EQ(lib().COPY[1]->GetData(), SimulatedInstrument::makeBlock(2, 6));
}
