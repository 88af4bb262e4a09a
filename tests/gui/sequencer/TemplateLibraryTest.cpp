// The sequence template library window: its first list from bank U1, the
// "Load From..." menu, "Add", "Save", taking a template over into the
// editor's sequencer with "->", and hiding instead of closing.

#include "PanelFixture.h"

#include "sequencer/SeqlibWin.h"
#include "support/Builders.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

// Works the template window through its menu, buttons and grid cells over simulated bank memory.
// The templates live in the shared Seq_Module::SEQ_COL, one entry per grid row, so bank U1 fills
// rows 0 to 127 and templates added after it follow from 128. Taking one over writes its 64 steps
// to bytes 120 to 183 and to the panel's four tracks, and sends them as NRPNs.
class TemplateLibrary : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        build::fillBankMemory(&build::recognisable, 3);
        // The collection is shared between tests; without the reset, templates left by an earlier
        // one could upset the row counts below.
        Seq_Module::SEQ_COL.reset();
    }
    static SeqlibWin& window() { return SeqlibWin::instance(); }
    static SeqlibList& list() { return *window().LBGrid; }
    // The point over a row's cell, the list scrolled to show it.
    static QPoint cell(long long row, long long column)
    {
        // Scrolls only when the row is out of view, then reads the position again, so the point is
        // right even if the list stops short of the row asked for. Rows are 16 pixels high: row 4
        // in an unscrolled list gives 16 * 4 + 8 = 72, its middle.
        if (row < list().ScrollPosition() || row >= list().ScrollPosition() + list().RowsThatFit())
            list().SetScrollPosition(row);
        return QPoint(list().ColumnLeft(column) + 5, int(16 * (row - list().ScrollPosition()) + 8));
    }
    static void choose(const char* row)
    {
        // The choice is handed over first, because the menu opens during the click below.
        TestEnvironment::popups().choose({QString::fromLatin1(row)});
        window().BevelB->click();
    }
};

} // namespace

TEST_F(TemplateLibrary, OpensWithBankU1AndKeepsItsListWhenClosed)
{
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Sequencer Templates"));
    ASSERT_EQ(list().RowCount(), 128);
    EXPECT_EQ(list().CellText(0, 0), QStringLiteral("001"));
    EXPECT_EQ(list().CellText(127, 0), QStringLiteral("128"));
    EXPECT_EQ(list().CellText(4, 1), QStringLiteral("SIM 0-004"));
    EXPECT_EQ(list().CellText(4, 2), QStringLiteral("->"));
    EXPECT_EQ(Seq_Module::SEQ_COL->size(), 128);

    window().show();
    choose("From Bank U2");
    EXPECT_EQ(list().CellText(9, 1), QStringLiteral("SIM 1-009"));
    QCloseEvent close;
    // sendEvent returns only after the window has handled the event, so the checks can follow
    // directly.
    QApplication::sendEvent(&window(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(list().CellText(9, 1), QStringLiteral("SIM 1-009"));
    EXPECT_EQ(Seq_Module::SEQ_COL->size(), 128);
}

TEST_F(TemplateLibrary, ClearHidesTheListAndAddShowsTheEditBuffersSequence)
{
    window().show();
    choose("Clear");
    EXPECT_EQ(list().RowCount(), 0);
    EXPECT_FALSE(list().isVisible());
    TestEnvironment::dialogs().clear();
    window().BevelButton1->click();
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Nothing to save.")});

    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(2, 5));
    Declaration_Module::EVL_EDIT->SetName("Arp     ");
    window().BevelButton2->click();
    EXPECT_TRUE(list().isVisible());
    ASSERT_EQ(list().RowCount(), 1);
    EXPECT_EQ(list().CellText(0, 0), QStringLiteral("001"));
    EXPECT_EQ(list().CellText(0, 1), QStringLiteral("Arp"));
    // The grid shows the name without its trailing spaces, while the entry keeps it padded to 16
    // characters.
    EXPECT_EQ(Seq_Module::SEQ_COL->at(0).left(16), QByteArray("Arp             "));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(TemplateLibrary, TheSendCellTakesATemplateOverStepByStep)
{
    ModuleNew::Win_FlashSQ = false;
    QByteArray data(66, '\0');
    // The steps stay at 125 or less except step 20, whose 127 must arrive as 126, the limit of the
    // panel's tracks.
    for (int i = 0; i < 64; ++i)
        data[i] = char(i == 20 ? 127 : (3 * i) % 126);
    for (int k = 0; k < 5; ++k)
        Seq_Module::AddSeqTemp("x", QByteArray(66, char(k)));
    Seq_Module::AddSeqTemp("fifth and more", data); // row 133, after bank U1's 128
    window().show();
    (void)sentSinceLastCheck();

    // A click on the name only selects the row.
    pointer::click(list(), cell(133, 1));
    EXPECT_EQ(list().ListIndex(), 133);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    pointer::click(list(), cell(133, 2));
    EXPECT_EQ(list().ListIndex(), 133);
    QList<QByteArray> expected;
    for (int i = 0; i < 64; ++i)
        expected << fixture::nrpnPackets(120 + i, i == 20 ? 126 : (3 * i) % 126);
    EXPECT_EQ(sentSinceLastCheck(), expected);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(track(i / 16).xValue[i % 16], i == 20 ? 126 : (3 * i) % 126);
    EXPECT_EQ(byteAt(140), 126);
    EXPECT_EQ(byteAt(95), 0xEE) << "tempo and clock divide stay";

    pointer::click(list(), cell(4, 2));
    EXPECT_EQ(list().ListIndex(), 4);
    // Four MIDI messages make up one NRPN, and each of the 64 steps has its own.
    EXPECT_EQ(sentSinceLastCheck().size(), 64 * 4);
    // Byte 183 is the last step, 120 + 63, and must match program 4 of the first simulated bank.
    EXPECT_EQ(byteAt(183), static_cast<unsigned char>(SimulatedInstrument::makeBlock(0, 4).at(183)));

    // Below the last row nothing is taken over.
    list().SetScrollPosition(1000);
    pointer::click(list(), QPoint(list().ColumnLeft(2) + 5, list().height() - 2));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(TemplateLibrary, OnlyItsHeightFollowsTheWindow)
{
    window().show();
    window().resize(240, 600);
    // 27 and 10 pixels of the height are fixed, so at 600 the header and the list share 563.
    EXPECT_EQ(window().LBHeader->height() + list().height(), 600 - 27 - 10);
    EXPECT_EQ(list().width(), 226);
    window().resize(400, 600);
    EXPECT_EQ(window().width(), 240);
}
