// The global settings windows against the simulated instrument: what each
// window shows, what each of its controls sends, and what it takes from the
// instrument while it is open.

#include "GlobalsFixture.h"

#include "core/base/GlobalsView.h"
#include "core/midi/Declarations.h"
#include "core/setup/ParameterDispatch.h"
#include "globals/GlbDK.h"
#include "globals/GlbKB.h"
#include "globals/GlbX4.h"
#include "globals/GlobalsWindows.h"
#include "support/gui/Shots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

using PGlobals_Module::GlobalControl;

// Gives each model number the name used in the test suffixes and the picture file. Only 37 and 39
// are tested for, so 41 and anything else come out as "x4".
QString modelName(long long model)
{
    return model == 37 ? QStringLiteral("Desktop") : model == 39 ? QStringLiteral("Keyboard") : QStringLiteral("x4");
}

// The instrument's NRPN of each control the user can reach, by global index.
std::map<int, int> instrumentNrpns(long long model)
{
    // The Desktop needs a map of its own because the same index can mean another NRPN: index 8 is
    // 405 here but 406 on the other two, and index 9 is 406 here but 387 there. Index 2 is listed
    // only here, as an ordinary global.
    if (model == 37)
        return {{0, 384}, {1, 385}, {2, 386}, {3, 388}, {4, 390}, {5, 391}, {6, 394}, {7, 395}, {8, 405}, {9, 406}};
    // Index 2 is left out on purpose: a channel change on these models sends more than one NRPN,
    // so it cannot be checked as a single index and number pair.
    std::map<int, int> n{{0, 384},  {1, 385},  {3, 388},  {4, 390},  {5, 391},  {6, 394},
                         {7, 395},  {8, 406},  {9, 387},  {10, 389}, {11, 400}, {12, 404},
                         {13, 397}, {14, 396}, {15, 393}, {16, 399}, {17, 398}};
    // The two models share the rows above and differ in one control each: index 20 with 403 on the
    // Keyboard, index 18 with 414 on the x4.
    if (model == 39)
        n[20] = 403;
    else
        n[18] = 414;
    return n;
}

const PGlobals_Module::GlobalTable& tableOf(long long model)
{
    return *PGlobals_Module::TableOf(model);
}

// Received values reach the window through a timer, so a test must wait for that timer to stop
// before it reads a control. The wait gives up after 1000 ms. A failed ASSERT leaves only this
// helper, and the calling test goes on with its failure recorded.
void waitForDispatch()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !ParameterDispatch::instance().PArMIDITimer->isActive(); }, 1000));
}

} // namespace

// The windows connected to the core as at start-up, one model per run.
class GlobalsWindowOf : public GlobalsFixture, public ::testing::WithParamInterface<long long> {
protected:
    GlobalsWindowOf() : GlobalsFixture(GetParam()) {}

    void SetUp() override
    {
        GlobalsFixture::SetUp();
        GlobalsView::Install(&GlobalsWindows::View());
    }

    // Closes a window the test left open, then destroys whatever was released with deleteLater.
    // Such objects are not freed by ordinary nested event processing, so the event type is named
    // explicitly. Both steps come before the base class takes its own part down.
    void TearDown() override
    {
        if (GlobalsWindow* w = GlobalsWindow::Current())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobalsFixture::TearDown();
    }

    // Opens the model's window as its commands do and waits until it is the
    // active window, which has asked for the dump; the reply is not delivered.
    GlobalsWindow& open()
    {
        GlobalsWindows::Open();
        GlobalsWindow* w = GlobalsWindow::Current();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return *w;
    }

    long long model() const { return GetParam(); }
    const PGlobals_Module::GlobalTable& table() const { return tableOf(model()); }

    // What a control shows, as "qSc 3 = 2 (External)", "VS 0 = 24 (12)", "qSk 6 = 1".
    static QString shown(const GlobalsWindow& w, int i)
    {
        // The three lookups return null when the index has no control of that kind, so the first
        // hit decides the form of the text. A slider is reported with its number label as well,
        // since the two can differ when a value is out of range.
        if (QSlider* s = w.VS(i))
            return QStringLiteral("VS %1 = %2 (%3)").arg(i).arg(s->value()).arg(w.Qsp(i)->text());
        if (QComboBox* c = w.qSc(i))
            return QStringLiteral("qSc %1 = %2 (%3)").arg(i).arg(c->currentIndex()).arg(c->currentText());
        if (QCheckBox* b = w.qSk(i))
            return QStringLiteral("qSk %1 = %2").arg(i).arg(b->isChecked() ? 1 : 0);
        return QStringLiteral("none %1").arg(i);
    }

    // What the control of a value v should show.
    QString expected(int i, long long v) const
    {
        // Builds the same text as shown(), but from the model's table, so that a plain string
        // comparison covers the kind of control, its value and its caption. For a slider the label
        // is the value less the offset: 20 with offset 12 gives "VS 0 = 20 (8)".
        const auto& p = table()[i];
        switch (p.control) {
        case GlobalControl::Slider:
            return QStringLiteral("VS %1 = %2 (%3)").arg(i).arg(v).arg(v - p.offset);
        case GlobalControl::PopUp:
        case GlobalControl::Channel:
            return QStringLiteral("qSc %1 = %2 (%3)").arg(i).arg(v).arg(p.rows.value(int(v)));
        case GlobalControl::CheckBox:
            return QStringLiteral("qSk %1 = %2").arg(i).arg(v);
        case GlobalControl::None:
            break;
        }
        // An index without a control gives an empty text, which can never equal the "none" text of
        // shown(), so a table row wrongly marked as filled makes the comparison fail.
        return {};
    }

    // The indices that the display routine fills.
    std::vector<int> filled() const
    {
        // The indices come out in ascending order, which the lists of expected first rows depend
        // on.
        std::vector<int> out;
        for (int i = 0; i < PGlobals_Module::GLOBAL_COUNT; ++i)
            if (table()[i].filled)
                out.push_back(i);
        return out;
    }

    // Keeps the values in the order they arrived and drops the NRPN numbers.
    static std::vector<int> values(const QList<QPair<long long, long long>>& nrpns)
    {
        std::vector<int> out;
        for (const auto& n : nrpns)
            out.push_back(int(n.second));
        return out;
    }
};

// Runs every TEST_P once for each model. The names become test suffixes, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Models, GlobalsWindowOf, ::testing::Values(37LL, 39LL, 41LL),
                         [](const auto& info) { return modelName(info.param).toStdString(); });

TEST_P(GlobalsWindowOf, OpeningRequestsTheDumpAndShowsEveryValueTheInstrumentHolds)
{
    for (int i = 0; i < 21; ++i) {
        const auto& p = table()[i];
        // Spreads different values over the controls, so that two swapped indices would be
        // noticed, and the remainder keeps each one in range. Index 0 with maximum 24 gets 3 % 25
        // = 3, and index 1 with maximum 100 gets 10 % 101 = 10. Entries without a control get 40
        // and up.
        synth.globals[i] = p.control == GlobalControl::None ? 40 + i : int((i * 7 + 3) % (p.maximum + 1));
    }
    // A fixed channel replaces the computed one, and the program starts on a different one, so
    // that the move to 10 checked below can only come from the dump.
    synth.globals[2] = 11;
    Key_Piano_Module::MIDI_CH = 3;

    GlobalsWindow& w = open();
    // The model number is itself the third byte of the request: for 37 the message is F0 01 25 0E
    // F7.
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 01") + QByteArray(1, char(model())) + hex("0E F7")});
    synth.deliver();

    // The simulated instrument is given only indices 0 to 20. A filled control beyond them has no
    // value in the dump and must show 0.
    for (int i : filled())
        EXPECT_EQ(shown(w, i), expected(i, i < 21 ? synth.globals[i] : 0));
    // The controls that nothing shows keep what they were made with.
    if (model() == 37) {
        EXPECT_EQ(shown(w, 20), QStringLiteral("VS 20 = 15 (0)"));
        EXPECT_EQ(shown(w, 21), QStringLiteral("qSk 21 = 0"));
    } else if (model() == 41) {
        EXPECT_EQ(shown(w, 20), QStringLiteral("VS 20 = 15 (0)"));
    }
    // The instrument counts channels from 1 and keeps 0 for all channels, while MIDI_CH counts
    // from 0, so 11 becomes 10.
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 10) << "the program follows the instrument's channel";
    EXPECT_EQ(sent().size(), 1) << "nothing is sent back";
    EXPECT_TRUE(synth.nrpns.isEmpty());
}

TEST_P(GlobalsWindowOf, BeforeAnyDumpEveryControlShowsZero)
{
    // A silent instrument does not answer the request but still records what it is sent. The
    // window therefore shows the stored block as it stands, here all zeros.
    synth.silent = true;
    Key_Piano_Module::MIDI_CH = 6;
    GlobalsWindow& w = open();

    // A raw 0 is the lowest position, so each label shows the negated offset: 0 - 12, 0 - 50 and,
    // on the Keyboard, 0 - 14.
    EXPECT_EQ(w.Qsp(0)->text(), QStringLiteral("-12"));
    EXPECT_EQ(w.Qsp(1)->text(), QStringLiteral("-50"));
    EXPECT_EQ(w.VS(0)->value(), 0);
    EXPECT_EQ(w.VS(1)->value(), 0);
    if (model() == 39) {
        EXPECT_EQ(w.Qsp(20)->text(), QStringLiteral("-14"));
    }
    QStringList firstRows, boxes;
    for (int i : filled()) {
        // Index 18 is skipped because it is a pop-up of the x4. Without it the Keyboard's list can
        // serve both models with a single text exchanged.
        if (QComboBox* c = w.qSc(i); c && i != 18)
            firstRows << c->currentText();
        if (QCheckBox* b = w.qSk(i))
            boxes << QString::number(b->isChecked());
    }
    const QStringList desktop{"All Channels", "Internal", "NRPN", "All", "Stereo", "MIDI Out"};
    const QStringList keyboard{"All Channels", "Internal", "NRPN", "All", "MIDI Out",     "Off",
                               "Stereo",       "Relative", "-",    "Foot Control", "1", "1"};
    QStringList x4 = keyboard;
    x4[8] = QStringLiteral("Sustain Normally Open");
    EXPECT_EQ(firstRows, model() == 37 ? desktop : model() == 39 ? keyboard : x4);
    EXPECT_EQ(boxes, QStringList(model() == 37 ? 2 : 4, QStringLiteral("0")));
    // The channel entry 0, all channels, moves the program from 6 to channel 0 and not to -1.
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
    EXPECT_EQ(sent().size(), 1) << "only the request";
}

TEST_P(GlobalsWindowOf, EachControlSendsExactlyTheInstrumentsNrpn)
{
    synth.silent = true;
    GlobalsWindow& w = open();
    for (const auto& [index, nrpn] : instrumentNrpns(model())) {
        if (model() != 37 && index == 2)
            continue; // the channel change of its own, below
        SCOPED_TRACE(QStringLiteral("index %1").arg(index).toStdString());
        TestEnvironment::midi().clearSent();
        synth.nrpns.clear();
        // The channel is read before the control is touched, because the Desktop's index 2 changes
        // MIDI_CH, and its own message must still go out on the old one.
        const long long channel = Key_Piano_Module::MIDI_CH;
        long long value = -1;
        if (QSlider* s = w.VS(index)) {
            QTest::keyClick(s, Qt::Key_End); // to the right end
            value = s->maximum();
            EXPECT_EQ(w.Qsp(index)->text(), QString::number(value - table()[index].offset));
        } else if (QComboBox* c = w.qSc(index)) {
            QTest::keyClick(c, Qt::Key_End); // the last row
            value = c->count() - 1;
        } else if (QCheckBox* b = w.qSk(index)) {
            // The click goes near the left edge, onto the box itself. The middle of a wide check
            // box can lie past its caption, where a click does nothing.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            value = 1;
        }
        // Stops if no control was found, which leaves -1, or if a pop-up has just one row. In both
        // cases nothing would have changed and nothing could be sent.
        ASSERT_GE(value, 1);
        // Checked twice: first the raw MIDI messages and their channel, then the number and value
        // the instrument decodes from them.
        EXPECT_EQ(sentMessages(), nrpnMessages(nrpn, value, channel));
        synth.deliver();
        EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{nrpn, value}}));
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[index], value);
    }
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty()) << "ticking never asks";
}

TEST_P(GlobalsWindowOf, PopupRowsSendTheirPositionNotTheirText)
{
    struct Pick {
        long long model;
        int index;
        const char* row;
        int nrpn, value;
    };
    // Rows whose text could be mistaken for the value: "Out 16" sends 6 and "4" sends 3. The order
    // matters for index 18. Row 0 is already selected at the start, and choosing the current row
    // changes nothing, so "ReLatch" has to come before "Normal".
    const Pick picks[] = {
        {37, 3, "External with send", 388, 3},  {37, 5, "CC only", 391, 2},
        {37, 8, "Mono", 405, 1},                {37, 9, "MIDI Thru", 406, 1},
        {37, 2, "Channel 5", 386, 5},           {39, 9, "Out 16", 387, 6},
        {39, 17, "4", 398, 3},                  {39, 8, "MIDI Thru", 406, 1},
        {39, 13, "Arp -", 397, 3},              {41, 13, "Sustain Normally Closed", 397, 1},
        {41, 13, "Arp Latch Normally Closed", 397, 3}, {41, 18, "ReLatch", 414, 1},
        {41, 18, "Normal", 414, 0},             {41, 9, "Out 16", 387, 6},
        {41, 17, "4", 398, 3},                  {41, 8, "MIDI Thru", 406, 1},
    };
    synth.silent = true;
    GlobalsWindow& w = open();
    for (const Pick& p : picks) {
        if (p.model != model())
            continue;
        SCOPED_TRACE(p.row);
        synth.nrpns.clear();
        QComboBox* c = w.qSc(p.index);
        // A missing text gives -1, which would clear the selection instead of choosing a row, so
        // the test stops here.
        ASSERT_NE(c->findText(QString::fromUtf8(p.row)), -1);
        c->setCurrentIndex(c->findText(QString::fromUtf8(p.row)));
        synth.deliver();
        EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{p.nrpn, p.value}}));
    }
}

TEST_P(GlobalsWindowOf, ChoosingAChannelMovesTheProgramToItRightAfterTellingTheInstrument)
{
    synth.silent = true;
    GlobalsWindow& w = open();
    // Set after the opening, because filling the window from the block sets the program's channel
    // too.
    Key_Piano_Module::MIDI_CH = 2;
    TestEnvironment::midi().clearSent();
    QComboBox* channel = w.qSc(2);

    if (model() == 37) {
        // An ordinary global on the Desktop, sent on the old channel.
        channel->setCurrentIndex(5);
        // The value 5 leaves on channel 2, then the program moves to 5 - 1 = 4. In the reverse
        // order the instrument, still listening on the old channel, could miss the change.
        EXPECT_EQ(sentMessages(), nrpnMessages(386, 5, 2));
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 5);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);
        TestEnvironment::midi().clearSent();
        w.qSc(3)->setCurrentIndex(1);
        EXPECT_EQ(sentMessages(), nrpnMessages(388, 1, 4)) << "the next change goes out on the new channel";
        return;
    }
    // The channel change of the Keyboard and x4: NRPN 386 on the old channel,
    // then the value on every channel.
    channel->setCurrentIndex(16);
    QStringList messages = sentMessages();
    // Four messages for the NRPN, then a pair for each of the 16 channels: 4 + 16 * 2 = 36. The
    // pairs run from B0 to BF, and their last byte, hex 10, is the chosen 16.
    EXPECT_EQ(messages.size(), 36);
    EXPECT_EQ(messages.mid(0, 4), nrpnMessages(386, 16, 2));
    EXPECT_EQ(messages.mid(4, 2), (QStringList{"B0 06 00", "B0 26 10"}));
    EXPECT_EQ(messages.last(), QStringLiteral("BF 26 10"));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    // Unlike the Desktop, these models do not store the new channel in the block when they send
    // it, though MIDI_CH has already moved.
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 0) << "the block waits for the instrument";

    TestEnvironment::midi().clearSent();
    channel->setCurrentIndex(0);
    messages = sentMessages();
    // Choosing all channels sends two messages more than choosing channel 16 did. The first four
    // go out on 15, the channel set by the previous choice.
    EXPECT_EQ(messages.size(), 38);
    EXPECT_EQ(messages.mid(0, 4), nrpnMessages(386, 0, 15));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
    synth.deliver();
    EXPECT_EQ(synth.globals[2], 0);
}

TEST_P(GlobalsWindowOf, SlidersShowTheirValueLessTheOffsetWhileTheyAreDragged)
{
    synth.silent = true;
    GlobalsWindow& w = open();
    QSlider* transpose = w.VS(0);
    QTest::keyClick(transpose, Qt::Key_Home);
    EXPECT_EQ(w.Qsp(0)->text(), QStringLiteral("-12"));
    QTest::keyClick(transpose, Qt::Key_Right);
    EXPECT_EQ(w.Qsp(0)->text(), QStringLiteral("-11"));
    // Dragging the handle from the left end reports every position on the way.
    QTest::keyClick(transpose, Qt::Key_Home);
    synth.nrpns.clear();
    const int y = transpose->height() / 2;
    QTest::mousePress(transpose, Qt::LeftButton, {}, QPoint(5, y));
    // Moves the pressed handle in steps of 20 pixels. How many values this yields depends on the
    // slider's width and style, so the test asks only for more than three and compares the last
    // one with the position where the handle really ended.
    for (int x = 15; x < transpose->width(); x += 20)
        QTest::mouseMove(transpose, QPoint(x, y));
    QTest::mouseRelease(transpose, Qt::LeftButton, {}, QPoint(transpose->width() - 1, y));
    synth.deliver();
    EXPECT_GT(synth.nrpns.size(), 3);
    EXPECT_EQ(w.Qsp(0)->text(), QString::number(transpose->value() - 12));
    EXPECT_EQ(synth.nrpns.last(), (QPair<long long, long long>{384, transpose->value()}));
}

TEST_P(GlobalsWindowOf, ReceivedValuesUpdateTheOpenWindowAndNothingGoesBack)
{
    GlobalsWindow& w = open();
    // The dump is taken in first, so that the single values below change a window that is already
    // filled, and the request is cleared from the record.
    synth.deliver();
    TestEnvironment::midi().clearSent();

    synth.sendNrpn(384, 20);
    synth.sendNrpn(386, 5);
    synth.sendNrpn(395, 1);
    synth.deliver();
    waitForDispatch();
    EXPECT_EQ(shown(w, 0), QStringLiteral("VS 0 = 20 (8)"));
    EXPECT_EQ(shown(w, 2), QStringLiteral("qSc 2 = 5 (Channel 5)"));
    EXPECT_EQ(shown(w, 7), QStringLiteral("qSk 7 = 1"));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);

    if (model() == 37) {
        // The hidden controls take their values without showing them.
        synth.sendNrpn(396, 1);
        // On the Desktop 396 and 392 belong to indices 14 and 21, whose controls exist but are
        // hidden. 403 is index 20 on the Keyboard only, so here that slider must stay as it was
        // made.
        synth.sendNrpn(392, 1);
        synth.sendNrpn(403, 9);
        synth.deliver();
        waitForDispatch();
        EXPECT_EQ(shown(w, 14), QStringLiteral("qSc 14 = 1 (Arp)"));
        EXPECT_EQ(shown(w, 21), QStringLiteral("qSk 21 = 1"));
        EXPECT_FALSE(w.qSc(14)->isVisible());
        EXPECT_FALSE(w.qSk(21)->isVisible());
        EXPECT_EQ(shown(w, 20), QStringLiteral("VS 20 = 15 (0)")) << "403 is no Desktop global";
    } else if (model() == 39) {
        synth.sendNrpn(403, 28);
        synth.sendNrpn(389, 1);
        synth.deliver();
        waitForDispatch();
        EXPECT_EQ(shown(w, 20), QStringLiteral("VS 20 = 28 (14)"));
        EXPECT_EQ(shown(w, 10), QStringLiteral("qSk 10 = 1"));
    } else {
        synth.sendNrpn(414, 1);
        synth.deliver();
        waitForDispatch();
        EXPECT_EQ(shown(w, 18), QStringLiteral("qSc 18 = 1 (ReLatch)"));
    }
    // Setting a control from code raises the same change signals as a user's action. An empty
    // record shows that received values are not echoed to the instrument.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty());
}

TEST_P(GlobalsWindowOf, ValuesOutsideAControlsRangeAreShownAsNearAsItCanWithoutWritingBack)
{
    synth.globals[0] = 30;  // beyond the transpose's 24
    synth.globals[1] = 255; // beyond the fine tune's 100
    synth.globals[3] = 9;   // beyond the clock's last row
    synth.globals[2] = 17;  // no channel
    synth.globals[6] = 2;   // neither on nor off
    GlobalsWindow& w = open();
    // Set between opening and delivery: the opening sets the channel itself, and the dump's 17
    // must then leave this 7 alone.
    Key_Piano_Module::MIDI_CH = 7;
    synth.deliver();

    // The slider stops at its maximum, but the label is worked out from the value received: 30 -
    // 12 = 18, and below it 255 - 50 = 205.
    EXPECT_EQ(shown(w, 0), QStringLiteral("VS 0 = 24 (18)"));
    EXPECT_EQ(shown(w, 1), QStringLiteral("VS 1 = 100 (205)"));
    // A pop-up given a row it does not have selects none, hence -1 and an empty text.
    EXPECT_EQ(shown(w, 3), QStringLiteral("qSc 3 = -1 ()"));
    EXPECT_EQ(shown(w, 2), QStringLiteral("qSc 2 = -1 ()"));
    // Only 1 counts as ticked, so a 2 leaves the box clear.
    EXPECT_EQ(shown(w, 6), QStringLiteral("qSk 6 = 0"));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 7) << "the program keeps a channel it can send on";
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 30) << "stored as received";
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[3], 9);
    EXPECT_EQ(sent().size(), 1) << "only the request";

    // A row chosen from there on goes out as usual.
    w.qSc(3)->setCurrentIndex(2);
    synth.deliver();
    EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{388, 2}}));
}

TEST_P(GlobalsWindowOf, EveryActivationAndEveryGetAsksForTheDumpOnce)
{
    synth.silent = true;
    GlobalsWindow& w = open();
    EXPECT_EQ(sent().size(), 1);
    const QByteArray request = sent().first();

    // A second window takes the activation away, so that going back to the first is a real
    // activation and sends the request again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(sent(), (QList<QByteArray>{request, request}));

    if (model() == 37) {
        EXPECT_EQ(w.PushButton2, nullptr) << "the Desktop window has no Get";
        return;
    }
    EXPECT_EQ(w.PushButton2->text(), QStringLiteral("Get"));
    EXPECT_EQ(w.PushButton2->toolTip(), QStringLiteral("Request Global Settings"));
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    // Two activations and two clicks make four requests. Clicks in quick succession are not
    // merged.
    EXPECT_EQ(sent().size(), 4);
}

TEST_P(GlobalsWindowOf, ReturnAnswersOkAndTheNextOpeningStartsAfresh)
{
    synth.silent = true;
    GlobalsWindow* first = &open();
    EXPECT_TRUE(Declaration_Module::Win_Main);
    // Showing it again brings the same window to the front.
    GlobalsWindows::Open();
    // Opening while a window exists must not create a second one, so the addresses are compared.
    EXPECT_EQ(GlobalsWindow::Current(), first);

    TestEnvironment::midi().clearSent();
    QTest::keyClick(first, Qt::Key_Q); // no key of the note player: not taken
    QTest::keyClick(first, Qt::Key_Return);
    // The window stops being the current one as soon as it closes, before the object itself is
    // destroyed.
    EXPECT_EQ(GlobalsWindow::Current(), nullptr);
    EXPECT_FALSE(Declaration_Module::Win_Main);
    EXPECT_TRUE(sent().isEmpty()) << "Return is not Get";

    // A value received while it is closed is only stored; the next window shows it.
    synth.sendNrpn(385, 70);
    synth.deliver();
    waitForDispatch();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[1], 70);
    // Destroys the closed window before a new one is opened. The pointer to the first window must
    // not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalsWindow& second = open();
    EXPECT_EQ(second.Qsp(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(second.VS(1)->value(), 70);

    // The title bar's close button ends it the same way.
    second.close();
    EXPECT_FALSE(Declaration_Module::Win_Main);
    EXPECT_EQ(GlobalsWindow::Current(), nullptr);
}

TEST_P(GlobalsWindowOf, SwitchingLocalControlOffAsksFirstOnTheKeyboardAndX4Only)
{
    synth.silent = true;
    GlobalsWindow& w = open();
    auto click = [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    auto& dialogs = TestEnvironment::dialogs();

    // Other boxes go on and off at once.
    click(w.qSk(7));
    click(w.qSk(7));
    synth.deliver();
    EXPECT_EQ(values(synth.nrpns), (std::vector<int>{1, 0}));
    EXPECT_TRUE(dialogs.asked().isEmpty());
    // The Desktop has no control at index 10, so there is nothing to ask about and the test ends
    // here.
    if (model() == 37) {
        EXPECT_EQ(w.qSk(10), nullptr);
        return;
    }

    QCheckBox* local = w.qSk(10);
    synth.nrpns.clear();
    click(local); // on: no question
    synth.deliver();
    EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{389, 1}}));
    EXPECT_TRUE(dialogs.asked().isEmpty());

    // Off, and the user keeps it on: ticked again, nothing sent.
    synth.nrpns.clear();
    QString text;
    QStringList captions;
    // The handler stands in for the user and returns the button pressed. The buttons read against
    // their roles: Ok is "Keep On" and Cancel is "Turn Off". With Ok as the default, pressing
    // Return keeps the connection. The texts are copied out because the box is gone once the click
    // returns.
    dialogs.onModal([&](QDialog& d) {
        auto& box = static_cast<QMessageBox&>(d);
        text = box.text();
        captions = {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        return int(QMessageBox::Ok);
    });
    click(local);
    synth.deliver();
    EXPECT_EQ(text, QStringLiteral("If Local Control On/Off is set to OFF - the editor will not communicate with the Zuvov!"));
    EXPECT_EQ(captions, (QStringList{"Keep On", "Turn Off"}));
    EXPECT_TRUE(local->isChecked());
    // Ticking the box again is itself a change that would normally send 1. Neither that 1 nor the
    // 0 of the refused change may go out.
    EXPECT_TRUE(synth.nrpns.isEmpty());
    EXPECT_FALSE(Declarations::GONOT);

    // Off, and the user goes on: unticked, 0 sent as NRPN 389.
    dialogs.onModal([](QDialog&) { return int(QMessageBox::Cancel); });
    click(local);
    synth.deliver();
    EXPECT_FALSE(local->isChecked());
    EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{389, 0}}));
    // One question for each of the two attempts to switch off, and none for the ticks before and
    // between.
    EXPECT_EQ(dialogs.asked().size(), 2);
}

TEST_P(GlobalsWindowOf, RendersAtItsDesignedSizeWithEveryVisibleControlInside)
{
    const QSize designed = model() == 37 ? QSize(562, 290) : model() == 39 ? QSize(583, 396) : QSize(583, 427);
    for (int i = 0; i < 21; ++i) {
        const auto& p = table()[i];
        synth.globals[i] = p.control == GlobalControl::None ? 0 : int((i * 5 + 1) % (p.maximum + 1));
    }
    synth.globals[2] = 1;
    GlobalsWindow& w = open();
    synth.deliver();
    EXPECT_EQ(w.size(), designed);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w.minimumSize(), designed);
    EXPECT_EQ(w.maximumSize(), designed);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Global Settings"));

    // Only direct children are checked, because geometry() is relative to the parent and could not
    // be compared with the window's rectangle for deeper ones.
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        // On the x4 the slider of index 20, its number and its caption lie outside the window. The
        // comparison below requires them to stay there, so moving them into view fails the test as
        // well.
        const bool outside = model() == 41 && (child == w.VS(20) || child == w.Qsp(20) || child == w.SText(2));
        EXPECT_EQ(w.rect().contains(child->geometry()), !outside) << child->metaObject()->className();
        // Captions and labels fit their boxes.
        if (auto* label = qobject_cast<QLabel*>(child); label && !outside) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
        if (auto* box = qobject_cast<QCheckBox*>(child)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        }
        if (auto* popUp = qobject_cast<QComboBox*>(child); popUp && !outside) {
            EXPECT_LE(popUp->sizeHint().width(), popUp->width()) << popUp->itemText(0).toStdString();
        }
    }

    const QImage picture = w.grab().toImage();
    // The picture is measured in device pixels: at a ratio of 2 the Desktop's 562 by 290 becomes
    // 1124 by 580.
    EXPECT_EQ(picture.size(), designed * picture.devicePixelRatio());
    const QString file = shots::file(QStringLiteral("global-settings-%1.png").arg(modelName(model()).toLower()));
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

// A separate fixture without a parameter, since its test goes through all the models in one run.
class GlobalsOpener : public GlobalsFixture {};

TEST_F(GlobalsOpener, EachModelOpensItsOwnWindowAndAnyOtherValueNone)
{
    GlobalsView::Install(&GlobalsWindows::View());
    struct Case {
        long long model;
        // Points to the static check of one window class, so each case proves that its own class
        // was opened and not just any window.
        bool (*exists)();
    };
    for (const Case& c : {Case{37, &GlbDK::exists}, Case{39, &GlbKB::exists}, Case{41, &GlbX4::exists}}) {
        selectModel(c.model);
        GlobalsWindows::Open();
        EXPECT_TRUE(c.exists()) << c.model;
        GlobalsWindow::Current()->close();
        EXPECT_FALSE(c.exists());
    }
    // 38 lies between valid model numbers. Opening must then do nothing: no current window, and
    // the flag for an open window stays down.
    ModuleNew::ZUVOV_MODEL = 38;
    GlobalsWindows::Open();
    EXPECT_EQ(GlobalsWindow::Current(), nullptr);
    EXPECT_FALSE(Declaration_Module::Win_Main);
    // The three windows closed in the loop may still be waiting for their deletion, so it is
    // carried out here, before the fixture is taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
