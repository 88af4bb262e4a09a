#include "dialogs/SNAP.h"

#include "core/dialogs/QSnapShots.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace {
SNAP* g_window = nullptr;
} // namespace

SNAP& SNAP::instance()
{
    if (!g_window)
        g_window = new SNAP;
    return *g_window;
}

bool SNAP::exists()
{
    return g_window != nullptr;
}

SNAP::SNAP()
{
    setWindowTitle(QStringLiteral("Snapshots"));
    setFixedWidth(387);
    setMinimumHeight(312);
    resize(387, 389);
    SnGrid = new QTableWidget(0, 4, this);
    SnGrid->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"), QStringLiteral("Send")});
    SnGrid->setGeometry(8, 27, 371, 354);
    SnGrid->verticalHeader()->hide();
    SnGrid->setColumnWidth(0, 38);
    SnGrid->setColumnWidth(1, 160);
    SnGrid->setColumnWidth(3, 55);
    SnGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SnGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SnGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SNAP::SnapList(long long i)
{
    if (i < 0 || i >= QSnapShots::SnapPrgCount || i >= QSnapShots::SnapPrg.size() || i >= SnGrid->rowCount())
        return;
    const ProgramRef& program = QSnapShots::SnapPrg[i];
    if (!program)
        return;
    SnGrid->setItem(int(i), 0, new QTableWidgetItem(QString::number(i + 1)));
    SnGrid->setItem(int(i), 1, new QTableWidgetItem(QString::fromLatin1(program->trimName())));
    SnGrid->setItem(int(i), 2, new QTableWidgetItem(program->Category()));
}

void SNAP::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SnGrid->setRowCount(int(QSnapShots::SnapPrgCount));
    for (long long i = 0; i < QSnapShots::SnapPrgCount; ++i)
        SnapList(i);
}

void SNAP::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
