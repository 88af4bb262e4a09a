// A single program written into a bank slot with the bank view on screen,
// time held: the slot's row shows the new program only once its dump has
// gone out to the instrument, never before, and a write that reaches no
// instrument leaves bank memory and the row as they were and is told.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "controls/List_BoxClass.h"
#include "core/banks/Bank_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/library/new_sup_module.h"
#include "dialogs/renwin.h"
#include "support/gui/BankManagerOnScreen.h"
#include "support/gui/Ink.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

constexpr int BANK = 1;
constexpr int SLOT = 3;
const QByteArray NEW_NAME("Brand New Lead");

class BankRowAfterWrite : public MidiFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        build::fillBankMemory([](int bank, int program) { return SimulatedInstrument::makeBlock(bank, program); }, 3);
        librarian::newLibrary();
        librarian::newPhantomCollection();
        // The slot written is the current one already: picking it again
        // changes nothing on screen.
        Program_Module::Cur_SBn = BANK;
        Program_Module::Cur_SPr = SLOT;
    }

    void TearDown() override
    {
        TestEnvironment::holdTime(false);
        if (renwin::exists())
            renwin::instance().close();
        if (writesnd::exists())
            writesnd::instance().close();
        bank_manager::putAway();
        librarian::closeAll();
        MidiFixture::TearDown();
    }

    // The bank manager on screen with its bank view, every list painted.
    static P_BANK& openBankManager()
    {
        P_BANK& manager = bank_manager::showBankView();
        list().setListindex(SLOT);
        QTest::qWait(20);
        return manager;
    }

    static List_Box_Class& list() { return *P_BANK::instance().PRX->BankHolder->pGrid(BANK); }

    static QRect rowInList()
    {
        const int height = int(list().DefaultRowHeight());
        return QRect(0, int(SLOT - list().ScrollPosition()) * height, list().width(), height);
    }

    // What the screen shows of the slot's row now.
    static QImage rowOnScreen()
    {
        QCoreApplication::processEvents();
        P_BANK& manager = P_BANK::instance();
        const QImage screen =
            manager.screen()->grabWindow(manager.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return screen.copy(rowInList().translated(list().mapTo(&manager, QPoint(0, 0))));
    }

    // The row drawn afresh from bank memory as it is now.
    static QImage rowDrawnNow()
    {
        return list().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(rowInList());
    }

    static QByteArray slotName() { return Declaration_Module::ZUV_PROG[BANK][SLOT]->trimName(); }

    SimulatedInstrument synth;
};

// The ways a user writes one program under a new name into the slot: each
// ends with the dump handed to the output.
struct Way {
    const char* what;
    std::function<void()> write;
};

const Way WAYS[] = {
    {"renamed from the bank program menu",
     [] {
         const QString name = QString::fromLatin1(Declaration_Module::ZUV_PROG[BANK][SLOT]->trimName());
         TestEnvironment::popups().choose({QStringLiteral("Rename ") + name});
         Bank_Module::ProgBankMenu(name, BANK, SLOT);
         ASSERT_TRUE(renwin::exists() && renwin::instance().isVisible());
         renwin::instance().EText->setText(QString::fromLatin1(NEW_NAME));
         renwin::instance().PushButton2->click();
     }},
    {"written from the Write Program dialog",
     [] {
         Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 0));
         writesnd& dialog = writesnd::instance();
         dialog.show();
         dialog.Event_Activate();
         dialog.set_Type(false);
         dialog.WriteProg->Combo_BNK->SetListIndex(BANK);
         dialog.WriteProg->Combo_PRG->SetListIndex(SLOT);
         dialog.WriteProg->sper->setText(QString::fromLatin1(NEW_NAME));
         dialog.oks->click();
     }},
};

} // namespace

TEST_P(BankRowAfterWrite, TheRowShowsTheWrittenProgramOnlyOnceItsDumpWentOut)
{
    const Way& way = WAYS[GetParam()];
    openBankManager();
    const QByteArray oldName = slotName();
    const QImage before = rowOnScreen();
    ASSERT_EQ(before, rowDrawnNow()) << "the row on screen is the slot's program";
    ASSERT_FALSE(ink::box(before, before.rect()).isEmpty()) << "the row shows a name";
    synth.sysex.clear();
    TestEnvironment::dialogs().clear();

    TestEnvironment::holdTime(true);
    way.write();
    ASSERT_TRUE(QTest::qWaitFor([this] { return synth.sysex.size() == 1; }, 5000)) << "the dump is on the wire";
    EXPECT_EQ(slotName(), oldName) << "bank memory waits for the dump to go out";
    EXPECT_EQ(rowOnScreen(), before) << "the row still shows the old program";

    TestEnvironment::advance(50); // the dump and its gap have gone out
    EXPECT_EQ(slotName(), NEW_NAME);
    const QImage after = rowOnScreen();
    EXPECT_NE(after, before) << "the row changed on screen";
    EXPECT_EQ(after, rowDrawnNow()) << "and shows the program written";
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
}

TEST_P(BankRowAfterWrite, AWriteThatReachesNoInstrumentStoresNothingAndIsTold)
{
    const Way& way = WAYS[GetParam()];
    openBankManager();
    const QByteArray held = Declaration_Module::ZUV_PROG[BANK][SLOT]->GetData();
    const QImage before = rowOnScreen();
    TestEnvironment::dialogs().clear();
    unplug();
    synth.sysex.clear();

    TestEnvironment::holdTime(true);
    way.write();
    ASSERT_TRUE(advanceUntil([] { return !messages().isEmpty(); })) << "the failed write is told";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: no program was "
                                                     "written. Check connection.")});
    EXPECT_EQ(Declaration_Module::ZUV_PROG[BANK][SLOT]->GetData(), held)
        << "bank memory keeps what the instrument has";
    EXPECT_TRUE(synth.sysex.isEmpty());
    TestEnvironment::holdTime(false);
    EXPECT_EQ(rowOnScreen(), before) << "the row shows what the instrument has";
}

INSTANTIATE_TEST_SUITE_P(Ways, BankRowAfterWrite, ::testing::Range(0, int(std::size(WAYS))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("RenamedFromTheBankProgramMenu")
                                                    : std::string("WrittenFromTheWriteProgramDialog");
                         });
