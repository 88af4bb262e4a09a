// The bank manager window: its three views and how they share the window,
// what closing, typing and the re-selection timer do, and what each menu
// command does.

#include "support/LibrarianFixture.h"

#include "../controls/Probe.h"

#include "banks/BankLista_cont.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/List_Box_Class.h"
#include "banks/M_REC.h"
#include "banks/ProgSearch.h"
#include "banks/ToolBar_Container.h"
#include "banks/writesnd.h"
#include "banks/P_BANK.h"
#include "banks/PRBK_cont.h"
#include "controls/Kel_But.h"
#include "core/app/Migration_Module.h"
#include "core/banks/Additions_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/generators/ParentSources.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/phantom/PhantomClass.h"
#include "controls/LscrollClass.h"
#include "library/CatBox_Class.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "menus/Menu_Bank.h"
#include "menus/Menu_Lib.h"
#include "menus/Menu_Phantom.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"
#include "support/gui/PointerEvents.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The bank manager is one shared window that outlives a test, so SetUp() brings it back to a known
// state: an empty library, program 0 of bank 0 selected, the bank view on show at the usual size.
// MenuCommands also calls SetUp() itself, once per case.
class BankManager : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newEmptyLibrary();
        selectProgram(0, 0);
        P_BANK& w = window();
        // The phantom view places this panel, so a plain widget fills in when none is installed;
        // one that is there already, such as the real Phantom_control, is kept.
        if (!w.PCON)
            w.SetPhantomPanel(new QWidget);
        // WIDTH and HEIGHT measure the area under the menu bar, so the bar's height is added to
        // the window's.
        w.resize(P_BANK::WIDTH, P_BANK::HEIGHT + w.MenuBar()->sizeHint().height());
        w.showBank();
    }

    void TearDown() override
    {
        // Tests put lambdas here that hold references to their own local variables. Those are gone
        // once the test body ends, so the saved hooks go back first, before the base fixture's
        // tear-down could reach them.
        P_BANK::Neighbour() = neighbours_;
        MIDI_Module::Receive_TYPE = 0;
        if (M_REC* rec = &M_REC::instance(); rec->isVisible())
            rec->close();
        LibrarianFixture::TearDown();
    }

    static P_BANK& window() { return P_BANK::instance(); }
    // The view's area at the given size.
    static void sizeContent(int width, int height)
    {
        // Qt holds back the resize event of a window that isn't shown, so the content area is
        // sized by hand and ResizeMe() called to lay the panels out. The window gets the menu
        // bar's height on top, so that the content keeps the height asked for.
        P_BANK& w = window();
        w.resize(width, height + w.MenuBar()->sizeHint().height());
        w.Content()->resize(width, height);
        w.ResizeMe();
    }
    // Runs a menu handler without opening the menu. The index picks the item within a group of
    // like commands; -1 is passed for a command outside one.
    static void run(MenuCommand command, int index = -1) { P_BANK::MenuHandlers().at(command)(index); }

    static QList<QPair<int, int>> writes() { return programWrites(); }

    // What a test put in place of the window's neighbours is undone after it.
    P_BANK::Neighbours neighbours_ = P_BANK::Neighbour();
};

} // namespace

TEST_F(BankManager, EachViewPlacesItsPanelsBelowTheToolbar)
{
    using Views = std::vector<void (P_BANK::*)()>;
    struct Case {
        const char* name;
        Views switches;
        QSize size;
        QRect prx, libw, pcon; // an empty rect: parked and hidden
    };
    // Panels start at 22, under the toolbar, so a height of 740 leaves 718. The phantom view keeps
    // the view it was opened from beside it: after the banks the panel takes 393 pixels at the
    // left and the banks move right by that much; after the library, the librarian, 1010 wide,
    // starts at -420 and ends at 590, where the phantom panel begins. Opened a second time from
    // itself, the phantom view fills the window alone.
    const Case cases[] = {
        {"banks", {&P_BANK::showBank}, {1280, 740}, {0, 22, 1280, 718}, {}, {}},
        {"library", {&P_BANK::showLib}, {1280, 740}, {}, {0, 22, 1280, 718}, {}},
        {"phantom after banks", {&P_BANK::showBank, &P_BANK::showPhan}, {1280, 740}, {393, 22, 1280, 718}, {},
         {0, 22, 393, 718}},
        {"phantom after library", {&P_BANK::showLib, &P_BANK::showPhan}, {600, 600}, {}, {-420, 22, 1010, 578},
         {590, 22, 393, 578}},
        {"phantom after phantom", {&P_BANK::showBank, &P_BANK::showPhan, &P_BANK::showPhan}, {900, 650}, {}, {},
         {0, 22, 900, 628}},
        {"banks at the least size", {&P_BANK::showBank}, {600, 600}, {0, 22, 600, 578}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P_BANK& w = window();
        for (auto step : c.switches)
            (w.*step)();
        sizeContent(c.size.width(), c.size.height());
        const std::pair<QWidget*, QRect> panels[] = {{w.PRX, c.prx}, {w.LIBW, c.libw}, {w.PCON, c.pcon}};
        for (const auto& [panel, bounds] : panels) {
            // The window itself may be hidden here, and isVisible() would then be false for its
            // panels; isVisibleTo() tells whether a panel would appear along with the window.
            EXPECT_EQ(panel->isVisibleTo(&w), !bounds.isEmpty()) << panel->metaObject()->className();
            if (!bounds.isEmpty())
                EXPECT_EQ(panel->geometry(), bounds) << panel->metaObject()->className();
            else
                EXPECT_LE(panel->x(), -10000);
        }
    }
    // A resize keeps the pair the phantom view was opened with.
    window().showBank();
    window().showPhan();
    sizeContent(1000, 700);
    EXPECT_EQ(window().PRX->geometry(), QRect(393, 22, 1000, 678));
    // The view the phantom view was opened from is remembered, 0 for the banks, and a resize lays
    // the panels out from it.
    EXPECT_EQ(window().mVIEW_TYPE, 0);
}

TEST_F(BankManager, TheCategoryColumnsBarStandsWhollyInsideTheWindowBesideThePhantomPanel)
{
    P_BANK& w = window();
    w.show();
    LIBWIN& view = *w.LIBW;
    // Mapped to the content area, since the view itself starts 420 pixels left of it beside the
    // phantom panel and its own coordinates would hide that.
    const auto barInWindow = [&] { return QRect(view.CatScroll->mapTo(w.Content(), QPoint(0, 0)), view.CatScroll->size()); };
    w.showLib();
    sizeContent(1280, 600); // too short for the 32 boxes: the bar shows
    ASSERT_TRUE(view.CatScroll->isVisible());
    // QRect::right() is the last pixel inside, left + width - 1, so adding 1 gives the column
    // where the boxes begin.
    EXPECT_EQ(barInWindow().right() + 1, view.CatBox(0)->mapTo(w.Content(), QPoint(0, 0)).x()) << "left of the boxes";

    // Beside the phantom panel the view's left 420 pixels lie beyond the
    // window's edge, and the bar with them: it stands right of the boxes.
    w.showPhan();
    sizeContent(1280, 600);
    ASSERT_TRUE(view.CatScroll->isVisible());
    const QRect bar = barInWindow();
    const QRect column(view.CatBox(0)->mapTo(w.Content(), QPoint(0, 0)), view.CatBox(0)->size());
    EXPECT_GE(bar.left(), column.right() + 1);
    EXPECT_LT(bar.right(), view.LibGrid->mapTo(w.Content(), QPoint(0, 0)).x());
    const QImage shot = w.Content()->grab().toImage();
    // Looks along the bar's middle row, where a piece of the bar left behind beside the boxes
    // would break the plain ground.
    for (int x = 0; x < column.left(); ++x)
        EXPECT_EQ(shot.pixelColor(x, bar.center().y()), QColor(0x282828)) << "column " << x;

    // Back in the library view it stands left of the boxes again.
    w.showLib();
    EXPECT_EQ(barInWindow().right() + 1, view.CatBox(0)->mapTo(w.Content(), QPoint(0, 0)).x());
    w.hide();
}

TEST_F(BankManager, TheOneMenuBarShowsTheMenusOfTheViewOnShow)
{
    P_BANK& w = window();
    QMenuBar* bar = w.MenuBar();
    ASSERT_NE(bar, nullptr);
    const std::pair<void (P_BANK::*)(), const SharedMenuBar*> views[] = {
        {&P_BANK::showBank, &Menu_Bank::instance()},
        {&P_BANK::showLib, &Menu_Lib::instance()},
        {&P_BANK::showPhan, &Menu_Phantom::instance()},
    };
    // The second round comes back to each view after the others have put their menus in the bar,
    // so a menu lost in the exchange would show.
    for (int round = 0; round < 2; ++round)
        for (const auto& [show, menus] : views) {
            (w.*show)();
            EXPECT_EQ(w.MenuBar(), bar) << "one bar for the window";
            EXPECT_EQ(bar->actions(), menus->actions());
        }
    EXPECT_EQ(w.findChildren<QMenuBar*>().size(), 1);
}

TEST_F(BankManager, ClosingHidesWhileTheProgramRunsAndTypedKeysPlay)
{
    P_BANK& w = window();
    w.show();
    ASSERT_TRUE(new_sup_module::BANK_WIN);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The flag counts the window as open even after it is closed, as closing just hides it.
    EXPECT_TRUE(new_sup_module::BANK_WIN);

    w.show();
    QTest::keyClick(&w, Qt::Key_Z, Qt::NoModifier);
    const QByteArray played = sentBytes();
    EXPECT_TRUE(played.contains(char(0x90))) << played.toHex(' ').toStdString();
    w.hide();
}

TEST_F(BankManager, TheTimerReselectsTheCurrentProgramOnceAndTheBankButtonsFollowTheBank)
{
    Program_Module::Cur_SBn = 2;
    Program_Module::Cur_SPr = 77;
    // Made single-shot so that the timer turns inactive once it has fired, which is what the wait
    // below looks for.
    window().TimerSelCur->setSingleShot(true);
    window().TimerSelCur->start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !window().TimerSelCur->isActive(); }, 2000));
    // Bank 2 goes out in controllers 0 and 32 as 00 and 02, and program 77 is 4D in hexadecimal.
    EXPECT_EQ(sentBytes(), hex("B0 00 00 B0 20 02 C0 4D 4D"));

    std::vector<std::unique_ptr<Kel_But>> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.push_back(std::make_unique<Kel_But>());
    P_BANK::Neighbour().BankButton = [&buttons](long long bank) { return buttons[size_t(bank)].get(); };
    // Button 0 is on beforehand, so the check shows that the update clears the old bank's button
    // as well as setting the one for bank 2.
    buttons[0]->SetValue(true);
    window().Update_Captions();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buttons[size_t(i)]->Value, i == 2) << i;
    EXPECT_FALSE(buttons[3]->Value) << "no bank D on the Desktop";
}

// Each case runs one command in one view, with the answers to its questions queued up beforehand,
// and then checks what was sent, asked, written or shown. Bank 1, program 4 is current in each
// case, so commands on the current program or bank can be told from ones that use their index.
TEST_F(BankManager, MenuCommands)
{
    struct Case {
        MenuCommand item;
        int index;
        long long view;
        QList<int> answers;
        std::function<void()> check;
    };
    std::vector<std::pair<MenuCommand, int>> phantomCalls;
    P_BANK::Neighbour().PhantomMenu = [&](MenuCommand command, int index) { phantomCalls.emplace_back(command, index); };
    std::vector<long long> modes;
    P_BANK::Neighbour().ChangeListViewMode = [&](long long mode) { modes.push_back(mode); };
    // Copied before the first case as the reference for the cases that must leave the program
    // alone; it stays valid because SetUp() restores the banks for each case.
    const QByteArray bankB4 = Declaration_Module::ZUV_PROG[1][4]->GetData();
    MH_Program initial;
    initial.INITIALIZE();

    const Case cases[] = {
        {MenuCommand::m_MIDI_ReceiveCur, -1, 0, {},
         [] {
             EXPECT_EQ(sentBytes(), Declarations::QHEAD + hex("06 F7"));
             EXPECT_TRUE(messages().isEmpty());
         }},
        {MenuCommand::m_MIDI_Receive_Banks, 2, 0, {}, [] { EXPECT_EQ(MIDI_Module::Receive_TYPE, 3) << "the chosen bank"; }},
        {MenuCommand::ReceiveBankAllBanks, -1, 0, {},
         [] {
             // Receive_TYPE for a single bank is its index plus 1, so the chosen index 2 gives 3
             // and the current bank 1 gives 2; 7 is the value for the banks together.
             EXPECT_EQ(MIDI_Module::Receive_TYPE, 7);
             EXPECT_TRUE(M_REC::instance().isVisible());
         }},
        {MenuCommand::m_MIDI_ReceiveBank, -1, 1, {}, [] { EXPECT_EQ(MIDI_Module::Receive_TYPE, 2) << "the current bank"; }},
        {MenuCommand::m_MIDI_Transmit_Banks, 1, 0, {Dialogs::No},
         [] {
             EXPECT_EQ(messages(), QStringList{QStringLiteral("Send to Zuvov Bank B?")});
             EXPECT_TRUE(sentBytes().isEmpty());
         }},
        {MenuCommand::m_Bank_Initialize, -1, 0, {Dialogs::Yes},
         [&] {
             // The question counts programs from 1, so index 4 reads as 5; the write recorded
             // below keeps the index counted from 0.
             EXPECT_EQ(messages(), QStringList{QStringLiteral("Initialize B: 5  SIM 1-004 ?")});
             EXPECT_EQ(writes(), (QList<QPair<int, int>>{{1, 4}}));
             EXPECT_EQ(Declaration_Module::ZUV_PROG[1][4]->GetData(), initial.GetData());
         }},
        {MenuCommand::m_Bank_Initialize, -1, 0, {Dialogs::No},
         [&] {
             EXPECT_TRUE(writes().isEmpty());
             EXPECT_EQ(Declaration_Module::ZUV_PROG[1][4]->GetData(), bankB4);
         }},
        {MenuCommand::m_Bank_EditProgramFromBank, -1, 0, {},
         [&] {
             EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), bankB4);
             EXPECT_EQ(sentBytes().at(3), 0x03) << "an edit-buffer dump";
         }},
        {MenuCommand::m_Bank_NewBank, -1, 1, {Dialogs::Cancel},
         [&] { EXPECT_EQ(Declaration_Module::ZUV_PROG[1][4]->GetData(), bankB4); }},
        // Yes, then the save dialog cancelled: the bank is kept as it was.
        {MenuCommand::m_Bank_NewBank, -1, 1, {Dialogs::Yes},
         [&] {
             EXPECT_EQ(Declaration_Module::ZUV_PROG[1][4]->GetData(), bankB4);
             EXPECT_EQ(messages().size(), 1);
         }},
        {MenuCommand::m_Bank_NewBank, -1, 1, {Dialogs::No, Dialogs::No},
         [&] {
             // First, current and last program stand for the whole bank of 128. The two answers
             // decline the save and then the sending, so the bank changes without a byte going
             // out.
             for (int p : {0, 4, 127})
                 EXPECT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), initial.GetData()) << p;
             EXPECT_EQ(messages().last(), QStringLiteral("Send to Zuvov Bank B?"));
             EXPECT_TRUE(sentBytes().isEmpty());
         }},
        {MenuCommand::Librarian_ClearCategory, -1, 0, {},
         [] { EXPECT_EQ(new_sup_module::PLIB->getCatSize(0), 1) << "only in the library view"; }},
        {MenuCommand::Librarian_ClearCategory, -1, 1, {}, [] { EXPECT_EQ(new_sup_module::PLIB->getCatSize(0), 0); }},
        {MenuCommand::Librarian_AddTopOffspring, -1, 1, {},
         [] {
             // The 1 is the record the loop files before each command: with no offspring kept,
             // nothing joins it.
             EXPECT_EQ(new_sup_module::PLIB->getCatSize(0), 1);
             EXPECT_TRUE(sentBytes().isEmpty());
         }},
        {MenuCommand::ph_ExportBankSyx, 2, 2, {},
         [&] { EXPECT_EQ(phantomCalls.back(), std::pair(MenuCommand::ph_ExportBankSyx, 2)); }},
        {MenuCommand::ph_EditCopy, -1, 2, {},
         [&] { EXPECT_EQ(phantomCalls.back().first, MenuCommand::ph_EditCopy); }},
        {MenuCommand::ViewNamesandCategory, -1, 0, {}, [&] { EXPECT_EQ(modes, std::vector<long long>{2}); }},
        {MenuCommand::m_File_ProgramLibrary, -1, 0, {},
         [] {
             EXPECT_EQ(window().VIEW_TYPE, 1);
             EXPECT_TRUE(window().isVisible());
         }},
        {MenuCommand::m_File_Quit, -1, 1, {},
         [] {
             EXPECT_FALSE(window().isVisible());
             EXPECT_TRUE(new_sup_module::BANK_WIN);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MenuCommandName(c.item)) + " in view " + std::to_string(c.view));
        // gtest has run SetUp() once already; running it again per case empties the sent bytes and
        // the messages and renews the library, so that a check sees what its own command did.
        SetUp();
        QByteArray record = SimulatedInstrument::makeBlock(4, 4);
        new_sup_module::PLIB->AddItem(record, 0);
        Program_Module::Cur_SBn = 1;
        Program_Module::Cur_SPr = 4;
        // Set directly rather than by switching views, because handlers read it to decide whether
        // to act: Librarian_ClearCategory empties the category in view 1 and leaves it alone in
        // view 0.
        window().VIEW_TYPE = c.view;
        for (int answer : c.answers)
            TestEnvironment::dialogs().answer(answer);
        run(c.item, c.index);
        c.check();
        window().hide();
        MIDI_Module::Receive_TYPE = 0;
    }
}

TEST_F(BankManager, BankCopyCollectsInTheOrderCopied)
{
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 0;
    run(MenuCommand::m_Bank_Copy);
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 6;
    run(MenuCommand::m_Bank_Copy);
    const Library_Class& lib = *new_sup_module::PLIB;
    // A second copy joins the first instead of replacing it, and the two programs come from
    // different banks, so their order can be told from the data.
    ASSERT_EQ(lib.COPY.size(), 2);
    EXPECT_EQ(lib.COPY[0]->GetData(), SimulatedInstrument::makeBlock(0, 0));
    EXPECT_EQ(lib.COPY[1]->GetData(), SimulatedInstrument::makeBlock(1, 6));
}

// Each view as a musician sees it, probed where its panels stand: the window's
// dark ground beside the toolbar, the toolbar the same in every view, the
// three bank lists' first rows, the current category's blue box and the
// library's first record, and in the phantom view after the library the
// librarian 420 pixels to the left with the phantom banks from 590 on, only
// their first ten columns in the window at the least width. ZV_SHOTS names a
// folder to keep the pictures in, for a person to look at.
TEST_F(BankManager, RendersEachViewAtTheUsualAndTheLeastSize)
{
    // The temporary folder goes away with its contents at the end of the test, so pictures last
    // only when another folder is named.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    // As a musician sees it: shown, with a phantom collection and a library.
    librarian::newPhantomCollection();
    for (int i = 0; i < 3; ++i) {
        QByteArray program = SimulatedInstrument::makeBlock(1, i);
        new_sup_module::PLIB->AddItem(program, 0);
    }
    P_BANK& w = window();
    w.show();
    constexpr QRgb GROUND = 0x282828, CURRENT = 0x0078D7, NUMBER = 0xECB613, ROW_LINE = 0x8F8F8F;
    // The colours are given without alpha, so the alpha byte is masked off the pixel first.
    const auto pixelIs = [](const QImage& image, int x, int y, QRgb colour) {
        return (image.pixel(x, y) & 0xFFFFFF) == colour;
    };
    // The order matters: the phantom view comes straight after the library and so opens with the
    // librarian beside it, which the offset of -420 below relies on.
    const std::pair<const char*, void (P_BANK::*)()> views[] = {
        {"banks", &P_BANK::showBank}, {"library", &P_BANK::showLib}, {"phantom", &P_BANK::showPhan}};
    QImage toolbar;
    for (QSize size : {QSize(1280, 740), QSize(600, 600)})
        for (const auto& [name, show] : views) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.width());
            (w.*show)();
            sizeContent(size.width(), size.height());
            const QImage picture = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // A screen scale other than 1 would make the grab larger than the window and move the
            // positions probed below, so this stops the test first.
            ASSERT_EQ(picture.width(), size.width());
            // The views begin below the 22 pixels of the toolbar.
            const int bar = w.Content()->mapTo(&w, QPoint(0, 0)).y();
            const int top = bar + 22;

            EXPECT_TRUE(pixelIs(picture, 1, bar + 10, GROUND)) << "left of the toolbar";
            // The toolbar starts at 4 and is 1065 wide, so its right end is at 1069; a 600 pixel
            // window has no ground beyond it.
            if (size.width() > 1069) {
                EXPECT_TRUE(pixelIs(picture, 1100, bar + 10, GROUND)) << "right of the toolbar";
            }
            // The first picture, taken at 1280, gives the full strip of 1065 pixels as the
            // reference. At 600 just 596 pixels fit, and they are compared with the same width cut
            // from the reference, so the wide size has to come first.
            const QImage strip = picture.copy(4, bar, std::min(1065, size.width() - 4), 22);
            if (toolbar.isNull())
                toolbar = strip;
            else
                EXPECT_EQ(strip, toolbar.copy(0, 0, strip.width(), strip.height())) << "the toolbar never moves";

            if (w.VIEW_TYPE == 0) {
                // The bank lists, 240 pixels apart, their first rows on the row picture.
                for (int bank = 0; bank < 3; ++bank) {
                    SCOPED_TRACE(bank);
                    const QPoint list(6 + 240 * bank, top + 2 + 20);
                    EXPECT_GT(probe::count(picture, QRect(list.x(), list.y(), 60, 16), NUMBER, probe::SMALL_TEXT), 0);
                    EXPECT_TRUE(probe::filled(picture, QRect(list.x(), list.y() + 47, 200, 1), ROW_LINE));
                }
                EXPECT_TRUE(pixelIs(picture, 239, top + 300, GROUND)) << "between the lists";
            } else {
                // The librarian view from its left: at 0, or 420 pixels beyond the
                // window's left edge beside the phantom banks.
                const int left = w.VIEW_TYPE == 1 ? 0 : -420;
                EXPECT_TRUE(pixelIs(picture, left + 424 + 5, top + 20 + 10, CURRENT)) << "the current category's box";
                EXPECT_TRUE(pixelIs(picture, left + 424 + 5, top + 42 + 10, 0x000000)) << "the next box";
                // Checked where the 60 pixels probed lie inside the picture. In the library view
                // they end at 718, which fits 1280 but not 600; beside the phantom panel they end
                // at 718 - 420 = 298 and fit both.
                if (left + 658 + 60 <= size.width()) {
                    EXPECT_GT(probe::count(picture, QRect(left + 658, top + 46, 60, 16), NUMBER, probe::SMALL_TEXT), 0)
                        << "the library's first record";
                }
            }
            if (w.VIEW_TYPE == 2) {
                // The phantom banks from 590: the current bank's row, black below
                // the last bank, and the first program row's grey.
                EXPECT_TRUE(pixelIs(picture, 598, top + 70 + 8, 0x0080C0));
                EXPECT_TRUE(pixelIs(picture, 598, top + 70 + 80, 0x000000));
                EXPECT_TRUE(pixelIs(picture, 598, top + 180 + 8, 0x353535));
            }
            EXPECT_TRUE(picture.save(QStringLiteral("%1/bank_manager_%2_%3.png").arg(folder, name).arg(size.width())));
        }
    w.hide();
    librarian::closePhantomCollection();
}

TEST_F(BankManager, WhileInactiveTheLibrariansListsTakeDropsAndAPressActivatesTheWindowBeforeItActs)
{
    // A child of the librarian view that counts what reaches it and notes, at the moment of the
    // press, which row the bank list has marked. That note is what shows whether the activation
    // ran before the press was delivered.
    struct Recorder : QWidget {
        using QWidget::QWidget;
        int presses = 0;
        int drags = 0;
        long long markedAtPress = -2;
        void mousePressEvent(QMouseEvent*) override
        {
            ++presses;
            markedAtPress = P_BANK::instance().LIBW->PrgGrid->ListIndex();
        }
        void dragEnterEvent(QDragEnterEvent*) override { ++drags; }
    };
    P_BANK& w = window();
    w.showLib();
    auto* list = new Recorder(w.LIBW);
    list->setGeometry(0, 0, 50, 50);
    list->setAcceptDrops(true);
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(list->presses, 1) << "a window never deactivated takes clicks";

    w.show();
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &change); // not the active window: deactivated
    selectProgram(0, 9);
    // Row 3 is marked while program 9 is current. Activation moves the mark to 9, so a press that
    // arrived ahead of it would still find 3.
    w.LIBW->PrgGrid->set_ListIndex(3);
    // The press that activates the window reaches the list after the
    // activation has run, as where the window system activates first.
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(list->presses, 2);
    EXPECT_EQ(list->markedAtPress, 9) << "the activation marked the current program first";
    QMimeData data;
    data.setText(QStringLiteral("drag bank prg"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(list->drags, 1) << "drags still reach the list";
    w.hide();
    // The view belongs to the shared window, so the list has to be removed or it would stay there
    // for later tests.
    delete list;
}

TEST_F(BankManager, ItsToolbarLampAndPhantomPanelAreTheRealOnes)
{
    P_BANK& w = window();
    auto* toolBar = qobject_cast<ToolBar_Container*>(w.ToolBarC);
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->geometry(), QRect(4, 0, 1065, 22));
    EXPECT_EQ(w.STAT_OnLine, toolBar->STAT_OnLine) << "the window's lamp is the toolbar's";
    auto* panel = qobject_cast<Phantom_control*>(w.PCON);
    ASSERT_NE(panel, nullptr);
    // Left and top get different values, so a pair of getters swapped or stuck at 0 would fail the
    // checks below.
    w.move(70, 90);
    EXPECT_EQ(panel->getParentLeft(), w.PCON_getParentLeft()) << "its pop-up opens relative to the window";
    EXPECT_EQ(panel->getParentTop(), w.PCON_getParentTop());
    w.showPhan();
    EXPECT_TRUE(panel->isVisibleTo(&w));
    w.showBank();
    EXPECT_FALSE(panel->isVisibleTo(&w));
}

TEST_F(BankManager, TheCoresHooksAndTheMenusNeighboursReachTheWindowsTheyName)
{
    P_BANK& w = window();
    // The current bank shows on the librarian's bank buttons.
    Bank_Module::Change_Current_Bank(2);
    EXPECT_TRUE(w.LIBW->BankNo(2)->Value);
    EXPECT_FALSE(w.LIBW->BankNo(0)->Value);

    // The "WR" category choice lands in the Write Program dialog.
    writesnd::instance().ShowMe();
    Bank_Module::Hooks().WriteCategoryChosen(5);
    EXPECT_EQ(writesnd::instance().WriteProg->categX, 5);
    EXPECT_EQ(writesnd::instance().WritePhan->categX, 5);
    writesnd::instance().close();

    // Ctrl+F's item opens the search.
    run(MenuCommand::Bank_Search);
    ASSERT_NE(ProgSearch::current(), nullptr);
    ProgSearch::current()->close();

    // The view modes reach the program lists.
    run(MenuCommand::ViewNameOnly);
    EXPECT_EQ(NewLibrary_Module1::RowsHeight, 20);
    run(MenuCommand::ViewExpanded);
    EXPECT_EQ(NewLibrary_Module1::RowsHeight, 48);

    // The librarian's bank list answers the bank commands of its view.
    w.showLib();
    // Rows 3 and 5 leave a gap, so that a list giving the range rather than the selected rows
    // would fail.
    w.LIBW->PrgGrid->set_Selected({3, 5});
    EXPECT_EQ(P_BANK::Neighbour().SelectedBankRows(), (std::vector<long long>{3, 5}));

    // The phantom items reach the collection.
    librarian::newPhantomCollection();
    FileH::PhC->ACTIVE = true;
    // Counted beforehand, so the check doesn't depend on how many banks a new collection starts
    // with.
    const long long banks = FileH::PhC->uCount;
    run(MenuCommand::ph_EditAddIntializedbank);
    EXPECT_EQ(FileH::PhC->uCount, banks + 1);
    librarian::closePhantomCollection();
}

TEST_F(BankManager, ThePhantomMenuOpensWhereTheProgramListWasClicked)
{
    librarian::newPhantomCollection();
    P_BANK& w = window();
    w.move(70, 90);
    // After the library view the phantom panel stands 590 pixels into the window.
    w.showLib();
    w.showPhan();
    w.show();
    auto* panel = qobject_cast<Phantom_control*>(w.PCON);
    ASSERT_NE(panel, nullptr);
    panel->Combo_Bank->SetListIndex(0);
    PhantomProgListClass& programs = *panel->Combo_Prog;
    programs.SetListIndex(2);
    TestEnvironment::popups().clear();
    // The point is given in the list's own coordinates. The window is moved to (70, 90) and the
    // panel stands 590 pixels into it, so a menu placed from either offset alone, or from none,
    // would miss the global position.
    programs.PopUpAt(QPoint(30, 40));
    ASSERT_EQ(TestEnvironment::popups().positions().size(), 1);
    EXPECT_EQ(TestEnvironment::popups().positions().front(), programs.mapToGlobal(QPoint(30, 40)));
    w.hide();
    librarian::closePhantomCollection();
}

TEST_F(BankManager, KeysWithCtrlOrAltHeldAreShortcutsNotNotes)
{
    P_BANK& w = window();
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyPress(&w, Qt::Key_C, held);
        QTest::keyRelease(&w, Qt::Key_C, held);
        EXPECT_TRUE(sentBytes().isEmpty()) << held;
    }
    QTest::keyPress(&w, Qt::Key_C);
    QTest::keyRelease(&w, Qt::Key_C);
    // Two messages of three bytes, a note-on and a note-off.
    EXPECT_EQ(sentBytes().size(), 6) << "a plain key plays its note and ends it";
}

TEST_F(BankManager, AKeysReleaseEndsOnlyTheNoteItsOwnPressStartedAndOnce)
{
    Key_Piano_Module::octave = 36;
    Key_Piano_Module::MIDIVolume = 100;
    P_BANK& w = window();
    // Ctrl let go before the letter of its shortcut.
    for (Qt::Key letter : {Qt::Key_C, Qt::Key_Z, Qt::Key_X, Qt::Key_B, Qt::Key_D}) {
        QTest::keyPress(&w, letter, Qt::ControlModifier);
        QTest::keyRelease(&w, Qt::Key_Control, Qt::ControlModifier);
        // Ctrl is up by now, so this release looks like that of a plain key. It must still send
        // nothing, because the press was a shortcut and started no note.
        QTest::keyRelease(&w, letter);
    }
    EXPECT_TRUE(sentBytes().isEmpty()) << sentBytes().toHex(' ').toStdString();

    // A bank list has the keys, and takes its letters itself.
    List_Box_Class& bankA = *w.PRX->BankHolder->pGrid(0);
    QTest::keyPress(&bankA, Qt::Key_C);
    QTest::keyRelease(&bankA, Qt::Key_C);
    EXPECT_TRUE(sentBytes().isEmpty()) << sentBytes().toHex(' ').toStdString();

    // The librarian's bank list plays the letter; its release reaches the
    // list, the view and the window, and ends the note once.
    w.showLib();
    QTest::keyPress(w.LIBW->PrgGrid, Qt::Key_C);
    QTest::keyRelease(w.LIBW->PrgGrid, Qt::Key_C);
    const QList<QByteArray> notes = sent();
    ASSERT_EQ(notes.size(), 2) << sentBytes().toHex(' ').toStdString();
    // The note is the octave base 36 plus 4 for the C key, 40 or 28 in hexadecimal, and the volume
    // 100 is 64.
    EXPECT_EQ(notes[0], hex("90 28 64"));
    EXPECT_EQ(notes[1], hex("80 28 64"));
}

TEST_F(BankManager, ADragFromABankListStartsOneDrag)
{
    librarian::newDragCoordinator();
    P_BANK& w = window();
    w.showLib();
    auto& list = static_cast<ListBox_Prog_Class&>(*w.LIBW->PrgGrid);
    list.SetListIndex(1);
    // One and a half row heights down is the middle of the second row, the one selected above.
    const QPoint row(40, int(list.DefaultRowHeight() * 1.5));
    pointer::press(list, row);
    pointer::drag(list, row + QPoint(0, 40));
    // A QDrag is a child of the widget it starts from, so the children found under the list count
    // the drags.
    EXPECT_EQ(list.findChildren<QDrag*>().size(), 1) << "the program drag, and no plain one after it";
    pointer::release(list, row + QPoint(0, 40));
    librarian::closeDragCoordinator();
}

TEST_F(BankManager, FunctionKeysSwitchTheViewAndItsMenus)
{
    P_BANK& w = window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        Qt::Key key;
        long long view;
        const SharedMenuBar* menus;
    };
    // Starting from the bank view, each key leads to a view other than the one on show, and F4 is
    // tried both from the library and from the banks.
    const Case cases[] = {{Qt::Key_F3, 1, &Menu_Lib::instance()}, {Qt::Key_F4, 2, &Menu_Phantom::instance()},
                          {Qt::Key_F2, 0, &Menu_Bank::instance()}, {Qt::Key_F4, 2, &Menu_Phantom::instance()},
                          {Qt::Key_F3, 1, &Menu_Lib::instance()}};
    for (const Case& c : cases) {
        QTest::keyClick(&w, c.key);
        EXPECT_EQ(w.VIEW_TYPE, c.view) << c.key;
        EXPECT_EQ(w.MenuBar()->actions(), c.menus->actions()) << c.key;
    }
    w.hide();
}

TEST_F(BankManager, AddFromTopOffspringFilesEveryKeptOffspringInListOrderUnderTheCurrentCategory)
{
    Module_GenSupport::ClearTopKids();
    // Neither in bank order nor free of repeats: program 3 of bank 1 is kept twice, so sorting or
    // dropping duplicates would show.
    for (const auto& [bank, program] : {std::pair(1, 3), std::pair(0, 9), std::pair(2, 0), std::pair(1, 3)})
        ASSERT_TRUE(Module_GenSupport::AddTopKid(*Declaration_Module::ZUV_PROG[bank][program]));
    P_BANK& w = window();
    w.showLib();
    QByteArray first = SimulatedInstrument::makeBlock(5, 5);
    // A record already in category 6 shows that the new ones go after it: it stays at 0 and they
    // take 1 to 4.
    new_sup_module::PLIB->AddItem(first, 6);
    w.LIBW->LibGrid->Select_CurCat(6);
    ASSERT_EQ(w.LIBW->LibGrid->RowCount(), 1);

    run(MenuCommand::Librarian_AddTopOffspring);
    Library_Class& lib = *new_sup_module::PLIB;
    ASSERT_EQ(lib.getCatSize(6), 5);
    const QByteArray kept[] = {SimulatedInstrument::makeBlock(1, 3), SimulatedInstrument::makeBlock(0, 9),
                               SimulatedInstrument::makeBlock(2, 0), SimulatedInstrument::makeBlock(1, 3)};
    for (int i = 0; i < 4; ++i) {
        QByteArray filed = kept[i];
        filed[117] = 6; // filed under the category it went to
        EXPECT_EQ(lib.getItem(i + 1, 6), filed) << i;
    }
    EXPECT_EQ(w.LIBW->LibGrid->RowCount(), 5) << "the list shows them";
    EXPECT_EQ(Module_GenSupport::TopKidBlocks().size(), 4) << "Top Offspring keeps them";
    EXPECT_EQ(Module_GenSupport::TopKids[0]->Cat(), 3) << "the kept copies are not touched";
    EXPECT_TRUE(sentBytes().isEmpty());

    // With nothing kept the command files nothing.
    Module_GenSupport::ClearTopKids();
    run(MenuCommand::Librarian_AddTopOffspring);
    EXPECT_EQ(lib.getCatSize(6), 5);
}
