// The sound editor window: its toolbar, status line, lamp and wood side
// panels at their places on both models, the edit-buffer request after every
// activation and the lamp that follows the answer, the zoom windows hidden
// by an activation, the panel toggle by key and button, and the window's
// colour.

#include "EditorWindowFixture.h"

#include "banks/P_BANK.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "controls/WoodClass.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/on_line_module.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"

#include <QCursor>
#include <QTimer>

namespace {

// Compared for exact equality with QImage::pixel(), which returns alpha as well, so the opaque FF
// has to be part of the constant.
constexpr QRgb kWindowColour = 0xFFD27B08;

// What one toolbar button should look like while the program panel is up. The left edge is the
// Desktop's at the designed width, and expectToolbar() adds the Keyboard's offset to it.
struct ToolbarButton {
    // A function, not a pointer to the button: the table is filled before main() runs, when no
    // QApplication exists and no editor window may be created. The lookup happens when a test
    // calls it.
    KelBut* (*button)();
    const char* caption;
    // Holds for a freshly opened editor. The sequencer button's -1 gives way to 97 or 98 once the
    // panels have been switched.
    long long command;
    int left, width;
    const char* tooltip;
    bool shown;
};

// The index is the button's slot in TBar, which is not its place from left to right: slot 6 stands
// between WRITE and slot 2. There is no range check.
KelBut* tbar(int i)
{
    return EditX::instance().TBar[size_t(i)];
}

// Rows must stay in order from left to right, since the narrow-width test compares each shown
// button with the one before it. At the designed width neighbours are 2 pixels apart: BANKS ends
// at 54 + 70 = 124 and SEQUENCER starts at 126.
const ToolbarButton kToolbar[] = {
    {[] { return EditX::instance().TBar_BANK; }, "BANKS", -1, 54, 70, "", true},
    {[] { return EditX::instance().TBar_SEQ; }, "SEQUENCER", -1, 126, 110, "Use HOME key to toggle", true},
    {[] { return tbar(0); }, "RECEIVE", 71, 238, 70, "Receive Current Program", true},
    {[] { return tbar(1); }, "SEND", 70, 310, 70, "Send Current Program", true},
    {[] { return EditX::instance().TBar_WRITE; }, "WRITE", 104, 382, 70, "Write current Program to the Zuvov", true},
    {[] { return tbar(6); }, "GLOBALS", 106, 454, 70, "Global settings", true},
    {[] { return tbar(2); }, "SNAP", 800, 526, 70, "Add current Program to Snap clipboard", true},
    {[] { return tbar(7); }, "MORPHER", 505, 598, 70, "Morph the current program to another program", true},
    {[] { return tbar(8); }, "GENETICS", 504, 670, 70, "Program generator utility", true},
    {[] { return tbar(13); }, "X-Y PAD", 741, 742, 70, "XY Mouse Pad", true},
    {[] { return tbar(9); }, "Seq Template", 700, 814, 80, "Sequencer Templates", false},
    {[] { return tbar(10); }, "Draw Mode", 74, 896, 80, "Change the mouse behaviour while adjusting seq steps", false},
};

// Checks the buttons against the table, moved right by the shift: 0 on the Desktop, 33 on the
// Keyboard for its left wood. Call it with the window shown, on the program panel and before any
// panel switch, or visibility, caption and command differ.
void expectToolbar(int shift)
{
    for (const ToolbarButton& t : kToolbar) {
        SCOPED_TRACE(t.caption);
        KelBut* b = t.button();
        // A missing button ends this helper before the pointer is used, and the rows after it go
        // unchecked.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Caption, QString::fromLatin1(t.caption));
        EXPECT_EQ(b->CommandFlag, t.command);
        EXPECT_EQ(b->geometry(), QRect(t.left + shift, 2, t.width, 16));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(t.tooltip));
        EXPECT_EQ(b->isVisible(), t.shown);
        EXPECT_EQ(b->Style, 2);
    }
}

// Whether the picture shows something other than the window's colour in the rectangle.
bool drawnIn(const QImage& shot, const QRect& r)
{
    // QRect's bottom() and right() are the last row and column inside, hence <=. The rectangle has
    // to lie within the picture, because pixel() has no defined result outside it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixel(x, y) != kWindowColour)
                return true;
    return false;
}

// Asked for more than its largest size, the window stops there, and nothing of
// the window's colour shows below the panels (from the row given down).
void expectLargestSizeFilled(EditX& w, int firstRowBelowPanels)
{
    // The menu bar sits above the content, so the window has to be taller than the content by the
    // menu's height, or by nothing when there is no menu.
    const int menu = w.menuWidget() ? w.menuWidget()->height() : 0;
    // Beyond the limit in both directions, so width and height must each be held back, to 1725 and
    // 1050.
    w.resize(2400, 1500 + menu);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Content->size(), QSize(1725, 1050));
    EXPECT_EQ(w.size(), QSize(1725, 1050 + menu));
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.size(), w.size());
    // Between the wood panels, which the Keyboard shows from the top.
    EXPECT_FALSE(drawnIn(shot, QRect(60, menu + 18, 1600, 2))) << "the toolbar strip keeps its colour";
    // The strip check above found the window's colour in this same picture, so finding none of it
    // down here means the area was really painted over.
    for (int y = menu + firstRowBelowPanels; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_NE(shot.pixel(x, y), kWindowColour) << "at " << x << ", " << y;
}

} // namespace

// The first row checked is the panel's top at 20 plus its 670 rows at factor 1.5, which is 1005.
// That leaves the last 25 of the 1050 rows.
TEST_F(OpenEditorTest, TheDesktopEditorStopsAtItsLargestSizeFilledBelowThePanel)
{
    start(ModuleNew::MODEL_DESKTOP);
    expectLargestSizeFilled(editor(), 20 + 1005);
}

// Row 974 agrees with the wood's 687 rows enlarged by 1725 / 1216, the largest width over the
// designed one, which gives about 974.6.
TEST_F(OpenEditorTest, TheKeyboardEditorStopsAtItsLargestSizeFilledBelowThePanelAndWood)
{
    start(ModuleNew::MODEL_KEYBOARD);
    expectLargestSizeFilled(editor(), 974);
}

TEST_F(OpenEditorTest, NarrowerThanTheToolbarTheButtonsShareTheWidthInTheirOrder)
{
    start(ModuleNew::MODEL_DESKTOP);
    // The shown buttons end at 742 + 70 = 812, so they fit at 1150 and have to give way at 760 and
    // at 380, the smallest width.
    for (int width : {1150, 760, 380}) {
        SCOPED_TRACE(width);
        resizeContent(width, 400);
        int right = 0;
        for (const ToolbarButton& t : kToolbar) {
            if (!t.shown)
                continue;
            const QRect r = t.button()->geometry();
            SCOPED_TRACE(t.caption);
            EXPECT_GE(r.left(), right) << "after the one before";
            EXPECT_LE(r.right(), width - 1) << "inside the window";
            EXPECT_GE(r.width(), 20);
            if (width == 1150) {
                EXPECT_EQ(r, QRect(t.left, 2, t.width, 16)) << "as designed where it fits";
            }
            // The first free column: right() is the last column inside, so a button at 54 that is
            // 70 wide has right() 123 and the next may start at 124.
            right = r.right() + 1;
        }
    }
    // Coming back from the narrowest width must restore the designed places exactly, so no
    // squeezed position may be carried over.
    resizeContent(1150, 686);
    expectToolbar(0);
}

TEST_F(OpenEditorTest, TheDesktopEditorOpensWithItsToolbarStatusLineAndLampInPlace)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zuvov Varnel"));
    EXPECT_EQ(w.Content->size(), QSize(1150, 686));
    EXPECT_EQ(w.Content->minimumSize(), QSize(380, 64));
    EXPECT_EQ(w.Content->maximumSize(), QSize(1725, 1050));
    EXPECT_EQ(w.ScaleWN, 1.0f);
    EXPECT_EQ(w.Panel_Mode, PanelMode::Program);
    expectToolbar(0);
    EXPECT_EQ(w.STAT_OnLine->geometry(), QRect(7, 0, 46, 14));
    EXPECT_EQ(w.StatLab->geometry(), QRect(997, 4, 180, 14));
    EXPECT_EQ(w.StatLab->Caption(), QStringLiteral("Trn"));
    // The panel reaches row 690 while the content is 686 high, so its last 4 rows are out of view
    // at the designed size.
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_TRUE(w.EA->isVisible());
    EXPECT_FALSE(w.SQ->isVisible());
    // The wood stays out of sight on the Desktop.
    EXPECT_LT(w.WoodL->x() + w.WoodL->width(), 0);
    EXPECT_FALSE(w.WoodR->isVisible());
    EXPECT_EQ(w.TimerED, Transmit_Support::TimerED());

    // What the musician sees: the window's colour around the lamp, the
    // buttons and the status line, the lamp's text and every button drawn.
    const QImage shot = screen();
    // The picture includes the menu bar, so content coordinates are moved down by the content's
    // own y.
    const int menu = w.Content->y();
    // This point lies left of the lamp, which starts at x 7, and below its 14 rows. The next one
    // is in the last row above the panel, which starts at 20.
    EXPECT_EQ(shot.pixel(2, menu + 16), kWindowColour);
    EXPECT_EQ(shot.pixel(1140, menu + 19), kWindowColour);
    EXPECT_TRUE(drawnIn(shot, QRect(7, menu, 46, 14))) << "the lamp";
    for (const ToolbarButton& t : kToolbar)
        if (t.shown) {
            // The area is inset by 2 columns and 4 rows on each side, so a thin outline alone does
            // not count as a drawn button.
            EXPECT_TRUE(drawnIn(shot, QRect(t.left + 2, menu + 6, t.width - 4, 8))) << t.caption;
        }
    // Columns 818 to 987 cover most of both hidden buttons and stop short of the status line at
    // 997.
    EXPECT_FALSE(drawnIn(shot, QRect(818, menu + 2, 170, 16))) << "the hidden sequencer buttons";
}

TEST_F(OpenEditorTest, TheKeyboardEditorIsFramedByItsWoodPanels)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EditX& w = editor();
    // The wood adds 33 on either side of the 1150 wide panel: 33 + 1150 + 33 = 1216, with the
    // right wood starting at 1183.
    EXPECT_EQ(w.Content->size(), QSize(1216, 686));
    EXPECT_EQ(w.WoodL->geometry(), QRect(0, 0, 33, 687));
    EXPECT_EQ(w.WoodR->geometry(), QRect(1183, 0, 33, 687));
    EXPECT_TRUE(w.WoodL->isVisible());
    EXPECT_TRUE(w.WoodR->isVisible());
    EXPECT_EQ(w.EA->geometry(), QRect(33, 20, 1150, 670));
    // The lamp does not move by the 33 that the buttons do: it goes from x 7 to x 34.
    EXPECT_EQ(w.STAT_OnLine->pos(), QPoint(34, 0));
    expectToolbar(33);
    const QImage shot = screen();
    const int menu = w.Content->y();
    EXPECT_TRUE(drawnIn(shot, QRect(5, menu + 300, 20, 100))) << "the left wood";
    EXPECT_TRUE(drawnIn(shot, QRect(1190, menu + 300, 20, 100))) << "the right wood";
}

TEST_F(OpenEditorTest, EveryActivationAsksForTheEditBufferAndTheLampFollowsTheAnswer)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    // A second window to take the activation away, since activating a window that is already
    // active would bring no new activation.
    QWidget other;
    other.show();
    const QByteArray request("\xF0\x01\x25\x06\xF7", 5);
    // The silent round between two answered ones makes the lamp change in both directions.
    for (bool answered : {true, false, true}) {
        SCOPED_TRACE(answered ? "answered" : "silent");
        synth->silent = !answered;
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // Called only to empty the record, so that what is read later was sent after this point.
        sent();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // A loaded machine may take longer than the timer to report the
        // activation; the request still waits for the timer, never less.
        EXPECT_EQ(w.Timer1->interval(), 100);
        // No events are processed between reading the timer and reading the packets, so the two
        // belong to the same moment.
        const bool waiting = w.Timer1->isActive();
        QList<QByteArray> requests = sent();
        if (waiting) {
            EXPECT_TRUE(requests.isEmpty()) << "not before 100 ms";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 1000));
        // Adds whatever came after the first reading. The total must be exactly one request,
        // whether the timer ran out early or late.
        requests += sent();
        EXPECT_EQ(requests, QList<QByteArray>{request});
        // In the round after an answered one this shows that asking again clears the flag, which
        // then stays false until an answer is delivered.
        EXPECT_FALSE(on_line_module::ON_LINE);
        EXPECT_TRUE(w.TimerONLINE->isActive());
        synth->deliver();
        EXPECT_EQ(on_line_module::ON_LINE, answered);
        // The lamp's text is read only after this second timer has stopped, as it is the timer's
        // end that settles it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.TimerONLINE->isActive(); }, 2000));
        EXPECT_EQ(OnLineClass::Text(), answered ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"));
    }
}

TEST_F(OpenEditorTest, AnActivationHidesTheZoomWindowsAndClearsTheirFlags)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.EA->FlashMe(2);
    FlashSQ::instance().ShowMe(3);
    EXPECT_TRUE(FlashEA::instance().isVisible());
    EXPECT_TRUE(FlashSQ::instance().isVisible());
    // The flags are checked as set first, so that finding them cleared below proves the activation
    // did it.
    EXPECT_TRUE(ModuleNew::Win_FlashEA);
    EXPECT_TRUE(ModuleNew::Win_FlashSQ);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_FALSE(FlashEA::instance().isVisible());
    EXPECT_FALSE(FlashSQ::instance().isVisible());
    EXPECT_FALSE(ModuleNew::Win_FlashEA);
    EXPECT_FALSE(ModuleNew::Win_FlashSQ);
}

TEST_F(OpenEditorTest, HomeAndTheSequencerButtonTogglePanelsEscapeOnlyLeavesFullScreen)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    // Checks everything a switch changes together: the mode, the sequencer panel, its two extra
    // buttons and the caption, which names the panel the next press leads to. The program panel
    // stays visible in both modes.
    auto expectSequencer = [&](bool on) {
        EXPECT_EQ(w.Panel_Mode, on ? PanelMode::Sequencer : PanelMode::Program);
        // Back on the program panel the sequencer panel waits left of the window.
        if (on)
            EXPECT_TRUE(w.SQ->isVisible());
        else
            EXPECT_LE(w.SQ->x() + w.SQ->width(), 0);
        EXPECT_EQ(tbar(9)->isVisible(), on);
        EXPECT_EQ(tbar(10)->isVisible(), on);
        EXPECT_EQ(w.TBar_SEQ->Caption, on ? QStringLiteral("VOICE") : QStringLiteral("SEQUENCER"));
        EXPECT_TRUE(w.EA->isVisible());
    };
    // The button raises its changed event before its first switch.
    EXPECT_EQ(w.TBar_SEQ->CommandFlag, -1);
    QTest::mouseClick(w.TBar_SEQ, Qt::LeftButton, {}, QPoint(20, 8));
    expectSequencer(true);
    EXPECT_EQ(w.EA->geometry(), QRect(630, 190, 442, 257)) << "the program panel as a miniature";
    EXPECT_EQ(w.TBar_SEQ->CommandFlag, 97);
    QTest::keyClick(&w, Qt::Key_Home);
    expectSequencer(false);
    EXPECT_EQ(w.EA->geometry(), QRect(0, 20, 1150, 670));
    // Back on the program panel the command is 98, not the -1 it opened with.
    EXPECT_EQ(w.TBar_SEQ->CommandFlag, 98);
    QTest::keyClick(&w, Qt::Key_Home);
    expectSequencer(true);
    QTest::keyClick(&w, Qt::Key_Home);
    expectSequencer(false);

    w.showFullScreen();
    QCoreApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isFullScreen());
}

TEST_F(OpenEditorTest, TheBanksButtonBringsUpTheBankManager)
{
    start(ModuleNew::MODEL_DESKTOP);
    QTest::mouseClick(editor().TBar_BANK, Qt::LeftButton, {}, QPoint(20, 8));
    // Checked first, so the test ends here without calling instance() if the click created no bank
    // manager.
    ASSERT_TRUE(P_BANK::exists());
    EXPECT_TRUE(P_BANK::instance().isVisible());
}

TEST_F(OpenEditorTest, TheActivationThatAZoomOpeningClickBringsLeavesTheZoomWindowShown)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditX& w = editor();
    QWidget other;
    other.setGeometry(700, 500, 40, 40); // not over the editor's filter section
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // A contextual click on the inactive editor opens the zoom window; the
    // same click then makes the editor active.
    QCursor::setPos(w.EA->mapToGlobal(QPoint(100, 200)));
    // The case depends on the pointer being over the editor, so the test stops if another window
    // covers that spot.
    ASSERT_EQ(QApplication::topLevelAt(QCursor::pos()), &w);
    // The zoom window has to open before the editor is activated, the order in which a click on an
    // inactive window brings them.
    w.EA->FlashMe(2);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(FlashEA::instance().isVisible());
    EXPECT_TRUE(ModuleNew::Win_FlashEA);
    // The user's next return to the editor hides it.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The pointer has not been moved since the opening, so its place alone does not keep the zoom
    // window up: only the first activation spares it.
    EXPECT_FALSE(FlashEA::instance().isVisible());
    EXPECT_FALSE(ModuleNew::Win_FlashEA);
}
