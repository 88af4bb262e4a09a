// The Write Program dialog: the edit buffer written under a new name and
// category to an instrument bank slot or a phantom bank slot, what it needs
// chosen first, how its two pages share the category and keep what was typed,
// and its layout at the designed and the least height.

#include "support/LibrarianFixture.h"

#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "banks/writesnd.h"
#include "controls/List_BoxClass.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Transmit_Support.h"
#include "core/phantom/PhantomClass.h"
#include "support/ScriptedPopups.h"
#include "support/gui/Ink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Each test starts from the same state: a new library and phantom collection, program 5 of bank B
// current, and an edit buffer that differs from that slot. The tests then set the page's fields
// and lists directly, call the dialog's handlers, and read the result from the program store, the
// phantom data, the bytes sent and the grabbed pictures. A successful OK ends the dialog, so
// references to its pages hold only until then. The chosen page outlives the dialog, which makes
// the order of set_Type and ShowMe matter.
class WriteProgramDialog : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        librarian::newPhantomCollection();
        selectProgram(1, 4);
        // Block 6, 6 matches neither the current slot nor any slot the tests write to, so a stored
        // copy can only have come from the edit buffer.
        Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(6, 6));
        Declaration_Module::EVL_EDIT->SetName("  Edited  ");
        Declaration_Module::EVL_EDIT->SetCat(30);
        TestEnvironment::popups().clear();
        // The page chosen last is used again at the next opening, so the bank page has to be set
        // before ShowMe.
        dialog().set_Type(false);
        dialog().ShowMe();
    }

    void TearDown() override
    {
        // After a successful OK the dialog is gone, and dialog() would bring up another one just
        // to close it.
        if (writesnd::exists())
            dialog().close();
        LibrarianFixture::TearDown();
    }

    // Asks for the instance at every call, because a test may close the dialog and open the next
    // one.
    static writesnd& dialog() { return writesnd::instance(); }
};

} // namespace

TEST_F(WriteProgramDialog, OpensOnTheEditBufferAndTheCurrentSlot)
{
    WriteProgContainer& page = *dialog().WriteProg;
    EXPECT_EQ(page.sper->text(), QStringLiteral("Edited")) << "shown without its blanks";
    EXPECT_EQ(page.categX, 30) << "a category beyond the menu's is kept";
    EXPECT_EQ(page.Combo_BNK->RowCount(), 3);
    EXPECT_EQ(page.Combo_BNK->CellText(2, 1), QStringLiteral("BANK C"));
    EXPECT_EQ(page.Combo_BNK->ListIndex(), 1);
    EXPECT_EQ(page.Combo_PRG->ListIndex(), 4);
    // Rows count from 0 but the labels from 1, in three digits: row 9 reads 010.
    EXPECT_EQ(page.Combo_PRG->CellText(9, 0), QStringLiteral("B: 010"));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Write Program to Zuvov"));

    // Another bank selects the current program's row again.
    page.Combo_PRG->SetListIndex(60);
    // Row 60 was picked just before, so finding row 4 afterwards shows that the bank change moved
    // the selection.
    page.Combo_BNK->SetListIndex(2);
    EXPECT_EQ(page.Combo_PRG->ListIndex(), 4);
    // The rows now come from bank C, index 2: its program 0 carries a name filled with blanks to
    // 16 characters.
    EXPECT_EQ(page.Combo_PRG->CellText(0, 1), QStringLiteral("SIM 2-000       "));
}

TEST_F(WriteProgramDialog, OkWritesTheNamedProgramToTheChosenSlotOnly)
{
    WriteProgContainer& page = *dialog().WriteProg;
    page.sper->setText(QStringLiteral("A Name Longer Than Sixteen"));
    // The answer is queued first, since Categ_MouseDown asks for the category through the popup.
    TestEnvironment::popups().choose({new_sup_module::PLIB->Cat_Label[5]});
    dialog().Categ_MouseDown();
    EXPECT_EQ(dialog().WritePhan->Categ->text(), new_sup_module::PLIB->Cat_Label[5]) << "on both pages";
    // The bank goes first: choosing one puts the program list back on the current row, so a row 9
    // set earlier would be lost.
    page.Combo_BNK->SetListIndex(2);
    page.Combo_PRG->SetListIndex(9);
    dialog().oks_Action();

    EXPECT_EQ(programWrites(), (QList<QPair<int, int>>{{2, 9}}));
    // 0xC0 is the MIDI program change status on channel 1; the write must not make the instrument
    // switch programs.
    EXPECT_FALSE(sentBytes().contains(char(0xC0))) << "no program change";
    const QByteArray stored = Declaration_Module::ZUV_PROG[2][9]->GetData();
    // The name fills bytes 184 to 199 of the block, so the 26 typed characters are cut after the
    // 16th, inside "Than". Byte 117 holds the category.
    EXPECT_EQ(stored.mid(184, 16), QByteArray("A Name Longer Th"));
    EXPECT_EQ(stored.at(117), 5);
    // The edit buffer takes the new name and category too, and the slot written becomes the
    // current one.
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), stored);
    EXPECT_EQ(std::pair(Program_Module::Cur_SBn, Program_Module::Cur_SPr), std::pair(2LL, 9LL));
    EXPECT_FALSE(writesnd::exists()) << "closed";
}

// The category byte is the instrument's: any value can arrive. One that names
// no category shows the first category's name and is written back as it came.
TEST_F(WriteProgramDialog, ACategoryByteBeyondTheCategoriesShowsTheFirstAndIsKept)
{
    const QString first = new_sup_module::PLIB->Cat_Label[0];
    for (const int byte : {32, 50, 51, 200, 255}) {
        SCOPED_TRACE(byte);
        Declaration_Module::EVL_EDIT->SetCat(byte);
        // Event_Activate reads the edit buffer into the fields again, so each byte is tried
        // without reopening the dialog.
        dialog().Event_Activate();
        EXPECT_EQ(dialog().WriteProg->Categ->text(), first);
        EXPECT_EQ(dialog().WritePhan->Categ->text(), first);
        // The label falls back to the first category, but categX keeps the raw byte, and that is
        // what OK writes.
        EXPECT_EQ(dialog().WriteProg->categX, byte);
    }

    // The instrument does not answer: the watchdog opens the dialog on the
    // edit buffer as it stands.
    dialog().close();
    Declaration_Module::EVL_EDIT->SetCat(200);
    // The flag marks a write waiting for the instrument's answer. The timer's action is then
    // called directly, so the test doesn't wait for the timeout.
    Transmit_Support::WRITE_ADD_toWRITE = true;
    Transmit_Support::TimerED_Action();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Check connection.")});
    ASSERT_TRUE(writesnd::exists());
    EXPECT_EQ(dialog().WriteProg->Categ->text(), first);
    dialog().WriteProg->Combo_BNK->SetListIndex(0);
    dialog().WriteProg->Combo_PRG->SetListIndex(7);
    dialog().oks_Action();
    // at() returns a char, which is negative above 127 where char is signed: 200 would read as -56
    // without the cast.
    EXPECT_EQ(quint8(Declaration_Module::ZUV_PROG[0][7]->GetData().at(117)), 200);
    EXPECT_EQ(programWrites(), (QList<QPair<int, int>>{{0, 7}}));
}

TEST_F(WriteProgramDialog, OkWithoutABankOrProgramChangesNothing)
{
    const QByteArray before = Declaration_Module::EVL_EDIT->GetData();
    WriteProgContainer& page = *dialog().WriteProg;
    // The new name shows up in the comparison below if OK changes the edit buffer before it has
    // checked the lists.
    page.sper->setText(QStringLiteral("Renamed"));
    // The program list is cleared first, while bank B is still chosen, so the first pass covers a
    // missing program alone.
    for (List_BoxClass* list : {page.Combo_PRG, page.Combo_BNK}) {
        list->SetListIndex(-1);
        dialog().oks_Action();
        // Stops the test here if the dialog has closed, because the next pass still uses its
        // lists.
        ASSERT_TRUE(writesnd::exists());
        EXPECT_TRUE(sentBytes().isEmpty());
        EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), before);
    }
}

TEST_F(WriteProgramDialog, ThePhantomPageStoresIntoTheChosenPhantomSlot)
{
    PhantomClass& pc = *FileH::PhC;
    // Starts from false so that the check after the write can tell whether storing turned it on.
    pc.ACTIVE = false;
    dialog().But_PHANTOM->click();
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Write Program to Phantom Banks"));
    WritePhantomContainer& page = *dialog().WritePhan;
    EXPECT_TRUE(page.isVisibleTo(&dialog()));
    // The list has one row more than uCount, so a count of 0 still gives one bank.
    ASSERT_EQ(page.Combo_Bank->RowCount(), pc.uCount + 1);
    EXPECT_EQ(page.Combo_Prog->RowCount(), 128);

    page.Combo_Prog->SetListIndex(-1);
    dialog().oks_Action();
    EXPECT_TRUE(writesnd::exists()) << "no slot: the dialog stays";

    page.sper->setText(QStringLiteral("Ghost"));
    page.Combo_Prog->SetListIndex(3);
    dialog().oks_Action();
    EXPECT_FALSE(writesnd::exists());
    // Programs lie end to end, 256 bytes each: slot 3 covers bytes 768 to 1023 of the bank, and
    // its name starts at 768 + 184 = 952.
    const QByteArray slot = pc.DATA[0].mid(3 * 256, 256);
    EXPECT_EQ(slot.mid(184, 16), QByteArray("Ghost           "));
    // Category 30 came from the edit buffer when the dialog opened; nothing on this page changed
    // it.
    EXPECT_EQ(slot.at(117), 30);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Name(), QByteArray("Ghost           ")) << "the edit buffer takes the name";
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Cat(), 30);
    EXPECT_FALSE(pc.ACTIVE) << "the panel still shows what it showed";
    EXPECT_TRUE(sentBytes().isEmpty());

    // The next opening is on the phantom page again.
    dialog().ShowMe();
    EXPECT_TRUE(dialog().WritePhan->isVisibleTo(&dialog()));
    EXPECT_EQ(dialog().WritePhan->Combo_Prog->ListIndex(), 3);
    dialog().set_Type(false);
}

TEST_F(WriteProgramDialog, SwitchingPagesKeepsWhatWasTypedAndReturningStartsAgain)
{
    dialog().WriteProg->sper->setText(QStringLiteral("Typed"));
    dialog().set_Type(true);
    dialog().set_Type(false);
    EXPECT_EQ(dialog().WriteProg->sper->text(), QStringLiteral("Typed"));
    // Switching pages leaves the fields alone; only activation fills them from the edit buffer
    // again and drops the typed name.
    dialog().Event_Activate();
    EXPECT_EQ(dialog().WriteProg->sper->text(), QStringLiteral("Edited"));
}

TEST_F(WriteProgramDialog, TheProgramListsFitTheHeightAndEachWindowRenders)
{
    struct Case {
        int height;
        int listHeight;
    };
    // The lists take up the whole difference in height: 554 - 200 = 354 and 290 - 200 = 90, with
    // their top staying at 150.
    for (const Case& c : {Case{554, 354}, Case{290, 90}}) {
        dialog().resize(500, c.height);
        dialog().ResizeMe();
        EXPECT_EQ(dialog().WriteProg->Combo_PRG->height(), c.listHeight) << c.height;
        EXPECT_EQ(dialog().WritePhan->Combo_Prog->height(), c.listHeight) << c.height;
        EXPECT_EQ(dialog().WriteProg->Combo_PRG->y(), 150);
    }

    QTemporaryDir scratch;
    // Pictures go to the folder named by ZV_SHOTS, or else to a temporary one that is removed when
    // the test ends.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    dialog().resize(500, 554);
    // A row of a list as the dialog's picture shows it, less the scroll bar.
    const auto rowArea = [](ListBox& list, long long row) {
        const long long h = list.DefaultRowHeight();
        // The scroll position counts rows: with the list scrolled by 2, row 4 starts two row
        // heights below the top.
        return QRect(list.mapTo(&dialog(), QPoint(0, int((row - list.ScrollPosition()) * h))),
                     QSize(list.width() - 16, int(h) - 1));
    };
    const QImage banks = dialog().grab().toImage();
    EXPECT_TRUE(banks.save(folder + QStringLiteral("/writesnd_banks.png")));
    // The name in white, bold, and the category in blue under it.
    WriteProgContainer& page = *dialog().WriteProg;
    // Leaves out 3 pixels on every side, so that the field's frame isn't taken for text.
    const QRect nameArea(page.sper->mapTo(&dialog(), QPoint(3, 3)), page.sper->size() - QSize(6, 6));
    const QRect name = ink::box(banks, nameArea);
    EXPECT_NEAR(name.width(), ink::width(page.sper->font(), QStringLiteral("Edited")), 3);
    EXPECT_LE(ink::nearest(banks, name, 0xFFFFFF), 24);
    const QRect categoryArea(page.Categ->mapTo(&dialog(), QPoint(0, 0)), page.Categ->size());
    EXPECT_NEAR(ink::box(banks, categoryArea).width(), ink::width(page.Categ->font(), QStringLiteral("Res Bass")), 2);
    // The destinations: banks A to C, B chosen; the programs of bank B with
    // the edit buffer's program 5 chosen.
    const QRgb chosen = banks.pixel(rowArea(*page.Combo_BNK, 1).topLeft() + QPoint(2, 2));
    for (long long row = 0; row < 3; ++row)
        EXPECT_EQ(banks.pixel(rowArea(*page.Combo_BNK, row).topLeft() + QPoint(2, 2)) == chosen, row == 1) << row;
    // The corner pixel serves as the background, so anything drawn in the place of a fourth row
    // would give a box that isn't empty.
    EXPECT_TRUE(ink::box(banks, rowArea(*page.Combo_BNK, 3), banks.pixel(rowArea(*page.Combo_BNK, 3).topLeft())).isEmpty())
        << "no fourth bank";
    for (long long row = 0; row < 8; ++row)
        EXPECT_EQ(banks.pixel(rowArea(*page.Combo_PRG, row).topLeft() + QPoint(2, 2)) == chosen, row == 4) << row;
    const int bankText = ink::lightBox(banks, rowArea(*page.Combo_BNK, 0)).width();
    const QPoint pagePlace = page.mapTo(&dialog(), QPoint(0, 0));
    EXPECT_GT(bankText, 0);

    // The phantom page in the same place: one destination, the collection's
    // initial programs, and its programs from 000.
    dialog().set_Type(true);
    const QImage phantom = dialog().grab().toImage();
    EXPECT_TRUE(phantom.save(folder + QStringLiteral("/writesnd_phantom.png")));
    WritePhantomContainer& phan = *dialog().WritePhan;
    EXPECT_EQ(phan.mapTo(&dialog(), QPoint(0, 0)), pagePlace);
    EXPECT_NE(phantom.copy(rowArea(*phan.Combo_Bank, 0)), banks.copy(rowArea(*page.Combo_BNK, 0)));
    EXPECT_GT(ink::lightBox(phantom, rowArea(*phan.Combo_Bank, 0)).width(), bankText + 40)
        << "\"INITIAL PROGRAMS\" is longer than \"BANK A\"";
    EXPECT_TRUE(ink::box(phantom, rowArea(*phan.Combo_Bank, 1), phantom.pixel(rowArea(*phan.Combo_Bank, 1).topLeft()))
                    .isEmpty())
        << "one phantom bank";
    for (long long row = 0; row < 4; ++row)
        EXPECT_FALSE(ink::lightBox(phantom, rowArea(*phan.Combo_Prog, row)).isEmpty()) << row;
    // Uses the area measured on the bank page, so equal boxes show the same position as well as
    // the same size.
    const QRect phanName = ink::box(phantom, nameArea);
    EXPECT_EQ(phanName, name) << "the same name on both pages";
    dialog().set_Type(false);

    // The receive and send windows name the bank each was opened for.
    const auto caption = [](QWidget& window, QLabel& label, const QString& text) {
        const QImage picture = window.grab().toImage();
        const QRect area(label.mapTo(&window, QPoint(0, 0)), label.size());
        const QRect drawn = ink::box(picture, area);
        EXPECT_NEAR(drawn.width(), ink::width(label.font(), text), 2) << text.toStdString();
        EXPECT_NEAR(drawn.center().x(), area.center().x(), 3) << text.toStdString();
        return picture;
    };
    // Receive_TYPE counts banks from 1, so 2 is bank B, while M_TRAN's ShowMe below takes 1 for
    // the same bank. It is set before show() so that the caption can follow it.
    MIDI_Module::Receive_TYPE = 2;
    M_REC::instance().show();
    EXPECT_EQ(M_REC::instance().size(), QSize(423, 106));
    EXPECT_EQ(M_REC::instance().SType->text(), QStringLiteral("Receive Program Bank B"));
    const QImage receive = caption(M_REC::instance(), *M_REC::instance().SType, QStringLiteral("Receive Program Bank B"));
    EXPECT_TRUE(receive.save(folder + QStringLiteral("/m_rec.png")));
    M_REC::instance().close();

    // 99 names none of the three banks; the call with 1 after it must still leave the caption at
    // "Send Bank B".
    M_TRAN::instance().ShowMe(99);
    M_TRAN::instance().ShowMe(1);
    EXPECT_EQ(M_TRAN::instance().size(), QSize(425, 107));
    const QImage send = caption(M_TRAN::instance(), *M_TRAN::instance().SendCap, QStringLiteral("Send Bank B"));
    EXPECT_TRUE(send.save(folder + QStringLiteral("/m_tran.png")));
    M_TRAN::instance().close();
}
