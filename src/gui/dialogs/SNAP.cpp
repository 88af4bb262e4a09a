/*
 * Runs a window over the snapshot store, whose list rows match QSnapShots by index. CurSnap
 * remembers the snapshot that Send and the context menu act on, while Edit reads the list's
 * selection. Actions fetch the snapshot anew through validSnapshot, so an empty or unusable slot
 * ends them quietly. The first show fills the list; until then Added does nothing, and afterwards
 * it appends rows as snapshots arrive. ClearList empties store and list together, which keeps the
 * indexes matched.
 */
#include "dialogs/SNAP.h"

#include "controls/ControlSupport.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Files_Module.h"
#include "core/app/Migration_Module.h"
#include "core/base/Flags.h"
#include "core/dialogs/QSnapShots.h"
#include "core/dialogs/SnapshotRows.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "dialogs/renwin.h"
#include "platform/DarkMode.h"
#include "platform/PopupMenus.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Reset by the destructor, so that instance() can build a new window after the old one is deleted.
SNAP* g_window = nullptr;

enum Column { NumberColumn = 0, NameColumn = 1, CategoryColumn = 2, SendColumn = 3 };

// The column headings over the rows, at the list's own column places.
class SnapHeading final : public QWidget {
public:
    SnapHeading(SnapGrid* grid, QWidget* parent)
        : QWidget(parent)
        , grid_(grid)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const char* const headings[] = {"No.", "Program", "Category", "Send"};
        QPainter p(this);
        p.fillRect(rect(), QColor(0x1C1C1C));
        p.setFont(ControlSupport::SystemFont(11));
        for (int c = 0; c < 4; ++c) {
            // Column places are read from the grid at each paint, so the headings hold no widths
            // of their own that could drift from the rows.
            const int left = grid_->ColumnLeft(c);
            p.setPen(QColor(0x505050));
            if (c > 0)
                p.drawLine(left, 3, left, height() - 4);
            p.setPen(QColor(0xC8C8C8));
            p.drawText(QRect(left + 4, 0, grid_->ColumnWidth(c) - 4, height()), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromLatin1(headings[c]));
        }
    }

private:
    SnapGrid* grid_;
};

// Folds two cases into one null result: no snapshot at the index, and a snapshot whose OK() fails.
// Callers need only one test before they use it.
ProgramRef validSnapshot(long long index)
{
    const ProgramRef snapshot = QSnapShots::At(index);
    return snapshot && snapshot->OK() ? snapshot : ProgramRef();
}

QString trimmedName(const MH_Program& program)
{
    return QString::fromLatin1(program.trimName());
}

} // namespace

// ---------------------------------------------------------------------------
// The rows

SnapGrid::SnapGrid(QWidget* parent)
    : ProgramList(ProgramRows::SNAPSHOT_ROWS, parent)
{
    SetRows(std::make_unique<SnapshotRows>());
    SetColumnCount(4);
    // The third width is left blank: of the 371 pixels ResizeMe gives the list, the other three
    // columns take 253, which leaves 118.
    SetColumnWidths(QStringLiteral("38,160,,55"));
    SetDefaultRowHeight(22);
    SetMultipleSelection(true);
    TextFont = QStringLiteral("Helvetica");
    TextSize = 12;
}

bool SnapGrid::Event_CellClick(long long row, long long column, long long, long long)
{
    // An unset callback counts as false, so the grid also works before the window has assigned
    // one.
    return cellClicked && cellClicked(row, column);
}

// ---------------------------------------------------------------------------
// The window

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

SNAP::~SNAP()
{
    if (g_window == this)
        g_window = nullptr;
}

SNAP::SNAP()
{
    setWindowTitle(QStringLiteral("Snapshots"));
    setFixedWidth(387);
    setMinimumHeight(312);
    setMaximumHeight(32000);
    resize(387, 389);

    const QFont buttonFont = ControlSupport::SystemFont(11);
    const auto button = [&](const char* text, int left) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setGeometry(left, 4, 56, 20);
        b->setFont(buttonFont);
        b->setAutoDefault(false);
        return b;
    };
    PushFile = button("File", LIST_LEFT);
    // Placed from the right edge: Send starts at 387 - 8 - 56 = 323 and Edit, 4 pixels before it,
    // at 263.
    PushEdit = button("Edit", 387 - LIST_LEFT - 56 - 4 - 56);
    PushSend = button("Send", 387 - LIST_LEFT - 56);
    PushSend->setDefault(true);
    Stat = new QLabel(QStringLiteral("-"), this);
    // Takes the space between File and Edit, so PushEdit must already be placed: from 72, with a
    // width of 263 - 72 - 4 = 187.
    Stat->setGeometry(LIST_LEFT + 56 + 8, 4, PushEdit->x() - (LIST_LEFT + 56 + 8) - 4, 20);
    Stat->setFont(ControlSupport::SystemFont(10));
    Stat->setStyleSheet(QStringLiteral("color: white;"));

    SnGrid = new SnapGrid(this);
    // The heading keeps the grid's pointer and asks it for column places, so the grid has to be
    // created first.
    Heading = new SnapHeading(SnGrid, this);
    SnGrid->cellClicked = [this](long long row, long long column) { return SnGrid_CellClick(row, column); };
    TimerStat = new QTimer(this);
    TimerStat->setSingleShot(true);
    TimerStat->setInterval(1000);

    connect(TimerStat, &QTimer::timeout, Stat, &QLabel::clear);
    connect(PushFile, &QPushButton::clicked, this, &SNAP::PushFile_Action);
    connect(PushEdit, &QPushButton::clicked, this, &SNAP::PushEdit_Action);
    connect(PushSend, &QPushButton::clicked, this, &SNAP::SendOne);
    // A change that leaves no row selected keeps the previous CurSnap; code that wants none
    // current must set -1 itself.
    connect(SnGrid, &ListBox::Change, this, [this] {
        if (SnGrid->ListIndex() >= 0)
            CurSnap = SnGrid->ListIndex();
    });
    connect(SnGrid, &ListBox::ContextClick, this, &SNAP::SnGrid_ContextClick);
    connect(SnGrid, &ListBox::DoubleClick, this, [this](long long row) {
        if (row < 0 || row >= SnGrid->RowCount())
            return;
        // The row becomes current even if its snapshot turns out unusable; only the in-place edit
        // is withheld then.
        CurSnap = row;
        if (!validSnapshot(row))
            return;
        lastrow = row;
        SnGrid->EditCell(row, NameColumn);
    });
    connect(SnGrid, &ListBox::CellEdited, this, [this](long long row, long long column) {
        if (column == NameColumn)
            RenameOne(row, SnGrid->CellText(row, column));
    });
    // ResizeMe uses Heading and SnGrid without a null check, so it can run only after both exist.
    ResizeMe();
}

void SNAP::SnapList(long long i)
{
    const ProgramRef program = QSnapShots::At(i);
    // The row must have been added already; a missing row or snapshot leaves the list unchanged.
    if (!program || i >= SnGrid->RowCount())
        return;
    SnGrid->SetCellText(i, NumberColumn, QString::number(i + 1));
    SnGrid->SetCellText(i, NameColumn, trimmedName(*program));
    // An unknown category byte reads as the first category and is kept.
    SnGrid->SetCellText(i, CategoryColumn, program->Category());
}

void SNAP::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    // The first opening lists every snapshot; from then on each added one is
    // listed as it comes, also while the window is hidden.
    opened_ = true;
    OpenList();
}

void SNAP::OpenList()
{
    CurSnap = -1;
    SnGrid->DeleteAllRows();
    for (long long i = 0; i < QSnapShots::SnapPrgCount; ++i) {
        // The blank row comes first because SnapList returns early for an index beyond the rows.
        SnGrid->AddRow(QStringList{QString(), QString(), QString(), QString()});
        SnapList(i);
    }
    listOpen_ = true;
}

void SNAP::Added(long long index)
{
    if (!listOpen_)
        return;
    // Fills any gap up to the index: with 3 rows, index 5 adds rows 3, 4 and 5, and only row 5
    // gets its text here.
    while (SnGrid->RowCount() <= index)
        SnGrid->AddRow(QStringList{QString(), QString(), QString(), QString()});
    SnapList(index);
}

void SNAP::closeEvent(QCloseEvent* event)
{
    // Only the program's quitting closes the window; the user's close hides it.
    if (Migration_Module::QUITED) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void SNAP::keyPressEvent(QKeyEvent* event)
{
    // PlayNoteON gets the typed text first; a key it turns down goes on to the normal widget
    // handling.
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void SNAP::paintEvent(QPaintEvent*)
{
    // In dark mode the window keeps its own background; otherwise it is painted black, against
    // which the white status text stays readable.
    if (Platform::IsDarkMode())
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void SNAP::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void SNAP::ResizeMe()
{
    const int width = this->width() - 2 * LIST_LEFT;
    const int height = this->height() - LIST_TOP - 14;
    Heading->setGeometry(LIST_LEFT, LIST_TOP, width, HEADING_HEIGHT);
    // At a window height of 389 the list area is 389 - 27 - 14 = 348, so the rows get 328. The
    // lower bound keeps a very small window from giving a negative height.
    SnGrid->setGeometry(LIST_LEFT, LIST_TOP + HEADING_HEIGHT, width, std::max(0, height - HEADING_HEIGHT));
}

// ---------------------------------------------------------------------------
// Clicks in the list

bool SNAP::SnGrid_CellClick(long long row, long long column)
{
    // Received data is being applied: the list only selects.
    if (Declarations::GONOT || row < 0 || row >= SnGrid->RowCount())
        return false;
    CurSnap = row;
    const ProgramRef snapshot = validSnapshot(row);
    if (!snapshot)
        return false;
    if (column == CategoryColumn) {
        const long long category = ModPop::SetCategory();
        // A negative result means no category was picked and leaves the snapshot as it is.
        if (category >= 0) {
            snapshot->SetCat(category);
            SnapList(row);
        }
    } else if (column == SendColumn) {
        // Starting a running timer restarts it, so after several quick sends the text stays for a
        // second after the last one.
        TimerStat->start();
        Stat->setText(QStringLiteral("Sent: ") + trimmedName(*snapshot));
        // Cleared on every exit, so a failed send never leaves the editor silent.
        Declarations::GonotGuard guard;
        ZZZZZ::Send_Edit_Program(*snapshot, Declaration_Module::LIVEEDIT);
    }
    // Clicks on the number and name columns come here too. The send branch's guard has ended with
    // its scope by now.
    Key_Piano_Module::Set_Silence();
    return false;
}

void SNAP::SnGrid_ContextClick(const QPoint& position)
{
    if (Declarations::GONOT)
        return;
    const long long row = SnGrid->RowAt(position.y());
    // A click below the rows keeps the earlier current snapshot, and the menu then acts on that
    // one.
    if (row >= 0)
        CurSnap = row;
    if (CurSnap < 0 || CurSnap >= SnGrid->RowCount())
        return;
    const ProgramRef snapshot = validSnapshot(CurSnap);
    // The number is the index itself, padded to three digits: index 4 named Bass gives "Copy 004
    // Bass", while its row shows 5.
    const QString label = snapshot ? QStringLiteral(" %1 ").arg(CurSnap, 3, 10, QLatin1Char('0')) + trimmedName(*snapshot)
                                   : QString();
    Library_Class* lib = new_sup_module::PLIB.get();
    // The library may be absent; Paste is then listed without a range, and mnuPaste does nothing.
    const bool buffered = lib && lib->COPY_COUNT != 0;
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Copy") + label, 1);
    menu.addItem(buffered ? QStringLiteral("Paste ") + lib->Copy_RangeString(true) : QStringLiteral("Paste"), 2);
    menu.addItem(QStringLiteral("Rename") + label, 3);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, SnGrid->mapToGlobal(position));
    if (!chosen)
        return;
    switch (chosen->tag) {
    case 1: mnuCopy(); break;
    case 2: mnuPaste(); break;
    case 3: mnuRename(); break;
    default: break;
    }
}

void SNAP::RenameOne(long long row, const QString& name)
{
    if (const ProgramRef snapshot = validSnapshot(row))
        snapshot->SetName(name.toLatin1());
}

// ---------------------------------------------------------------------------
// Buttons and menus

void SNAP::SendOne()
{
    if (CurSnap < 0)
        return;
    // The selected row wins over CurSnap, which a right click may have moved elsewhere.
    if (SnGrid->ListIndex() >= 0)
        CurSnap = SnGrid->ListIndex();
    if (const ProgramRef snapshot = validSnapshot(CurSnap)) {
        Stat->setText(QStringLiteral("Sent: ") + trimmedName(*snapshot));
        ZZZZZ::Send_Edit_Program(*snapshot, true);
    }
}

void SNAP::PushEdit_Action()
{
    // Works from the selected row alone, so a current snapshot that is not selected is not opened.
    const ProgramRef snapshot = validSnapshot(SnGrid->ListIndex());
    if (!snapshot)
        return;
    ZZZZZ::Send_Edit_Program(*snapshot, true);
    hide();
    // The hook may be unset; the snapshot is then still sent and this window hidden.
    if (const auto& show = Hooks().ShowEditor)
        show();
}

void SNAP::PushFile_Action()
{
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Save Programs"), 1);
    menu.addItem(QStringLiteral("Load Programs"), 2);
    menu.addItem(QStringLiteral("-"), 0);
    menu.addItem(QStringLiteral("Clear the list"), 3);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    if (!chosen)
        return;
    switch (chosen->tag) {
    case 1: Files_Module::F_SAVE(Files_Module::FileKind::SnapshotLibrary, QString(), 0, QByteArray()); break;
    case 2: Files_Module::F_LOAD(Files_Module::FileKind::SnapshotPrograms, QString(), 0, 0); break;
    case 3: ClearList(); break;
    default: break;
    }
}

void SNAP::ClearList()
{
    // The list's Change handler ignores an empty selection, so emptying the rows would not reset
    // CurSnap; that is done by hand below.
    QSnapShots::Clear();
    SnGrid->DeleteAllRows();
    // Nothing is current any more: the menu and Send then do nothing.
    CurSnap = -1;
    lastrow = -1;
}

void SNAP::mnuCopy()
{
    Library_Class* lib = new_sup_module::PLIB.get();
    if (!lib || !validSnapshot(CurSnap))
        return;
    const std::vector<long long> selected = SnGrid->SelectedRows();
    // With rows 2, 3 and 5 selected, a current snapshot of 3 copies all three, but one of 7 copies
    // only 7.
    const bool among = std::find(selected.begin(), selected.end(), CurSnap) != selected.end();
    lib->copy_Add_ProgramsFromSnap(among ? QList<long long>(selected.begin(), selected.end())
                                         : QList<long long>{CurSnap});
}

void SNAP::mnuPaste()
{
    if (Library_Class* lib = new_sup_module::PLIB.get())
        lib->copy_PasteToSnaps();
}

void SNAP::mnuRename()
{
    if (const ProgramRef snapshot = validSnapshot(CurSnap))
        renwin::instance().Set_Rename(*snapshot, 0, CurSnap, QStringLiteral("SN"));
}

SNAP::Installed& SNAP::Hooks()
{
    // Starts with ShowEditor empty and is shared by all callers, so the hook can be set before any
    // window exists.
    static Installed installed;
    return installed;
}
