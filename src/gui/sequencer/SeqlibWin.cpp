#include "sequencer/SeqlibWin.h"

#include "sequencer/Seq_Module.h"
#include "sequencer/SequenceTemplatesView.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

SeqlibWin* g_window = nullptr;

// The template list's view: the window's table, the window created on first
// reference.
class TemplateTableView final : public SequenceTemplatesView {
public:
    void ClearRows() override { SeqlibWin::instance().LBGrid->setRowCount(0); }
    void AddRow(const QByteArray& name) override;
    void ShowRows() override { SeqlibWin::instance().LBGrid->setVisible(true); }
};

} // namespace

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

void SeqlibWin::InstallView()
{
    static TemplateTableView view;
    SequenceTemplatesView::Install(&view);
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

void SeqlibWin::Load_Sequence_Templates(const QByteArray& text)
{
    Seq_Module::Load_Sequence_Templates(text);
}

void SeqlibWin::AddSeqTemp(const QByteArray& name, const QByteArray& data)
{
    Seq_Module::AddSeqTemp(name, data);
}

void TemplateTableView::AddRow(const QByteArray& name)
{
    QTableWidget* LBGrid = SeqlibWin::instance().LBGrid;
    const int row = LBGrid->rowCount();
    LBGrid->insertRow(row);
    LBGrid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'))));
    LBGrid->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(name)));
    LBGrid->setItem(row, 2, new QTableWidgetItem(QStringLiteral("->")));
}
