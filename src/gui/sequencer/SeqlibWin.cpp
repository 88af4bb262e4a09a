/*
 * Shows the sequence templates in a list and hands every button press and "Send" click to
 * Seq_Module, which does the loading, adding, saving and applying. Rows come in by another path,
 * through the SequenceTemplatesView that View() returns, and not from the button handlers. Closing
 * hides the window without destroying it, so later references find the same window and list.
 */
#include "sequencer/SeqlibWin.h"

#include "controls/ControlSupport.h"
#include "core/base/SequenceTemplatesView.h"
#include "core/sequencer/Seq_Module.h"
#include "platform/PopupMenus.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

SeqlibWin* g_window = nullptr;

constexpr int WINDOW_WIDTH = 240;
constexpr int WINDOW_HEIGHT = 280;
constexpr int LIST_LEFT = 7;
constexpr int LIST_WIDTH = 226;
constexpr int BOTTOM_MARGIN = 10;
// Counted from 0, the third column, whose cells show "->".
constexpr long long SEND_COLUMN = 2;

// The row index is the source number given to Load_From; 0, bank U1, is also what a new window
// loads.
const char* const kLoadRows[] = {"From Bank U1", "From Bank U2", "From Bank U3", "From File...", "Clear"};
const char* const kHeader[] = {"No.", "4 x Sequence", "Send"};

constexpr QRgb kCell = 0x282828;
constexpr QRgb kGrid = 0x505050;

// The template list's view: the window's table, the window made on first reference.
class TemplateTableView final : public SequenceTemplatesView {
public:
    void ClearRows() override { SeqlibWin::instance().LBGrid->DeleteAllRows(); }
    void AddRow(const QByteArray& name) override
    {
        SeqlibList& list = *SeqlibWin::instance().LBGrid;
        // The number is taken before the row is added and padded to three digits: with 11 rows
        // present the new one reads "012".
        list.AddRow(QStringList{QStringLiteral("%1").arg(list.RowCount() + 1, 3, 10, QLatin1Char('0')),
                                QString::fromLatin1(name), QStringLiteral("->")});
    }
    void ShowRows() override { setShown(true); }
    void HideRows() override { setShown(false); }
    void SelectRow(long long row) override { SeqlibWin::instance().LBGrid->SetListIndex(row); }

private:
    static void setShown(bool on)
    {
        // The titles are a separate widget, so they must be hidden and shown together with the
        // list.
        SeqlibWin& w = SeqlibWin::instance();
        w.LBGrid->setVisible(on);
        w.LBHeader->setVisible(on);
    }
};

// The column titles above the list, at the list's column widths.
class ListHeader : public QWidget {
public:
    ListHeader(QWidget* parent, const SeqlibList& list)
        : QWidget(parent)
        , list_(list)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.fillRect(rect(), QColor(0x3A, 0x3A, 0x3A));
        g.setFont(ControlSupport::SystemFont(11, true));
        for (long long c = 0; c < 3; ++c) {
            // Read from the list at each paint, so the titles keep to its current columns.
            const int left = list_.ColumnLeft(c);
            const int w = list_.ColumnWidth(c);
            g.setPen(QColor(0xDD, 0xDD, 0xDD));
            g.drawText(QRect(left + 3, 0, w - 3, height()), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromLatin1(kHeader[c]));
            g.setPen(QColor::fromRgb(kGrid));
            g.drawLine(left + w - 1, 0, left + w - 1, height());
        }
        // Uses the grid pen left over from the loop's last column.
        g.drawLine(0, height() - 1, width(), height() - 1);
    }

private:
    // Only a reference: the list must be made before the header and exist whenever the header
    // paints.
    const SeqlibList& list_;
};

} // namespace

// ---- The list ---------------------------------------------------------------------

SeqlibList::SeqlibList(QWidget* parent)
    : SeqListBox(parent, {kCell, kGrid, 0x00FFFF, true})
{
    SetColumnCount(3);
    SetColumnWidths(QStringLiteral("35,,40"));
    SetDefaultRowHeight(16);
    GridLinesHorizontal = 1;
    GridLinesVertical = 1;
    TextFont = QStringLiteral("Helvetica");
    TextSize = 12;
}

// A column holds its left edge but not its right, so a click on a shared border belongs to the
// column on the right. Outside all columns the result is -1.
long long SeqlibList::ColumnAt(long long x) const
{
    for (long long c = 0; c < ColumnCount(); ++c)
        if (x >= ColumnLeft(c) && x < ColumnLeft(c) + ColumnWidth(c))
            return c;
    return -1;
}

void SeqlibList::mousePressEvent(QMouseEvent* event)
{
    const long long row = RowAt(event->position().y());
    const long long column = ColumnAt(static_cast<long long>(event->position().x()));
    // The handler runs before the list's own press handling, so it must rely on the row passed in,
    // not on the current selection.
    if (onCellClick)
        onCellClick(row, column);
    ListBox::mousePressEvent(event);
}

// ---- The window -------------------------------------------------------------------

SeqlibWin& SeqlibWin::instance()
{
    if (!g_window) {
        g_window = new SeqlibWin;
        // Called only once g_window is set: a view call made during loading then finds this window
        // instead of making a second one. The window is not shown here.
        g_window->Event_Open();
    }
    return *g_window;
}

bool SeqlibWin::exists()
{
    return g_window != nullptr;
}

SequenceTemplatesView& SeqlibWin::View()
{
    // One view serves the whole run. Asking for it makes no window; calling its methods does.
    static TemplateTableView view;
    return view;
}

SeqlibWin::~SeqlibWin()
{
    if (g_window == this)
        g_window = nullptr;
}

SeqlibWin::SeqlibWin()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Sequencer Templates"));
    // Qt holds back the resize event of a hidden window until it is shown, so resizeEvent finds
    // LBGrid already made.
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    setMinimumSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // Equal minimum and maximum widths let the user change only the height.
    setMaximumSize(WINDOW_WIDTH, 32000);
    auto button = [this](const char* caption, int left, int width) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(left, 5, width, 18);
        b->setFont(ControlSupport::SystemFont(12));
        // Clicking a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BevelButton2 = button("Add", 7, 40);
    BevelB = button("Load From...", 50, 140);
    BevelButton1 = button("Save", 193, 40);
    connect(BevelButton2, &QPushButton::clicked, this, &SeqlibWin::BevelButton2_Action);
    connect(BevelB, &QPushButton::clicked, this, &SeqlibWin::BevelB_Action);
    connect(BevelButton1, &QPushButton::clicked, this, &SeqlibWin::BevelButton1_Action);
    LBGrid = new SeqlibList(this);
    LBHeader = new ListHeader(this, *LBGrid);
    LBHeader->setGeometry(LIST_LEFT, LIST_TOP, LIST_WIDTH, HEADER_HEIGHT);
    // The same height formula stands in resizeEvent; change both together.
    LBGrid->setGeometry(LIST_LEFT, LIST_TOP + HEADER_HEIGHT, LIST_WIDTH,
                        WINDOW_HEIGHT - LIST_TOP - BOTTOM_MARGIN - HEADER_HEIGHT);
    LBGrid->onCellClick = [this](long long row, long long column) { LBGrid_CellClick(row, column); };
}

void SeqlibWin::Event_Open()
{
    // A new window lists bank U1 as bank memory holds it now.
    Load_From(0);
}

void SeqlibWin::Load_Sequence_Templates(const QByteArray& text)
{
    Seq_Module::Load_Sequence_Templates(text);
}

void SeqlibWin::AddSeqTemp(const QByteArray& name, const QByteArray& data)
{
    Seq_Module::AddSeqTemp(name, data);
}

void SeqlibWin::Load_From(long long source)
{
    Seq_Module::Load_From(source);
}

void SeqlibWin::BevelB_Action()
{
    PopupMenus::Menu menu;
    // Each entry carries its row as its tag, which becomes the source number.
    for (int r = 0; r < int(std::size(kLoadRows)); ++r)
        menu.addItem(QString::fromLatin1(kLoadRows[r]), r);
    const QPoint below = BevelB->mapToGlobal(QPoint(0, BevelB->height()));
    // A null entry means nothing was chosen, and the list stays as it is.
    if (const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, below))
        Load_From(chosen->tag);
}

void SeqlibWin::BevelButton2_Action()
{
    Seq_Module::AddFromEditBuffer();
}

void SeqlibWin::BevelButton1_Action()
{
    Seq_Module::SaveTemplates();
}

void SeqlibWin::LBGrid_CellClick(long long row, long long column)
{
    // Clicks in the other columns only select the row; clicks below the rows are ignored.
    if (column != SEND_COLUMN || row < 0)
        return;
    if (Seq_Module::ApplyTemplate(row))
        update();
}

void SeqlibWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the height follows the window. It stops at 0 so that a very low window cannot give a
    // negative size.
    LBGrid->resize(LBGrid->width(), std::max(0, height() - LIST_TOP - BOTTOM_MARGIN - HEADER_HEIGHT));
}

void SeqlibWin::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the templates stay for the run.
    event->ignore();
    // The ignored event keeps Qt from closing the window itself, so g_window stays valid and
    // instance() does not load bank U1 again.
    hide();
}
