#include "banks/P_BANK.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/ProgSearch.h"
#include "banks/ToolBar_Container.h"
#include "banks/writesnd.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"
#include "core/app/Migration_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Notes.h"
#include "core/base/Prefex_Module.h"
#include "core/generators/ParentSources.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "core/phantom/PhantomClass.h"
#include "phantom/Phantom_control.h"
#include "performance/TypedNotes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

P_BANK* g_window = nullptr;

// The librarian view's bank list: one of ours, made by the maker the GUI's
// root sets.
ListBox_Prog_Class& bankListOf(LIBWIN& view)
{
    return static_cast<ListBox_Prog_Class&>(*view.PrgGrid);
}

// A parked panel waits far outside the window, hidden.
void park(QWidget* panel, int left, int top)
{
    if (!panel)
        return;
    panel->move(left, top);
    panel->hide();
}

// A placed panel gets its bounds, lays itself out for them and shows.
void place(QWidget* panel, int left, int top, int width, int height)
{
    if (!panel)
        return;
    panel->setGeometry(left, top, width, height);
    panel->show();
}

} // namespace

P_BANK& P_BANK::instance()
{
    if (!g_window)
        g_window = new P_BANK;
    return *g_window;
}

bool P_BANK::exists()
{
    return g_window != nullptr;
}

P_BANK::Neighbours& P_BANK::Neighbour()
{
    static Neighbours neighbours;
    return neighbours;
}

P_BANK::Installed& P_BANK::Hooks()
{
    static Installed installed;
    return installed;
}

QMenuBar* P_BANK::MenuBar() const
{
    return layout() ? qobject_cast<QMenuBar*>(layout()->menuBar()) : nullptr;
}

namespace {

// Forwards to the bank manager's single instance and to the program-write dialog's.
class BankManagerWindowView final : public BankManagerView {
public:
    void SelectProgram(long long bank, long long program) override
    {
        P_BANK& manager = P_BANK::instance();
        for (long long i = 0; i <= Program_Module::BankCount(); ++i)
            if (i != bank)
                manager.PRX->BankHolder->pGrid(i)->setListindex(-1);
        if (List_Box_Class* list = manager.PRX->BankHolder->pGrid(bank))
            list->setListindex(program);
        // The librarian's bank list shows the current bank: its bank buttons
        // and help tags follow it.
        manager.LIBW->DISPLAY_BANK();
        manager.LIBW->PrgGrid->set_ListIndex(program);
    }

    void RefreshBanks() override
    {
        // Lists that were never built have nothing to redraw.
        if (!P_BANK::exists())
            return;
        // Told after every program written, this repaints only the lists
        // whose rows changed (each once in the next turn of the event loop):
        // a bank sent as it stands repaints nothing.
        P_BANK& manager = P_BANK::instance();
        manager.PRX->BankHolder->Refresh_Changed();
        manager.PRX->CatBank->Refresh();
        bankListOf(*manager.LIBW).RefreshIfChanged();
    }

    // The library list and the category boxes' counts.
    void RefreshLibrary() override { P_BANK::instance().LIBW->DISPLAY_CATS(); }

    void ShowWriteDialog() override { writesnd::instance().ShowMe(); }
};

} // namespace

namespace {

// The phantom collection's operation for a phantom view command, with the
// item's index where the item belongs to an array of banks.
void phantomMenu(MenuCommand command, int index)
{
    PhantomClass* collection = FileH::PhC.get();
    if (!collection)
        return;
    PhantomClass& c = *collection;
    switch (command) {
    case MenuCommand::ph_EditNewCollection:
        c.menu_EditNewCollection();
        break;
    case MenuCommand::ph_FileLoadBankCollectionFile:
        c.menu_FileLoadBankCollectionFile();
        break;
    case MenuCommand::ph_FileSaveBankCollectionFile:
        c.menu_FileSaveBankCollectionFile();
        break;
    case MenuCommand::ph_FileLoadBankFrom:
        c.menu_LoadBankFromFromFile();
        break;
    case MenuCommand::ph_UserBankBank:
        if (index >= 0)
            c.menu_LoadFromProgramBank(index);
        break;
    case MenuCommand::ph_LoadFromGeneticsTopOffSpring:
        c.menu_LoadFromGeneticsTopOffSpring();
        break;
    case MenuCommand::ph_ExportBankSyx:
        if (index >= 0)
            c.menu_ExportBank(index);
        break;
    case MenuCommand::ph_EditCopy:
        c.menu_EditCopyX();
        break;
    case MenuCommand::ph_EditPaste:
        c.menu_EditPaste();
        break;
    case MenuCommand::ph_EditAddCurrentProgram:
        c.menu_EditAddCurrentProgram();
        break;
    case MenuCommand::ph_EditInitialize:
        c.menu_EditInitialize();
        break;
    case MenuCommand::ph_EditClearBank:
        c.menu_EditClearBank();
        break;
    case MenuCommand::ph_EditAddIntializedbank:
        c.menu_EditAddIntializedbank();
        break;
    case MenuCommand::ph_DumptoUserBank:
        if (index >= 0)
            c.menu_MIDIDumpBanktoBank(index);
        break;
    default:
        // Not a phantom view command.
        break;
    }
}

ListBox_Prog_Class* libraryBankList()
{
    return P_BANK::exists() ? &bankListOf(*P_BANK::instance().LIBW) : nullptr;
}

} // namespace

BankManagerView& P_BANK::View()
{
    static BankManagerWindowView view;
    return view;
}

P_BANK::Neighbours P_BANK::ProgramNeighbours()
{
    Neighbours n;
    n.SelectedBankRows = [] {
        ListBox_Prog_Class* list = libraryBankList();
        return list ? list->get_Selected() : std::vector<long long>{};
    };
    n.SetSelectedBankRows = [](const std::vector<long long>& rows) {
        if (ListBox_Prog_Class* list = libraryBankList())
            list->set_Selected(rows);
    };
    n.BankListFunctionString = [](long long kind) {
        ListBox_Prog_Class* list = libraryBankList();
        return list ? list->getFunctionString(kind) : QString();
    };
    n.BankListExecute = [](long long kind) {
        if (ListBox_Prog_Class* list = libraryBankList())
            list->ExecuteMe(kind);
    };
    n.ChangeListViewMode = [](long long mode) { NewLibrary_Module1::Change_List_View_Mode(mode); };
    n.ShowSearch = [] { ProgSearch::Open(); };
    n.PhantomMenu = phantomMenu;
    n.BankButton = [](long long bank) -> Kel_But* {
        return P_BANK::exists() ? P_BANK::instance().LIBW->BankNo(bank) : nullptr;
    };
    return n;
}

P_BANK::~P_BANK()
{
    if (g_window == this)
        g_window = nullptr;
}

P_BANK::P_BANK()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content_ = new QWidget(this);
    content_->setMinimumSize(MIN_SIZE, MIN_SIZE);
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
    content_->setPalette(palette);
    content_->installEventFilter(this);
    layout->addWidget(content_);

    // The controls in their order, with the bounds they are made with.
    LIBW = new LIBWIN(content_);
    LIBW->setGeometry(0, 34, 1280, 740);
    TimerSelCur = new QTimer(this);
    TimerSelCur->setInterval(500);
    connect(TimerSelCur, &QTimer::timeout, this, &P_BANK::TimerSelCur_Action);
    auto* toolBar = new ToolBar_Container(content_);
    toolBar->setGeometry(4, 0, 1065, 22);
    ToolBarC = toolBar;
    STAT_OnLine = toolBar->STAT_OnLine;
    PRX = new PRBK_cont(content_);
    PRX->setGeometry(328, -39, 535, 476);
    auto* panel = new Phantom_control;
    // The panel's pop-up opens relative to this window.
    panel->getParentLeft = [this] { return (long long)PCON_getParentLeft(); };
    panel->getParentTop = [this] { return (long long)PCON_getParentTop(); };
    SetPhantomPanel(panel);

    // A press on the librarian while the window is inactive activates it first.
    LIBW->installEventFilter(this);
    for (QWidget* child : LIBW->findChildren<QWidget*>())
        child->installEventFilter(this);

    installMenuBar(0);
    resize(WIDTH, HEIGHT + (MenuBar() ? MenuBar()->sizeHint().height() : 0));
    // The first view is the bank view, laid out before the window shows.
    ResizeMe();
}

void P_BANK::SetPhantomPanel(QWidget* panel)
{
    if (PCON == panel)
        return;
    PCON = panel;
    if (!panel)
        return;
    panel->setParent(content_);
    panel->setGeometry(-133, 97, 394, 465);
    panel->hide();
    ResizeMe();
}

void P_BANK::installMenuBar(long long view)
{
    if (const auto& installer = Hooks().MenuBars)
        installer(*this, view);
}

void P_BANK::showBank()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 0;
    installMenuBar(0);
    ResizeMe();
}

void P_BANK::showLib()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 1;
    installMenuBar(1);
    ResizeMe();
}

void P_BANK::showPhan()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 2;
    installMenuBar(2);
    ResizeMe();
}

void P_BANK::ResizeMe()
{
    const int T = ToolBarC->y() + 22;
    const int W = content_->width();
    const int H = content_->height() - T;
    switch (VIEW_TYPE) {
    case 0:
        park(LIBW, -10000, -20000);
        park(PCON, -20000, -30000);
        place(PRX, 0, T, W, H);
        break;
    case 1:
        park(PCON, -20000, -30000);
        park(PRX, -10000, -20000);
        place(LIBW, 0, T, W, H);
        break;
    case 2:
        if (mVIEW_TYPE == 0) {
            park(LIBW, -10000, -20000);
            place(PCON, 0, T, 393, H);
            // The bank panel keeps the whole width: its right part lies beyond the edge.
            place(PRX, PCON ? PCON->x() + PCON->width() : 393, T, W, H);
        } else if (mVIEW_TYPE == 1) {
            park(PRX, -10000, -30000);
            place(LIBW, -420, T, 1010, H);
            place(PCON, LIBW->x() + LIBW->width(), T, 393, H);
        } else {
            park(LIBW, -10000, -20000);
            park(PRX, -10000, -30000);
            place(PCON, 0, T, W, H);
        }
        break;
    default:
        break;
    }
}

void P_BANK::Update_Captions()
{
    // The librarian view's bank buttons, unless another set stands in for them.
    const auto& button = Neighbour().BankButton;
    if (!button)
        return;
    for (long long i = 0; i <= Program_Module::BankCount(); ++i)
        if (Kel_But* b = button(i))
            b->SetValue(i == Program_Module::Cur_SBn);
}

void P_BANK::CopyFromTopToLib()
{
    if (!new_sup_module::PLIB)
        return;
    QList<ProgramRef> kept;
    for (long long i = 0; i < Module_GenSupport::TopKidsCount && i < Module_GenSupport::TopKids.size(); ++i)
        if (const ProgramRef& program = Module_GenSupport::TopKids[i])
            kept.append(program);
    LIBW->LibGrid->fun_Add_ProgramsToCat(kept, new_sup_module::PLIB->Current_Cat);
}

void P_BANK::ShowProgram(long long bank, long long program)
{
    if (List_Box_Class* list = PRX->BankHolder->pGrid(bank))
        list->ShowRow(program);
    if (bank == Program_Module::Cur_SBn)
        LIBW->PrgGrid->ShowRow(program);
}

void P_BANK::TimerSelCur_Action()
{
    TimerSelCur->stop();
    const long long channel = Key_Piano_Module::MIDI_CH;
    MIDI_Module::Send_CC(0xB0 + channel, 0, 0);
    MIDI_Module::Send_CC(0xB0 + channel, 32, Program_Module::Cur_SBn);
    MIDI_Module::Send_CC(0xC0 + channel, Program_Module::Cur_SPr, Program_Module::Cur_SPr);
}

// The phantom panel's lists place their pop-up from where the panel stands on
// the screen: the window's own position would leave out the panel's place in
// it, the menu bar and the frame, and open the menu away from the click.
int P_BANK::PCON_getParentLeft() const
{
    return PCON ? PCON->mapToGlobal(QPoint(0, 0)).x() : x();
}

int P_BANK::PCON_getParentTop() const
{
    return PCON ? PCON->mapToGlobal(QPoint(0, 0)).y() : y();
}

void P_BANK::showEvent(QShowEvent* event)
{
    if (!new_sup_module::BANK_WIN) {
        new_sup_module::BANK_WIN = true;
        Update_Captions();
        setWindowTitle(Prefex_Module::SYNTH_NAME());
    }
    QWidget::showEvent(event);
}

void P_BANK::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow())
            Event_Deactivate();
        else if (activatedByPress_)
            activatedByPress_ = false;
        else
            Event_Activate();
    }
    QWidget::changeEvent(event);
}

void P_BANK::Event_Activate()
{
    active_ = true;
    LIBW->Event_Activate();
    if (VIEW_TYPE != 1)
        setFocus();
}

void P_BANK::Event_Deactivate()
{
    // The librarian's lists are not disabled (they still take drops); the
    // filter below activates the window at their next press.
    active_ = false;
    activatedByPress_ = false;
    // Lists made since the window was built as well.
    for (QWidget* child : LIBW->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool P_BANK::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_) {
        if (event->type() == QEvent::Resize)
            ResizeMe();
        return false;
    }
    // The window system delivers the press that activates the window before
    // the activation itself, and gives the activation back only some time
    // after a modal box has closed, or not at all: the press activates the
    // window here, so that the lists and buttons are live when it arrives,
    // and then acts like any other. Every press acts once.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && !active_ && isVisible()) {
        activatedByPress_ = true;
        Event_Activate();
        activateWindow();
    }
    return false;
}

void P_BANK::closeEvent(QCloseEvent* event)
{
    // While the program runs, closing only hides the window, which keeps its
    // view; it closes for good when the program quits.
    if (!Migration_Module::QUITED) {
        event->ignore();
        hide();
        return;
    }
    new_sup_module::BANK_WIN = false;
    QWidget::closeEvent(event);
}

void P_BANK::keyPressEvent(QKeyEvent* event)
{
    if (TypedNotes::Press(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void P_BANK::keyReleaseEvent(QKeyEvent* event)
{
    TypedNotes::Release(event);
    QWidget::keyReleaseEvent(event);
}
