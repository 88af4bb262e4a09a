// What the bank manager's lists, buttons and lines show on the screen follows
// the state as the user's steps leave it: a bank loaded from the menu, a
// program picked in another view, a drag that ended on a category box and a
// reception whose start reached no instrument.

#include "support/LibrarianFixture.h"

#include "../controls/Probe.h"

#include "banks/CatBankCont.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/List_Box_Class.h"
#include "banks/BankLista_cont.h"
#include "banks/M_REC.h"
#include "banks/P_BANK.h"
#include "banks/PRBK_cont.h"
#include "banks/ToolBar_Container.h"
#include "controls/Kel_But.h"
#include "core/base/CurrentProgram.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/Declaration_Module.h"
#include "library/CatBox_Class.h"
#include "library/LIBWIN.h"
#include "menus/Menu_Bank.h"
#include "menus/SharedMenuBar.h"
#include "support/Builders.h"
#include "support/gui/PointerEvents.h"
#include "support/gui/ScriptedDrags.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class ShownState : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        selectProgram(0, 0);
        P_BANK& w = P_BANK::instance();
        if (!w.PCON)
            w.SetPhantomPanel(new QWidget);
    }

    void TearDown() override
    {
        if (M_REC::instance().isVisible())
            M_REC::instance().close();
        P_BANK::instance().hide();
        LibrarianFixture::TearDown();
    }

    static P_BANK& window() { return P_BANK::instance(); }
    static ToolBar_Container& toolBar() { return *qobject_cast<ToolBar_Container*>(window().ToolBarC); }

    static void bringUp(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // A press and release through the window system at a place of the widget.
    static void click(QWidget& widget, QPoint at)
    {
        QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
    }
    static void click(QWidget& widget) { click(widget, QPoint(widget.width() / 2, widget.height() / 2)); }

    // What the screen shows of the widget once every repaint asked for has been made.
    static QImage onScreen(QWidget& widget)
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QWidget& w = *widget.window();
        const QImage screen = w.screen()->grabWindow(w.winId()).toImage();
        return screen.copy(QRect(widget.mapTo(&w, QPoint(0, 0)), widget.size())).convertToFormat(QImage::Format_RGB32);
    }
    // What the widget draws from the state as it is now.
    static QImage drawnNow(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A bank file of 128 programs: the recognisable programs of bank `seed`,
    // each filed under the category given.
    static QString bankFile(int seed, int category)
    {
        QByteArray bytes;
        for (int p = 0; p < 128; ++p) {
            MH_Program program;
            program.SetData(build::Block::recognisable(seed, p).category(category));
            bytes += ZZZZZ::Format_MH_Program(program, 0, p);
        }
        const QString path = TestEnvironment::dataFolder() + QStringLiteral("/loaded.syx");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // The bank view's Bank > Load Bank Data to > Bank B, the file chosen.
    static void loadIntoBankB(const QString& path)
    {
        QAction* bankB = nullptr;
        for (QAction* item : SharedMenuBar::Children(Menu_Bank::instance().Item(QStringLiteral("BankLoadBankDatato"))))
            if (item->text() == QStringLiteral("Bank B"))
                bankB = item;
        ASSERT_NE(bankB, nullptr);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(path);
        bankB->trigger();
        ASSERT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    }

    // The right-most column of the line where a text pixel lies.
    static int textEnd(const QImage& line)
    {
        int end = -1;
        for (int x = 0; x < line.width(); ++x)
            for (int y = 0; y < line.height(); ++y)
                if (qGray(line.pixel(x, y)) > 0x90)
                    end = x;
        return end;
    }
};

} // namespace

TEST_F(ShownState, TheCategoryViewListsWhatABankLoadedFromTheMenuHolds)
{
    P_BANK& w = window();
    new_sup_module::Z08_SHOW_BANKS();
    bringUp(w);
    click(*toolBar().BUT_CAT); // the category view at the left edge
    CatBankCont& view = *w.PRX->CatBank;
    List_Box_Class& list = *view.PrCat;
    ASSERT_FALSE(list.visibleRegion().isEmpty());

    // A category across the banks: programs 9, 41, 73 and 105 of banks A to C.
    click(*view.ButC(9));
    ASSERT_EQ(list.RowCount(), 12);
    click(list, QPoint(40, int(list.DefaultRowHeight() / 2))); // A:010 picked
    ASSERT_EQ(list.ListIndex(), 0);
    // Bank B's new programs are all of category 9.
    loadIntoBankB(bankFile(5, 9));
    const QImage shown = onScreen(list);
    EXPECT_EQ(list.RowCount(), 4 + 128 + 4);
    ASSERT_EQ(list.RowCount(), (long long)list.BANK.size());
    EXPECT_EQ(list.BANK[4], 1);
    EXPECT_EQ(list.PROG[4], 0) << "bank A's rows, then every program of bank B";
    EXPECT_EQ(view.Stat->text(), QStringLiteral("Caregory: ") + view.ButC(9)->Caption + QStringLiteral("   (136)"));
    EXPECT_EQ(list.ListIndex(), 0) << "the picked program stays picked";
    EXPECT_TRUE(shown == drawnNow(list)) << "the rows on the screen name the programs bank memory holds";

    // One bank: bank B's 128 rows name the programs of the next file loaded.
    click(*view.ButB(1));
    const QImage before = onScreen(list);
    loadIntoBankB(bankFile(6, 2));
    const QImage after = onScreen(list);
    EXPECT_FALSE(after == before) << "the loaded programs' names";
    EXPECT_TRUE(after == drawnNow(list));
    EXPECT_EQ(view.Stat->text(), QStringLiteral("Bank: ") + view.ButB(1)->Caption + QStringLiteral("   (128)"));
}

TEST_F(ShownState, TheLibrarysBankButtonsLightTheBankItsListShowsAfterAPickInTheBanksView)
{
    P_BANK& w = window();
    new_sup_module::Z08_SHOW_LIB();
    bringUp(w);
    LIBWIN& library = *w.LIBW;
    click(*library.BankNo(1));
    ASSERT_EQ(Program_Module::Cur_SBn, 1);

    click(*toolBar().BUT_BANK);
    List_Box_Class& bankA = *w.PRX->BankHolder->pGrid(0);
    click(bankA, QPoint(40, int(bankA.DefaultRowHeight() * 5 + bankA.DefaultRowHeight() / 2)));
    ASSERT_EQ(Program_Module::Cur_SBn, 0);
    ASSERT_EQ(Program_Module::Cur_SPr, 5);
    click(*toolBar().BUT_LIB);

    // The face left of the caption: darker on the lit button.
    const auto face = [&](long long bank) { return onScreen(*library.BankNo(bank)).pixel(5, 4); };
    EXPECT_LT(qGray(face(0)), qGray(face(1))) << "BANK A lit";
    EXPECT_EQ(face(1), face(2)) << "BANK B no longer lit";
    EXPECT_EQ(library.But_Recv->toolTip().left(10), QStringLiteral("Receive A "));
    EXPECT_TRUE(onScreen(*library.PrgGrid) == drawnNow(*library.PrgGrid)) << "the list shows bank A";
    EXPECT_EQ(library.PrgGrid->ListIndex(), 5);
}

TEST_F(ShownState, TheHintLineShowsTheCategoryAloneOnceADragEndedOnItsBox)
{
    P_BANK& w = window();
    new_sup_module::Z08_SHOW_LIB();
    bringUp(w);
    LIBWIN& library = *w.LIBW;
    CatBox_Class& strings = *library.CatBox(3);
    ASSERT_EQ(lib().Cat_Label[3], QStringLiteral("Strings"));
    const QFontMetrics metrics(library.NotifyT->font());
    const auto endOf = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    ASSERT_GT(endOf(QStringLiteral("Drag to Strings")) - endOf(QStringLiteral("Strings")), 20);
    const long long filed = lib().getCatSize(3);

    // Program 5 of bank A dragged from the librarian's bank list and let go on the box.
    librarian::newDragCoordinator();
    ScriptedDrags drags;
    QString during;
    drags.path({{&strings, QPoint(20, 5)}});
    QObject::connect(&strings, &CatBox_Class::Notify, &strings,
                     [&](CatBox_Class*, const QString& text) { during += text + QLatin1Char('|'); });
    auto& bankList = static_cast<ListBox_Prog_Class&>(*library.PrgGrid);
    const QPoint row(40, int(bankList.DefaultRowHeight() * 5 + bankList.DefaultRowHeight() / 2));
    pointer::press(bankList, row);
    pointer::drag(bankList, row + QPoint(0, 40));
    pointer::release(bankList, row + QPoint(0, 40));
    QCoreApplication::processEvents();
    ASSERT_EQ(drags.texts.size(), 1);
    EXPECT_TRUE(during.startsWith(QStringLiteral("Drag to |"))) << during.toStdString();
    EXPECT_EQ(lib().getCatSize(3), filed + 1) << "the drop filed the program";

    EXPECT_EQ(library.NotifyT->text(), QStringLiteral("Strings"));
    const int end = textEnd(onScreen(*library.NotifyT));
    EXPECT_NEAR(end, endOf(QStringLiteral("Strings")), 3) << "the line on the screen reads the name alone";
}

TEST_F(ShownState, TheReceiveWindowAfterAStartThatReachedNoInstrumentReadsAsItOpened)
{
    struct Case {
        const char* what;
        void (*cut)();
    };
    const Case cases[] = {
        {"no output port chosen",
         [] {
             MIDI_Module::MIDI_OUT_NUMBER = -1;
             MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
         }},
        {"the instrument unplugged",
         [] { TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, QStringLiteral("Synth")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment::dialogs().clear();
        c.cut();
        new_sup_module::Z08_RECEIVE_BANK(0);
        M_REC& rec = M_REC::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rec));
        const QRect line = rec.Stat->geometry();
        const QRect bar = rec.PBar->geometry();
        const QImage opened = onScreen(rec);
        ASSERT_EQ(rec.Stat->text(), QStringLiteral(":"));

        click(*rec.StartCom);
        ASSERT_TRUE(QTest::qWaitFor([] { return !messages().isEmpty(); }, 2000));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: no program could be "
                                                         "requested. Check connection.")});
        const QImage after = onScreen(rec);
        EXPECT_TRUE(after.copy(line) == opened.copy(line)) << rec.Stat->text().toStdString();
        EXPECT_TRUE(after.copy(bar) == opened.copy(bar));
        EXPECT_EQ(rec.PBar->value(), 0);
        EXPECT_EQ(rec.SType->text(), QStringLiteral("Receive Program Bank A"));
        rec.close();
    }
}
