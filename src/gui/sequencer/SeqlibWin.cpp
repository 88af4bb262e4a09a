#include "sequencer/SeqlibWin.h"

#include "app/New_Fun_Module.h"
#include "app/ZOR_FileL_Module.h"
#include "sequencer/Seq_Module.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {
SeqlibWin* g_window = nullptr;
}

SeqlibWin& SeqlibWin::instance()
{
    if (!g_window)
        g_window = new SeqlibWin;
    return *g_window;
}

bool SeqlibWin::exists()
{
    return g_window != nullptr;
}

SeqlibWin::SeqlibWin()
    : QWidget(nullptr, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Sequencer Templates"));
    resize(240, 280);
    setMinimumSize(240, 280);
    setMaximumSize(240, 32000);
    LBGrid = new QTableWidget(0, 3, this);
    LBGrid->setGeometry(7, 27, 226, 245);
    LBGrid->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("4 x Sequence"), QStringLiteral("Send")});
    LBGrid->verticalHeader()->hide();
    LBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    LBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    LBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBGrid->setColumnWidth(0, 35);
    LBGrid->setColumnWidth(2, 40);
    LBGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void SeqlibWin::clearTemplates()
{
    Seq_Module::SEQ_COL = QList<QByteArray>();
    LBGrid->setRowCount(0);
}

void SeqlibWin::Load_Sequence_Templates(const QByteArray& text)
{
    const QByteArray data = ZOR_FileL_Module::GET_DATA_FROM_FILE(
        ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END, text);
    clearTemplates();
    const int n = int(data.size() / Seq_Module::TEMPLATE_SIZE);
    for (int k = 0; k < n; ++k) {
        const QByteArray record = data.mid(qsizetype(k) * Seq_Module::TEMPLATE_SIZE, Seq_Module::TEMPLATE_SIZE);
        AddSeqTemp(record.left(16), record.mid(16));
    }
    LBGrid->setVisible(true);
}

void SeqlibWin::AddSeqTemp(const QByteArray& name, const QByteArray& data)
{
    if (!Seq_Module::SEQ_COL)
        Seq_Module::SEQ_COL = QList<QByteArray>();
    Seq_Module::SEQ_COL->append(New_Fun_Module::AssertString(name, 16) + data);
    const int row = LBGrid->rowCount();
    LBGrid->insertRow(row);
    LBGrid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'))));
    LBGrid->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(name)));
    LBGrid->setItem(row, 2, new QTableWidgetItem(QStringLiteral("->")));
}
