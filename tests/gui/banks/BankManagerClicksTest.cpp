// Clicks on the bank manager's drawn buttons as the window system delivers
// them: the press that activates the window comes before the activation, a
// modal box gives the activation back late or not at all, and a quick second
// press arrives as a double click. Every press and release acts once.

#include "support/LibrarianFixture.h"

#include "banks/P_BANK.h"
#include "banks/ToolBar_Container.h"
#include "controls/Kel_But.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Transmit_Support.h"
#include "dialogs/QtDialogs.h"
#include "library/LIBWIN.h"
#include "platform/Dialogs.h"
#include "support/gui/WhileModal.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

class BankManagerClicks : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newEmptyLibrary();
        selectProgram(0, 0);
        P_BANK& w = P_BANK::instance();
        if (!w.PCON)
            w.SetPhantomPanel(new QWidget);
        other_.setWindowTitle(QStringLiteral("another window"));
        other_.resize(200, 100);
    }

    void TearDown() override
    {
        Transmit_Support::TimerED()->stop();
        P_BANK::instance().hide();
        other_.hide();
        LibrarianFixture::TearDown();
    }

    // Another window of the program in front: the bank manager is no longer
    // the active window.
    void elsewhere()
    {
        other_.show();
        other_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other_));
        ASSERT_FALSE(P_BANK::instance().isActiveWindow());
    }

    // A press and release on the middle of the button through the window
    // system, `gap` milliseconds after the last one.
    static void click(QWidget& button, int gap = QTest::mouseDoubleClickInterval)
    {
        QWidget& window = *button.window();
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - gap;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middle(button));
    }

    static QPoint middle(QWidget& button)
    {
        return button.mapTo(button.window(), QPoint(button.width() / 2, button.height() / 2));
    }

    QWidget other_;
};

struct Target {
    const char* name;
    long long view; // the bank manager's view that shows it
    Kel_But* (*button)();
};

const Target targets[] = {
    {"ADD CURRENT", 1, [] { return P_BANK::instance().LIBW->but_Lib_AddCur; }},
    {"IMPORT", 1, [] { return P_BANK::instance().LIBW->But_LibImport; }},
    {"BANK B", 1, [] { return P_BANK::instance().LIBW->BankNo(1); }},
    {"PHANTOM", 0, [] { return qobject_cast<ToolBar_Container*>(P_BANK::instance().ToolBarC)->BUT_PHAN; }},
};

void open(long long view)
{
    if (view == 1)
        new_sup_module::Z08_SHOW_LIB();
    else
        new_sup_module::Z08_SHOW_BANKS();
}

} // namespace

TEST_F(BankManagerClicks, TheFirstClickAfterTheWindowOpensActs)
{
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        open(t.view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&P_BANK::instance()));
        elsewhere();
        P_BANK::instance().hide();
        // Opened again from the menu, and clicked before the window system
        // has made it the active window.
        open(t.view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&P_BANK::instance()));
        QSignalSpy acted(t.button(), &Kel_But::Changed);
        click(*t.button());
        EXPECT_EQ(acted.count(), 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(P_BANK::instance().isActiveWindow());
        click(*t.button());
        EXPECT_EQ(acted.count(), 2);
        P_BANK::instance().hide();
    }
}

TEST_F(BankManagerClicks, TheFirstClickAfterAMessageBoxClosedActs)
{
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        open(t.view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&P_BANK::instance()));
        {
            // The desktop's own box, closed by a click on its OK button; the
            // question an earlier ADD CURRENT may still bring is not asked.
            Transmit_Support::TimerED()->stop();
            auto scripted = Dialogs::setBackend(std::make_unique<QtDialogs>());
            WhileModal script;
            script.then(
                "the box on the screen",
                [] { return WhileModal::openBox() && WhileModal::openBox()->windowHandle()->isExposed(); },
                [] {
                    QDialog& box = *WhileModal::openBox();
                    QPushButton* ok = box.findChild<QPushButton*>();
                    ASSERT_NE(ok, nullptr);
                    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, middle(*ok));
                });
            script.start();
            Dialogs::MsgBox(QStringLiteral("Check connection."));
            EXPECT_TRUE(script.done());
            Dialogs::setBackend(std::move(scripted));
        }
        QSignalSpy acted(t.button(), &Kel_But::Changed);
        click(*t.button(), 150);
        EXPECT_EQ(acted.count(), 1);
        QCoreApplication::processEvents();
        click(*t.button());
        EXPECT_EQ(acted.count(), 2);
        P_BANK::instance().hide();
    }
}

TEST_F(BankManagerClicks, QuickClicksOnOneButtonOrOnSeveralEachAct)
{
    open(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&P_BANK::instance()));
    LIBWIN& view = *P_BANK::instance().LIBW;
    QSignalSpy add(view.but_Lib_AddCur, &Kel_But::Changed);
    QSignalSpy import(view.But_LibImport, &Kel_But::Changed);
    QSignalSpy bank(view.BankNo(1), &Kel_But::Changed);
    // A quick second press on the same place is the window system's double click.
    QTest::mouseDClick(P_BANK::instance().windowHandle(), Qt::LeftButton, {}, middle(*view.but_Lib_AddCur));
    EXPECT_EQ(add.count(), 2);
    click(*view.But_LibImport, 90);
    click(*view.BankNo(1), 90);
    click(*view.but_Lib_AddCur, 90);
    EXPECT_EQ(import.count(), 1);
    EXPECT_EQ(bank.count(), 1);
    EXPECT_EQ(add.count(), 3);
    int fileAsks = 0;
    for (const ScriptedDialogs::Asked& asked : TestEnvironment::dialogs().asked())
        fileAsks += asked.kind == ScriptedDialogs::Asked::OpenFile;
    EXPECT_EQ(fileAsks, 1) << "IMPORT asks for its file";
}
