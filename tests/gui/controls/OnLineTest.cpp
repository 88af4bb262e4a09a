// The on-line lamp and the on-line test: the lamp's text at its place, the
// test that every edit-buffer or global request runs, the editor's timer that
// shows the outcome 500 ms after the last request, and the click that opens
// the MIDI setup window.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/DrawnText.h"
#include "controls/OnLineClass.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/on_line_module.h"
#include "editor/EditX.h"
#include "setup/MIDI_IO.h"

#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

using namespace rendered;

namespace {

class OnLineTest : public RenderedControl {
protected:
    QTimer& timer() { return *EditX::instance().TimerONLINE; }
};

constexpr QRgb TOOLBAR = 0x202228;

} // namespace

TEST_F(OnLineTest, TheLampDrawsOnlyItsCentredTextAboveTheBottomTwoRows)
{
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        on_line_module::ON_LINE = online;
        OnLineClass lamp;
        ASSERT_EQ(lamp.size(), QSize(46, 14));
        const QImage image = render(lamp, TOOLBAR);
        const QString text = online ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
        EXPECT_EQ(OnLineClass::Text(), text);
        const QRect box = ink(image, image.rect(), TOOLBAR);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_LE(box.bottom(), 12) << "baseline at height - 2";
        EXPECT_EQ(strongest(image, box, TOOLBAR), 0xF0F0F0u);
        // Centred by the bold text's measured width, truncated.
        const QFont font = DrawnText::System(8, true, lamp);
        const int x = int(std::trunc((46.0 - DrawnText::Width(text, font, lamp)) / 2.0));
        EXPECT_GE(box.left(), x);
        EXPECT_LE(box.left(), x + 1);
        EXPECT_EQ(count(image, QRect(0, 13, 46, 1), TOOLBAR), 46) << "no background, no frame";
    }
    // The two texts draw differently.
    OnLineClass lamp;
    on_line_module::ON_LINE = true;
    const QImage on = render(lamp, TOOLBAR);
    on_line_module::ON_LINE = false;
    EXPECT_NE(render(lamp, TOOLBAR), on);
}

TEST_F(OnLineTest, EditBufferAndGlobalRequestsClearTheStateAndArmTheEditorsTimer)
{
    struct Case {
        long long type;
        bool armed;
    };
    for (const Case c : {Case{ZOR_MIDI_Module::REQ_EDIT_BUFFER, true}, Case{ZOR_MIDI_Module::REQ_GLOBALS, true},
                         Case{ZOR_MIDI_Module::REQ_PROGRAM, false}}) {
        SCOPED_TRACE(c.type);
        timer().stop();
        on_line_module::ON_LINE = true;
        ZOR_MIDI_Module::Dump_Request(c.type, 0, 0);
        EXPECT_EQ(on_line_module::ON_LINE, !c.armed);
        EXPECT_EQ(timer().isActive(), c.armed);
    }
    EXPECT_EQ(timer().interval(), 500);
    EXPECT_TRUE(timer().isSingleShot());
}

TEST_F(OnLineTest, ArmingAgainWhileItRunsRestartsTheWait)
{
    on_line_module::OnLine_test();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(timer().isActive());
    // A coarse timer may fire up to 5 % late.
    EXPECT_LE(timer().remainingTime(), 230);
    on_line_module::OnLine_test();
    EXPECT_GT(timer().remainingTime(), 400) << "the lamps show the state 500 ms after the last request";
    // When it fires, the lamps show what arrived meanwhile.
    on_line_module::ON_LINE = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return !timer().isActive(); }, 2000));
    EXPECT_EQ(OnLineClass::Text(), QStringLiteral("ON-LINE"));
}

TEST_F(OnLineTest, APressOpensTheMidiSetupWindowAndLeavesTheLampAsItWas)
{
    OnLineClass lamp;
    const QImage before = render(lamp, TOOLBAR);
    MIDI_IO::instance().hide();
    pointer::click(lamp, QPoint(20, 7));
    EXPECT_TRUE(MIDI_IO::instance().isVisible());
    EXPECT_EQ(render(lamp, TOOLBAR), before);
    MIDI_IO::instance().hide();
}
