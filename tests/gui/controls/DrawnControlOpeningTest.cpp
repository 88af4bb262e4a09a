// When the drawn controls' open event runs: at the first polish, or for the
// buttons that open at their first show, right after it and never while they
// stay hidden; a host that runs it itself, even from inside it, runs it once.

#include "controls/KelBut.h"
#include "controls/Kel_But.h"
#include "controls/LedCheckClassLb.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Counts the OpenMe signal while the tests polish, show, hide and open the controls by hand, so a
// count of one means the open event ran and did not run again. For KelBut, Value is a second
// witness: opening clears it, so a test that sets it true can tell whether an open came
// afterwards. The last test sends a right press and checks that neither button reacts to it.
TEST(DrawnControlOpening, APolishControlOpensAtItsFirstPolishOnce)
{
    LedCheckClassLb led;
    QSignalSpy opened(&led, &LedCheckClassLb::OpenMe);
    led.ensurePolished();
    EXPECT_EQ(opened.count(), 1);
    led.show();
    EXPECT_EQ(opened.count(), 1);
}

TEST(DrawnControlOpening, AButtonOpensAtItsFirstShowNotAtPolish)
{
    QWidget host;
    auto* b = new KelBut(&host);
    QSignalSpy opened(b, &KelBut::OpenMe);
    b->Value = true;
    b->ensurePolished();
    QCoreApplication::processEvents();
    // Showing a parent also shows its children unless they were hidden explicitly, so without this
    // call host.show() would open the button.
    b->hide();
    host.show();
    EXPECT_EQ(opened.count(), 0) << "polished and its host shown, the button hidden";
    EXPECT_TRUE(b->Value);
    b->show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(b->Value);
    b->hide();
    b->show();
    b->Event_Open();
    EXPECT_EQ(opened.count(), 1);
}

TEST(DrawnControlOpening, AHostThatOpensTheButtonFirstOpensItOnce)
{
    QWidget host;
    auto* b = new KelBut(&host);
    QSignalSpy opened(b, &KelBut::OpenMe);
    b->Event_Open();
    b->Value = true;
    host.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(b->Value) << "the first show does not open it again";
}

TEST(DrawnControlOpening, AnOpenEventThatOpensTheButtonAgainRunsOnce)
{
    QWidget host;
    auto* b = new Kel_But(&host);
    b->resize(50, 17);
    int runs = 0;
    QObject::connect(b, &Kel_But::OpenMe, [&] {
        ++runs;
        // The button has to mark itself opened before it emits OpenMe, or this call would recurse
        // without end.
        b->Event_Open();
    });
    host.show();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(b->BUFF.size(), QSize(50, 17));
}

TEST(DrawnControlOpening, ALeftButtonPushControlLeavesAContextualPressToItsHost)
{
    for (bool menuButton : {false, true}) {
        KelBut kel;
        Kel_But menu;
        QWidget& b = menuButton ? static_cast<QWidget&>(menu) : kel;
        b.resize(80, 20);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &press);
        // A mouse event starts out accepted, so the button has to ignore it for Qt to offer it to
        // a parent.
        EXPECT_FALSE(press.isAccepted());
        EXPECT_FALSE(kel.Down);
        EXPECT_FALSE(menu.Down);
    }
}
