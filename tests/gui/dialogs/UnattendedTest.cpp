// With none of the desktop's pieces installed (the core run without its GUI),
// the platform shows nothing: every box is logged and closed as a user closes
// it without choosing, and every pop-up menu counts as dismissed.

#include "platform/Dialogs.h"
#include "platform/PopupMenus.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// Lives at file level because the message handler below is a captureless lambda and cannot reach
// the fixture's members.
QStringList g_log;

// SetUp takes away the scripted dialogs and pop-ups and diverts Qt's messages into g_log. TearDown
// has to put all three back, because they are process-wide and other tests depend on them.
class Unattended : public ::testing::Test {
protected:
    void SetUp() override
    {
        // setBackend hands back the backend it replaces. The fixture owns it until TearDown moves
        // it back in.
        scripted_ = Dialogs::setBackend(nullptr);
        PopupMenus::setHandler({});
        g_log.clear();
        previousLog_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            g_log << text;
        });
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousLog_);
        Dialogs::setBackend(std::move(scripted_));
        // SetUp keeps no copy of the old pop-up handler, so forwarding to the scripted pop-ups is
        // built anew here.
        PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) {
            return TestEnvironment::popups().show(menu, at);
        });
    }

private:
    std::unique_ptr<Dialogs::Backend> scripted_;
    QtMessageHandler previousLog_ = nullptr;
};

} // namespace

TEST_F(Unattended, EveryBoxIsLoggedAndAnsweredAsDismissed)
{
    // The expected answer follows the buttons, not the icon: Cancel where there is one, No for
    // Yes/No, and Ok when it is the only button.
    const struct {
        int style;
        int answer;
    } cases[] = {
        {Dialogs::OkOnly, Dialogs::Ok},
        {Dialogs::OkOnly | Dialogs::IconStop, Dialogs::Ok},
        {Dialogs::OkCancel, Dialogs::Cancel},
        {Dialogs::YesNoCancel | Dialogs::IconQuestion, Dialogs::Cancel},
        {Dialogs::YesNo | Dialogs::IconExclamation, Dialogs::No},
    };
    for (const auto& c : cases) {
        g_log.clear();
        const QString text = QStringLiteral("Question %1").arg(c.style);
        EXPECT_EQ(Dialogs::MsgBox(text, c.style), c.answer) << c.style;
        // Stops the test before g_log[0] is read from an empty log.
        ASSERT_EQ(g_log.size(), 1) << c.style;
        EXPECT_TRUE(g_log[0].contains(text)) << g_log[0].toStdString();
    }

    g_log.clear();
    EXPECT_TRUE(Dialogs::backend().openFile(QStringLiteral("Open Bank"), QStringLiteral("*.m_b"), {}).isEmpty());
    EXPECT_TRUE(Dialogs::backend().saveFile(QStringLiteral("Save Bank"), QStringLiteral("*.m_b"), {}).isEmpty());
    EXPECT_TRUE(Dialogs::backend().chooseFolder(QStringLiteral("Folder"), {}).isEmpty());
    QDialog window;
    EXPECT_EQ(Dialogs::backend().runModal(window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    // One line for each of the four calls since the log was cleared, the modal window included,
    // with the open-file request first.
    EXPECT_EQ(g_log.size(), 4);
    EXPECT_TRUE(g_log[0].contains(QStringLiteral("Open Bank")));
}

TEST_F(Unattended, APopUpMenuIsNotShownAndCountsAsDismissed)
{
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("One"), 1);
    menu.addSubMenu(QStringLiteral("More")).addItem(QStringLiteral("Two"), 2);
    // A null result means that no item was chosen.
    EXPECT_EQ(PopupMenus::exec(menu, {10, 10}), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
