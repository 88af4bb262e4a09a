/*
 * Checks the model choice, the splash and the about window by driving them with keys, clicks and
 * timer ticks and comparing texts, geometry and pixels. ModuleNew::ZUVOV_MODEL links them: the
 * model choice writes it, and the splash and about tests set it before they ask for the window,
 * whose picture and words depend on it. The windows are shared instances fetched through
 * instance(). The splash and the about window are destroyed on closing through a deferred delete,
 * which the tests carry out themselves where no event loop does.
 */
#include "app/About.h"
#include "app/Intr.h"
#include "app/SelectMO.h"
#include "controls/ButtonClass.h"
#include "core/app/App.h"
#include "core/app/NewRejModule.h"
#include "core/app/appMode_Module.h"
#include "core/params/ModuleNew.h"
#include "dialogs/Menus.h"
#include "editor/EditX.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Lines count from 0, so iniLine(49) is the fiftieth. QList::value gives an empty array past the
// last line, and a file that can't be opened gives a readable text, so both show up as a failed
// comparison.
QByteArray iniLine(int n)
{
    QFile f(NewRejModule::app_App_Path() + QStringLiteral("zizadeze.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return "<no file>";
    return f.readAll().split('\n').value(n);
}

void processDeletes()
{
    // deleteLater() just posts an event, which stays queued until an event loop takes it; sending
    // it here lets exists() and a QPointer be checked straight after the call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// True when the window shows something over its background in the area: the
// splash picture where it reaches, the given ground elsewhere.
bool drawnOver(const QImage& shot, const QImage& picture, const QColor& ground, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Both images have to be Format_RGB32, where alpha reads as 0xff, as it does in
            // QColor::rgb(); otherwise equal colours could differ as whole QRgb values.
            const QRgb under = picture.rect().contains(x, y) ? picture.pixel(x, y) : ground.rgb();
            if (shot.pixel(x, y) != under)
                return true;
        }
    return false;
}

QImage splashOf(long long model)
{
    // A value other than 37 takes the second picture; the conversion gives the pixel format
    // drawnOver() compares in.
    return (model == 37 ? appMode_Module::get_m_dsk_spl() : appMode_Module::get_m_kbd_spl())
        .convertToFormat(QImage::Format_RGB32);
}

QPoint screenCentredTopLeft(const QSize& size)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred in the area that task bars leave free: a window 550 pixels wide on 1920 free pixels
    // starts 685 from its left edge.
    return {avail.left() + (avail.width() - size.width()) / 2, avail.top() + (avail.height() - size.height()) / 2};
}

} // namespace

TEST(ModelSelection, ShowsTwoChoicesAndNoWayOutWithoutOne)
{
    SelectMO* d = SelectMO::instance();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Zuvov Model"));
    EXPECT_EQ(d->size(), QSize(232, 131));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d->Command1(39)->text(), QStringLiteral("Viviz Izirodir"));
    EXPECT_EQ(d->Command1(39)->geometry(), QRect(26, 89, 180, 30));
    EXPECT_EQ(d->Command1(37)->text(), QStringLiteral("Vazur Avizoru"));
    EXPECT_EQ(d->Command1(37)->geometry(), QRect(26, 48, 180, 30));
    EXPECT_TRUE(d->Command1(37)->isDefault());
    EXPECT_EQ(d->Command1(41), nullptr);
    EXPECT_EQ(d->StaticText1()->text(), QStringLiteral("Select Zuvov Model:"));
    EXPECT_EQ(d->StaticText1()->geometry(), QRect(20, 16, 192, 20));

    d->show();
    // Escape and close() are both tried, since a window can refuse one and still give way to the
    // other. The model must stay 0, which this test expects to find rather than sets.
    QTest::keyClick(d, Qt::Key_Escape);
    d->close();
    EXPECT_TRUE(d->isVisible()) << "neither Escape nor the frame closes it";
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0);
}

TEST(ModelSelection, AChoiceStoresTheModelAndWritesTheSettings)
{
    // 41 has no button in the window, so a 39 afterwards can come only from the click.
    ModuleNew::ZUVOV_MODEL = 41;
    SelectMO* d = SelectMO::instance();
    d->show();
    QTest::mouseClick(d->Command1(39), Qt::LeftButton);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    EXPECT_EQ(iniLine(49), QByteArray("39"));
    EXPECT_FALSE(d->isVisible());
}

TEST(ModelSelection, ReturnChoosesTheDesktop)
{
    SelectMO* d = SelectMO::instance();
    d->show();
    d->activateWindow();
    // No button is clicked here: Return presses the default one, which is 37.
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 37);
    EXPECT_EQ(iniLine(49), QByteArray("37"));
}

TEST(Splash, IsABorderlessCentredWindowWithA400msTimer)
{
    ModuleNew::ZUVOV_MODEL = 37;
    Intr* s = Intr::instance();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->size(), QSize(550, 260));
    EXPECT_EQ(s->minimumSize(), s->maximumSize());
    EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s->windowTitle().isEmpty());
    EXPECT_EQ(s->pos(), screenCentredTopLeft(s->size()));
    EXPECT_TRUE(s->Timer3()->isActive());
    EXPECT_FALSE(s->Timer3()->isSingleShot());
    EXPECT_EQ(s->Timer3()->interval(), 400);
}

TEST(Splash, TicksCreateTheHiddenMenusWindowAndEndTheSplashAtTheSixth)
{
    ModuleNew::ZUVOV_MODEL = 39;
    Intr* s = Intr::instance();
    s->Timer3()->stop(); // the ticks are driven by hand
    // The counter isn't the number of ticks: after 3 it goes on at 7, so the fifth tick reads 8
    // and the next one ends the splash.
    const long long counts[] = {1, 2, 3, 7, 8};
    for (int tick = 1; tick <= 5; ++tick) {
        s->Timer3_Action();
        EXPECT_EQ(s->tickCount(), counts[tick - 1]) << "tick " << tick;
        EXPECT_EQ(Menus::exists(), tick >= 2) << "tick " << tick;
        EXPECT_TRUE(s->isVisible());
    }
    EXPECT_TRUE(Menus::instance()->windowTitle().isEmpty());
    EXPECT_FALSE(Menus::instance()->isVisible());
    EXPECT_FALSE(EditX::instance().isVisible());
    // Started again so that the check below proves the sixth tick stops the timer; it was stopped
    // by hand above.
    s->Timer3()->start();
    s->Timer3_Action();
    EXPECT_TRUE(EditX::instance().isVisible()) << "the sixth tick opens the editor";
    EXPECT_FALSE(s->Timer3()->isActive());
    processDeletes();
    EXPECT_FALSE(Intr::exists());
    EXPECT_FALSE(Menus::instance()->isVisible());
}

TEST(Splash, RunsOnTheRealTimerAndClosesAfterAbout2400ms)
{
    ModuleNew::ZUVOV_MODEL = 37;
    // A QPointer turns null when the splash is deleted, so the wait can ask for that before
    // touching the window.
    QPointer<Intr> s = Intr::instance();
    // The time is the timer's: six ticks of 400 ms, however late a busy
    // machine delivers them.
    ASSERT_EQ(s->Timer3()->interval(), 400);
    int ticks = 0;
    QObject::connect(s->Timer3(), &QTimer::timeout, [&ticks] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.isNull() || !s->isVisible(); }, 60000)) << "never closed";
    EXPECT_EQ(ticks, 6);
    // Six intervals make 2400 ms; the bound is 100 ms lower because a coarse QTimer may fire
    // slightly early.
    EXPECT_GE(clock.elapsed(), 2300) << "closed before its ticks could have passed";
}

TEST(Splash, KeyboardShowsEditorWordDesktopDoesNot)
{
    const QRect editorWord(218, 96, 50, 16); // around "EDITOR" drawn at (220, 110)
    const QRect versionText(358, 124, 60, 16);
    for (long long model : {37LL, 39LL}) {
        ModuleNew::ZUVOV_MODEL = model;
        Intr* s = Intr::instance();
        const QImage shot = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ground = s->palette().color(QPalette::Window);
        EXPECT_EQ(drawnOver(shot, splashOf(model), ground, editorWord), model == 39) << model;
        EXPECT_TRUE(drawnOver(shot, splashOf(model), ground, versionText)) << model;
        // Without this the second round could get the first model's window back from instance().
        delete s;
    }
}

TEST(About, ShowsItsTextsAndControlsWhereTheyBelong)
{
    ModuleNew::ZUVOV_MODEL = 39;
    About* a = About::instance();
    a->show();
    EXPECT_EQ(a->size(), QSize(550, 356));
    EXPECT_EQ(a->minimumSize(), a->maximumSize());
    EXPECT_FALSE(a->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(a->windowTitle().isEmpty());
    EXPECT_EQ(a->pos(), screenCentredTopLeft(a->size()));
    EXPECT_EQ(a->StaticText1()->geometry(), QRect(147, 277, 257, 21));
    EXPECT_EQ(a->StaticText1()->text(), QStringLiteral("For software support and updates visit:"));
    EXPECT_EQ(a->URLCAP()->geometry(), QRect(126, 291, 299, 21));
    EXPECT_EQ(a->URLCAP()->text(), About::SupportAddress());
    EXPECT_TRUE(a->URLCAP()->font().bold());
    EXPECT_TRUE(a->URLCAP()->font().underline());
    EXPECT_EQ(a->ButtonClass1()->geometry(), QRect(239, 324, 60, 18));
    EXPECT_EQ(a->ButtonClass1()->Caption(), QStringLiteral("OK"));

    const QImage shot = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor blue(0x07, 0x11, 0x34);
    const QImage picture = splashOf(39);
    EXPECT_EQ(shot.pixelColor(5, 350), blue) << "dark blue ground below the picture";
    EXPECT_EQ(shot.pixelColor(545, 350), blue);
    EXPECT_EQ(shot.pixelColor(5, 5), picture.pixelColor(5, 5)) << "the splash picture at the top left";
    EXPECT_TRUE(drawnOver(shot, picture, blue, QRect(218, 96, 50, 16))) << "EDITOR";
}

TEST(About, LinkOpensTheSupportPageAndOnlyOkCloses)
{
    ModuleNew::ZUVOV_MODEL = 37;
    QPointer<About> a = About::instance();
    a->show();
    QTest::mouseClick(a->URLCAP(), Qt::LeftButton);
    QTest::mouseClick(a->URLCAP(), Qt::LeftButton);
    EXPECT_EQ(TestEnvironment::webPages(), QStringList({About::SupportAddress(), About::SupportAddress()}));
    EXPECT_TRUE(a->isVisible());

    QTest::keyClick(a, Qt::Key_Escape);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(a->isVisible()) << "no key closes it";

    QTest::mouseClick(a->ButtonClass1(), Qt::LeftButton);
    processDeletes();
    EXPECT_TRUE(a.isNull());
    EXPECT_FALSE(About::exists());
    EXPECT_NE(About::instance(), nullptr) << "the next reference creates a fresh window";
}

TEST(About, ShownModallyItKeepsTheCallerWaitingUntilOk)
{
    ModuleNew::ZUVOV_MODEL = 37;
    // The handler plays the user's part while runModal() waits: it shows the window, clicks OK and
    // hands back the result the click set, which runModal() returns to the caller.
    TestEnvironment::dialogs().onModal([](QDialog& d) {
        auto& about = static_cast<About&>(d);
        about.show();
        QTest::mouseClick(about.ButtonClass1(), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(Dialogs::backend().runModal(*About::instance()), QDialog::Accepted);
    EXPECT_EQ(TestEnvironment::dialogs().asked().size(), 1);
}
