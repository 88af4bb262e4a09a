// The phantom panel: opening, the mode switch, the layout, the status line,
// and what it looks like at its own size and in the bank manager's.

#include "PanelFixture.h"

#include "controls/Kel_But.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using namespace PanelTests;

TEST_F(PhantomPanel, ItOpensOnThePhantomBanksAndSwitchesToTheFactoryBanks)
{
    EXPECT_TRUE(phantom().ACTIVE);
    EXPECT_EQ(banks().RowCount(), 3);
    EXPECT_EQ(banks().CellText(2, 0), QStringLiteral("3."));
    EXPECT_EQ(banks().CellText(2, 1), QStringLiteral("Leads"));
    EXPECT_EQ(banks().ListIndex(), 2);
    ASSERT_EQ(programs().RowCount(), 128);
    EXPECT_EQ(programs().CellText(7, 0), QStringLiteral("007"));
    EXPECT_EQ(programs().CellText(7, 1), QStringLiteral("SIM 2-007       "));
    EXPECT_EQ(banks().geometry(), QRect(6, 70, 379, 90));
    // In phantom mode the factory list is moved far off the panel, so its position is checked and
    // not its visibility.
    EXPECT_EQ(panel->FacList->x(), -2000);
    EXPECT_EQ(programs().geometry(), QRect(6, 180, 379, 266)) << "12 rows in a panel 462 high";

    panel->But_Factory->Clicked();
    EXPECT_FALSE(phantom().ACTIVE);
    EXPECT_TRUE(panel->Combo_Bank->isHidden());
    EXPECT_EQ(panel->FacList->geometry(), QRect(6, 70, 379, 90));
    EXPECT_EQ(panel->FacList->RowCount(), 3);
    EXPECT_EQ(panel->FacList->CellText(2, 1), QStringLiteral("Factory Bank C"));
    EXPECT_EQ(panel->FacList->ListIndex(), -1);
    EXPECT_EQ(programs().CellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(programs().ListIndex(), 0);

    panel->FacList->SetListIndex(2);
    EXPECT_EQ(phantom().ExportName(0), QStringLiteral("Factory Bank C"));
    const QString third = programs().CellText(0, 1);
    // Pressing the button while factory banks already show loads bank A again but leaves the
    // factory list on row 2, so that list's index does not tell which bank is on show.
    panel->But_Factory->Clicked();
    EXPECT_NE(programs().CellText(0, 1), third) << "factory bank A again";
    EXPECT_EQ(panel->FacList->ListIndex(), 2);

    panel->ButPhantomBanks->Clicked();
    EXPECT_TRUE(phantom().ACTIVE);
    EXPECT_EQ(programs().CellText(7, 1), QStringLiteral("SIM 2-007       "));
    EXPECT_TRUE(phantom().DATA[2] == bank(2)) << "showing factory banks wrote nothing";
}

TEST_F(PhantomPanel, TheProgramListTakesTheRowsThatFitTheHeight)
{
    // A list of n rows is n * 22 + 2 high and starts at y = 180. At 710, 24 rows would need 530
    // and end exactly on the panel's bottom edge, so 23 are shown. At 200 and 50 no row fits, and
    // the height stays at 2 instead of going negative.
    const struct {
        int height;
        int listHeight;
    } cases[] = {{462, 266}, {740 - 30, 23 * 22 + 2}, {200, 2}, {50, 2}};
    for (const auto& c : cases) {
        panel->resize(392, c.height);
        EXPECT_EQ(programs().height(), c.listHeight) << c.height;
        EXPECT_EQ(programs().width(), 379) << c.height;
    }
}

TEST_F(PhantomPanel, TheStatusLineShowsTheLatestMessageThenEmpties)
{
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("-"));
    programs().SendRow(10);
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("Sent: SIM 2-010       "));
    EXPECT_TRUE(panel->TimerStat->isActive());
    EXPECT_EQ(panel->TimerStat->interval(), 1000);
    // Called directly so the test need not wait out the one-second interval.
    panel->TimerStat_Action();
    EXPECT_EQ(panel->Stat->text(), QString());
}

TEST_F(PhantomPanel, ItRendersAtItsOwnSizeAndInTheBankManagersSizes)
{
    QTemporaryDir scratch;
    // Pictures go to the folder named by ZV_SHOTS if it is set, otherwise to a temporary one that
    // is removed when the test ends.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    select({3, 4, 5});
    const struct {
        const char* name;
        QSize host;
        bool factory;
    } cases[] = {
        {"phantom_panel_392x462", {392, 462}, false},
        {"phantom_panel_1280x740", {1280, 740}, false},
        {"phantom_panel_600x600", {600, 600}, true},
    };
    for (const auto& c : cases) {
        QWidget host;
        host.resize(c.host);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, QColor(0x50, 0x50, 0x58));
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        panel->setParent(&host);
        // As the bank manager lays it out: below a toolbar of 30, 393 wide.
        const int top = c.host == QSize(392, 462) ? 0 : 30;
        panel->setGeometry(0, top, c.host == QSize(392, 462) ? 392 : 393, c.host.height() - top);
        panel->SwitchPhan(!c.factory);
        // Switching the mode reloads the program list, so the rows are selected again for the
        // highlight check.
        if (!c.factory)
            select({3, 4, 5});
        const QImage shot = probe::shot(host);
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".png"))) << c.name;
        // The panel's own grey, the bank list's current row, the program list's highlight.
        EXPECT_EQ(shot.pixel(390, top + 175) & 0xFFFFFF, 0x282828u) << c.name;
        if (!c.factory) {
            EXPECT_EQ(shot.pixel(100, top + 70 + 2 * 22 + 11) & 0xFFFFFF, 0x0080C0u) << c.name;
        }
        EXPECT_EQ(shot.pixel(8, top + 180 + 3 * 22 + 2) & 0xFFFFFF, c.factory ? 0x242424u : 0x0093D9u) << c.name;
        // A QWidget deletes its children, and the fixture's unique_ptr owns the panel too. It must
        // be detached before host goes out of scope or it would be deleted twice; an ASSERT that
        // returned earlier in this loop would skip this.
        panel->setParent(nullptr);
    }
}
