// The desktop's modal boxes: none is owned by a window that may close under
// it, and each stays above the windows it blocks, the highest one active, so
// the window behind never takes input meant for the box.

#include "dialogs/QtDialogs.h"
#include "platform/Dialogs.h"
#include "support/gui/WhileModal.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Runs the real Qt dialog backend in place of the scripted one and checks how its modal boxes are
// stacked. A box blocks the test inside its own event loop, so each test first queues steps on
// WhileModal, starts them, and only then opens the box. Each step waits for its condition and then
// acts, and the last one answers the box so that the blocking call returns. The stacking is read
// from the transient parent of the native windows, which has to move to another window when the
// first one is deleted.
class DesktopDialogs : public ::testing::Test {
protected:
    // setBackend hands back the backend it replaces. It is held for the length of the test and put
    // back in TearDown, so later tests find the scripted dialogs again.
    void SetUp() override { scripted_ = Dialogs::setBackend(std::make_unique<QtDialogs>()); }
    void TearDown() override { Dialogs::setBackend(std::move(scripted_)); }

    // A window that deletes itself when it closes, active, as the splash is.
    static QPointer<QWidget> closingWindow()
    {
        auto* window = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        // close() therefore ends in deletion, and the QPointer returned below turns null by
        // itself. The caller must not delete the window.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(300, 200);
        window->show();
        window->activateWindow();
        return window;
    }

    static bool tiedTo(QWidget* box, QWidget* window)
    {
        // A widget has no window handle until its native window exists, so a box that is not yet
        // shown counts as not tied. A window already deleted arrives as null and gives false as
        // well.
        return box && box->windowHandle() && window
               && box->windowHandle()->transientParent() == window->windowHandle();
    }

private:
    std::unique_ptr<Dialogs::Backend> scripted_;
};

// A window the program shows while the box waits, as the editor after the splash.
struct Editor {
    QWidget window;
    Editor() { window.resize(600, 400); }
};

} // namespace

TEST_F(DesktopDialogs, EveryBoxOutlivesTheWindowItOpenedOverAndStaysAboveTheNextWindowShown)
{
    QDialog ownWindow; // one of the program's own modal windows, as the model selection
    ownWindow.setWindowTitle(QStringLiteral("Select Zuvov Model"));
    // Each row opens one kind of box, says how to answer it and gives the expected result as text,
    // so that numbers, paths and dialog codes compare alike. A rejected file or folder dialog
    // answers an empty string.
    const struct {
        const char* kind;
        std::function<QString()> open;
        std::function<void(QDialog&)> answer;
        QString expected;
    } cases[] = {
        {"message box",
         [] { return QString::number(Dialogs::MsgBox(QStringLiteral("Couldn't create a MIDI Client..."), Dialogs::YesNo)); },
         [](QDialog& box) { static_cast<QMessageBox&>(box).button(QMessageBox::No)->click(); },
         QString::number(Dialogs::No)},
        {"file dialog", [] { return Dialogs::backend().openFile(QStringLiteral("Open"), QString(), QString()); },
         [](QDialog& box) { box.reject(); }, QString()},
        {"folder dialog", [] { return Dialogs::backend().chooseFolder(QStringLiteral("Folder"), QString()); },
         [](QDialog& box) { box.reject(); }, QString()},
        {"modal window", [&] { return QString::number(Dialogs::backend().runModal(ownWindow)); },
         [](QDialog& box) { box.accept(); }, QString::number(QDialog::Accepted)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QPointer<QWidget> splash = closingWindow();
        Editor editor;
        // Guarded, because the steps look at the box again after its owner has been deleted. Had
        // the box gone with it, the conditions would read false instead of touching freed memory.
        QPointer<QDialog> box;
        // Set only inside a step. If the box never gets above the editor, this stays false and the
        // check after the call reports it.
        bool stayedAbove = false;
        WhileModal steps;
        // The assignment within the condition keeps the box that was found, so the following steps
        // work on that same one.
        steps.then("the box", [&] { return (box = WhileModal::openBox()) != nullptr; },
                   [&] {
                       EXPECT_TRUE(tiedTo(box, splash)) << "above the window it blocks";
                       // The window goes while its box is still waiting, which would take a box
                       // owned by it along.
                       splash->close();
                   })
            .then("the window it opened over deleted", [&] { return splash.isNull(); },
                  [&] { editor.window.show(); })
            .then("the box above the window shown", [&] {
                return box && box->isVisible() && tiedTo(box, &editor.window)
                       && QApplication::activeWindow() == box;
            }, [&] { stayedAbove = true; })
            .then("the box still open", [&] { return box && box->isVisible(); }, [&] { c.answer(*box); });
        // Has to come before the box is opened, since open() does not return until the last step
        // has answered.
        steps.start();

        EXPECT_EQ(c.open(), c.expected);
        EXPECT_TRUE(stayedAbove);
        EXPECT_TRUE(steps.done());
        // No modal window may be left over, or the next row would find the wrong box.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(DesktopDialogs, ABoxOpenedOverAnotherStaysOnTopOfItAndOfTheWindowsShownMeanwhile)
{
    Editor editor;
    editor.window.show();
    editor.window.activateWindow();
    // The first box is expected over the active window, so activation, which the window system may
    // deliver late, is waited for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor.window));
    QPointer<QDialog> first, second;
    int secondAnswer = 0;
    WhileModal steps;
    steps.then("the first box", [&] { return (first = WhileModal::openBox()) != nullptr; },
               [&] {
                   EXPECT_TRUE(tiedTo(first, &editor.window));
                   // MsgBox blocks until it is answered. Called directly, it would hold up this
                   // step and with it the steps that answer it, so a zero timer opens it once the
                   // step has returned.
                   QTimer::singleShot(0, [&] { secondAnswer = Dialogs::MsgBox(QStringLiteral("Second"), Dialogs::OkCancel); });
               })
        .then("the second box", [&] { return (second = WhileModal::openBox()) != first && second; },
              [&] {
                  EXPECT_TRUE(tiedTo(second, first)) << "the second blocks the first";
                  // Hiding and showing brings the editor up anew, which could put it in front of
                  // both boxes or break the chain from editor to first to second.
                  editor.window.hide();
                  editor.window.show();
              })
        .then("both above the window shown again", [&] {
            return tiedTo(first, &editor.window) && tiedTo(second, first) && QApplication::activeWindow() == second;
        }, [&] { static_cast<QMessageBox&>(*second).button(QMessageBox::Ok)->click(); })
        .then("the first box again", [&] { return WhileModal::openBox() == first; },
              [&] { static_cast<QMessageBox&>(*first).button(QMessageBox::Yes)->click(); });
    steps.start();

    // The boxes are nested: the second is answered with OK first, then the first with Yes, and
    // only then does this call return.
    EXPECT_EQ(Dialogs::MsgBox(QStringLiteral("First"), Dialogs::YesNo), Dialogs::Yes);
    EXPECT_EQ(secondAnswer, Dialogs::Ok);
    EXPECT_TRUE(steps.done());
}
