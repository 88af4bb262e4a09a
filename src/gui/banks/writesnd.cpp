/*
 * Lets the user store the edit buffer under a name and category, either in a bank slot of the
 * instrument or in the phantom collection. The dialog holds two pages with a common base,
 * WritePage, and set_Type brings one into view; that choice is kept in the collection's
 * WRITE_TYPE, where Event_Activate and oks_Action read it. On activation the pages are filled
 * again from the edit buffer and the current program. OK runs the chosen page's action and closes
 * the dialog if it succeeded. Closing gives the collection its home lists back.
 */
#include "banks/writesnd.h"

#include "controls/CenterWithSize.h"
#include "controls/List_BoxClass.h"
#include "core/banks/Bank_Module.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/performance/Key_Play_Module.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "platform/DarkMode.h"
#include "platform/PopupMenus.h"
#include "performance/TypedNotes.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

writesnd* g_dialog = nullptr;

constexpr int PAGE_TOP = 30;
constexpr int PAGE_WIDTH = 409;
// Left position of the page not in use: at a width of 409 it lies wholly outside the window.
constexpr int PARKED = -2000;

// A borrowed pointer that may be null; the callers test it before use.
PhantomClass* collection()
{
    return FileH::PhC.get();
}

QLabel* label(const QString& text, QWidget* parent, QRect bounds, QRgb colour, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(bounds);
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(12);
    font.setBold(bold);
    l->setFont(font);
    // The mask drops the alpha byte and the number is padded to six digits: 0x0092FF becomes
    // 0092ff, where an unpadded 92ff would not be the same colour.
    l->setStyleSheet(QStringLiteral("color: #%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    return l;
}

} // namespace

// ---------------------------------------------------------------------------
// Pages

WritePage::WritePage(bool phantom, ListBox* bankList, ListBox* progList, QWidget* parent)
    : QWidget(parent), BankList(bankList), ProgList(progList)
{
    const QRgb text = 0xF4F4F4;
    Label3 = label(QStringLiteral("New Name:"), this, {20, 4, 70, 16}, text);
    sper = new QLineEdit(this);
    sper->setGeometry(100, 0, 288, 24);
    QFont nameFont(QStringLiteral("Helvetica"));
    nameFont.setPixelSize(14);
    nameFont.setBold(true);
    sper->setFont(nameFont);
    sper->setToolTip(QStringLiteral("Enter new patch name here"));
    sper->setStyleSheet(phantom ? QStringLiteral("color: #FDFDFD; background: #080808; border: 1px solid #505050")
                                : QStringLiteral("color: #F5F5F5; background: #0C0C0C; border: 1px solid #505050"));
    Categ11 = label(QStringLiteral("Program Category:"), this, {20, 29, 115, 22}, phantom ? 0xF0F0F0 : text);
    // On a dark platform the label takes the default label colour.
    Categ = label(QStringLiteral("Category"), this, {155, 29, 155, 22}, 0x0092FF, true);
    // On a dark platform the label takes the platform's own label colour.
    if (Platform::IsDarkMode())
        Categ->setStyleSheet(QString());
    Categ->setCursor(Qt::PointingHandCursor);
    Categ->installEventFilter(this);
    Label1 = label(QStringLiteral("Destination:"), this, {20, phantom ? 62 : 61, 72, 15}, phantom ? 0xF7F7F7 : text);

    // The lists are made by the derived class without a parent; from here on the page owns and
    // deletes them.
    BankList->setParent(this);
    BankList->setGeometry(100, 60, 288, 90);
    BankList->SetColumnCount(2);
    BankList->SetColumnWidths(QStringLiteral("38,*"));
    BankList->SetDefaultRowHeight(22);
    BankList->SetScrollBarVertical(true);
    ProgList->setParent(this);
    ProgList->setGeometry(20, 150, 368, 354);
    ProgList->SetColumnCount(3);
    ProgList->SetColumnWidths(phantom ? QStringLiteral("38,200,*,55") : QStringLiteral("60,170"));
    ProgList->SetDefaultRowHeight(22);
    ProgList->SetScrollBarVertical(true);
    // Several rows can be marked among phantom programs, while a bank write needs one destination
    // slot.
    ProgList->SetMultipleSelection(phantom);
}

// Fits the lists to whole rows. With 22-pixel rows the bank list gets 4 * 22 + 2 = 90. On a page
// 524 high the program list starts at 150, leaving 524 - 150 - 6 = 368, which is 16 full rows or
// 354 pixels. A page too low gives zero rows, not a negative height.
void WritePage::resizeMe()
{
    BankList->resize(BankList->width(), int(4 * BankList->DefaultRowHeight() + 2));
    const int top = BankList->y() + BankList->height();
    const long long rowHeight = ProgList->DefaultRowHeight();
    const long long rows = rowHeight > 0 ? static_cast<long long>(double(height() - top - 6) / double(rowHeight)) : 0;
    ProgList->setGeometry(ProgList->x(), top, ProgList->width(), int(std::max(0LL, rows) * rowHeight + 2));
}

void WritePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeMe();
}

bool WritePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Categ && event->type() == QEvent::MouseButtonPress)
        emit categoryAsked();
    // The press is reported but not consumed, so the label still handles it as usual.
    return false;
}

void WritePage::takeEditBuffer()
{
    // With no edit buffer, the name and category on the page stay as they were.
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (!edit)
        return;
    sper->setText(QString::fromLatin1(edit->trimName()));
    showCategory(edit->Cat());
}

void WritePage::showCategory(long long category)
{
    // The number is what gets stored; the label's text is for display and is not read back.
    categX = category;
    Categ->setText(Categories::Name(category));
}

WriteProgContainer::WriteProgContainer(QWidget* parent)
    : WritePage(false, new List_BoxClass, new List_BoxClass, parent),
      Combo_BNK(static_cast<List_BoxClass*>(BankList)),
      Combo_PRG(static_cast<List_BoxClass*>(ProgList))
{
    connect(Combo_BNK, &ListBox::Change, this, &WriteProgContainer::Combo_BNK_Change);
    Event_Open();
}

void WriteProgContainer::Event_Open()
{
    Combo_BNK->DeleteAllRows();
    // Row number equals bank number, counted from 0, and the handlers rely on it; the first column
    // shows it counted from 1. BankCount is itself a valid bank here.
    for (long long b = 0; b <= Program_Module::BankCount(); ++b)
        Combo_BNK->AddRow(QStringList{QString::number(b + 1), QStringLiteral("BANK ") + new_sup_module::FormatBank(b)});
    resizeMe();
}

// Rebuilds the program list for the chosen bank, one row per slot, so that the row index is the
// program number. Slots without a program get a row too, with empty name and category, and can be
// chosen as destinations.
void WriteProgContainer::Combo_BNK_Change()
{
    const long long bank = Combo_BNK->ListIndex();
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    Combo_PRG->DeleteAllRows();
    for (long long p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
        const ProgramRef& program = Declaration_Module::ZUV_PROG[bank][p];
        Combo_PRG->AddRow(QStringList{Module_GenSupport::FormatPrg(bank, p),
                                      program ? QString::fromLatin1(program->Name()) : QString(),
                                      program ? program->Category() : QString()});
    }
    // The current program number is marked in whichever bank is shown, so browsing banks keeps the
    // same slot as the proposal.
    Combo_PRG->SetListIndex(Program_Module::Cur_SPr);
}

bool WriteProgContainer::Action()
{
    const long long bank = Combo_BNK->ListIndex();
    const long long program = Combo_PRG->ListIndex();
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    // Without a slot chosen nothing is renamed, stored or sent.
    if (!edit || !Program_Module::SlotInUse(bank, program))
        return false;
    // Name and category go into the shared edit buffer before sending, since the buffer itself is
    // what is sent.
    edit->SetName(sper->text().toLatin1());
    edit->SetCat(categX);
    ZZZZZ::Send_Write_Program(*edit, bank, program);
    Bank_Module::Display_Banks();
    // The destination becomes the current program before the bank manager, if it is shown, is
    // asked to select it.
    Program_Module::Cur_SBn = bank;
    Program_Module::Cur_SPr = program;
    if (BankManagerView* manager = BankManagerView::Installed(); manager && new_sup_module::BANK_WIN)
        manager->SelectProgram(bank, program);
    edit->Display();
    return true;
}

WritePhantomContainer::WritePhantomContainer(QWidget* parent)
    : WritePage(true, new PhantomBankListClass(true), new BoundList<List_BoxClass>, parent),
      Combo_Bank(static_cast<PhantomBankListClass*>(BankList)),
      Combo_Prog(static_cast<BoundList<List_BoxClass>*>(ProgList))
{
    connect(Combo_Bank, &ListBox::Change, this, &WritePhantomContainer::Combo_Bank_Change);
    connect(Combo_Prog, &ListBox::Change, this, &WritePhantomContainer::Combo_Prog_Change);
}

WritePhantomContainer::~WritePhantomContainer()
{
    // The collection no longer fills or reads lists that are gone.
    if (PhantomClass* pc = collection()) {
        pc->Unbind(Combo_Bank);
        pc->Unbind(Combo_Prog);
    }
}

void WritePhantomContainer::populate()
{
    if (PhantomClass* pc = collection())
        pc->populate(Combo_Bank, Combo_Prog);
}

void WritePhantomContainer::Combo_Bank_Change()
{
    PhantomClass* pc = collection();
    // The collection works on whichever lists it is bound to. If those are other lists, a change
    // in this page must not make it act on them.
    if (pc && pc->LIST_BANK == Combo_Bank && pc->LIST_PROG == Combo_Prog)
        pc->Select_Bank();
}

void WritePhantomContainer::Combo_Prog_Change()
{
    PhantomClass* pc = collection();
    if (pc && pc->LIST_PROG == Combo_Prog)
        pc->phan_PROG = Combo_Prog->ListIndex();
}

bool WritePhantomContainer::action()
{
    PhantomClass* pc = collection();
    if (!pc)
        return false;
    // The collection stores only while it shows the user's banks.
    const bool active = pc->ACTIVE;
    pc->ACTIVE = true;
    const bool stored = pc->EXE_AddCurrentProg(sper->text(), categX, false);
    // Puts back the state found on entry, so the forced ACTIVE lasts for this one store, whether
    // it succeeded or not.
    pc->ACTIVE = active;
    return stored;
}

// ---------------------------------------------------------------------------
// The dialog

writesnd& writesnd::instance()
{
    // Made on first use and deleted on closing, so a reference must not be kept beyond the
    // dialog's close.
    if (!g_dialog)
        g_dialog = new writesnd;
    return *g_dialog;
}

bool writesnd::exists()
{
    return g_dialog != nullptr;
}

writesnd::writesnd()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Resizing a hidden widget holds its resize event back until it is shown, so ResizeMe does not
    // run before the pages below exist.
    resize(500, 554);
    setMinimumSize(500, 290);
    // Equal minimum and maximum widths leave the height alone adjustable.
    setMaximumSize(500, 32000);

    QFont buttons(QStringLiteral("Arial"));
    buttons.setPixelSize(12);
    auto button = [this, &buttons](const QString& text, QRect bounds) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(bounds);
        b->setFont(buttons);
        b->setAutoDefault(false);
        return b;
    };
    But_BANKS = button(QStringLiteral("BANKS"), {20, 4, 86, 22});
    But_PHANTOM = button(QStringLiteral("PHANTOM"), {112, 4, 86, 22});
    scl = button(QStringLiteral("Cancel"), {395, 31, 85, 22});
    oks = button(QStringLiteral("OK"), {395, 65, 86, 22});
    oks->setDefault(true);

    WritePhan = new WritePhantomContainer(this);
    WritePhan->setGeometry(PARKED, PAGE_TOP, PAGE_WIDTH, height() - PAGE_TOP);
    WritePhan->hide();
    WriteProg = new WriteProgContainer(this);
    WriteProg->setGeometry(PARKED, PAGE_TOP, PAGE_WIDTH, height() - PAGE_TOP);
    WriteProg->hide();

    TimerResize = new QTimer(this);
    TimerResize->setInterval(100);
    // Fires once, 100 ms after construction, to lay out both pages; later layouts come from
    // resizeEvent.
    TimerResize->setSingleShot(true);
    connect(TimerResize, &QTimer::timeout, this, &writesnd::ResizeMe);
    TimerResize->start();

    connect(But_BANKS, &QPushButton::clicked, this, [this] { set_Type(false); });
    connect(But_PHANTOM, &QPushButton::clicked, this, [this] { set_Type(true); });
    connect(scl, &QPushButton::clicked, this, &writesnd::close);
    connect(oks, &QPushButton::clicked, this, &writesnd::oks_Action);
    connect(WriteProg, &WritePage::categoryAsked, this, &writesnd::Categ_MouseDown);
    connect(WritePhan, &WritePage::categoryAsked, this, &writesnd::Categ_MouseDown);
}

writesnd::~writesnd()
{
    // Deletion follows some time after closing, and a new dialog may have been made by then; its
    // pointer must survive.
    if (g_dialog == this)
        g_dialog = nullptr;
}

void writesnd::ShowMe()
{
    if (!isVisible())
        New_Fun_Module::CenterWithSize(this);
    raise();
    activateWindow();
    // Where the platform gives no activation (no window system), the dialog
    // still opens on the edit buffer.
    if (!isActiveWindow())
        Event_Activate();
}

void writesnd::set_Type(bool phantom)
{
    // Remembered in the collection, so the choice outlives this dialog and applies when the next
    // one opens.
    if (PhantomClass* pc = collection())
        pc->WRITE_TYPE = phantom;
    WriteProg->move(phantom ? PARKED : 0, PAGE_TOP);
    WritePhan->move(phantom ? 0 : PARKED, PAGE_TOP);
    setWindowTitle(phantom ? QStringLiteral("Write Program to Phantom Banks")
                           : QStringLiteral("Write Program to ") + Prefex_Module::SYNTH_NAME());
    WritePhan->setVisible(phantom);
    WriteProg->setVisible(!phantom);
}

void writesnd::ResizeMe()
{
    WriteProg->resize(PAGE_WIDTH, height() - PAGE_TOP);
    // Both pages are resized, including the parked one, so switching needs no new layout.
    WritePhan->resize(PAGE_WIDTH, WriteProg->height());
    WriteProg->resizeMe();
    WritePhan->resizeMe();
}

// Starts the dialog over: a name or category entered but not stored is replaced by that of the
// edit buffer.
void writesnd::Event_Activate()
{
    set_Type(collection() && collection()->WRITE_TYPE);
    WritePhan->populate();
    WriteProg->takeEditBuffer();
    const long long bank = Program_Module::Cur_SBn;
    // If the row is already the right one, the handler is called directly, so the refill does not
    // depend on the row changing; the programs may have changed meanwhile.
    if (WriteProg->Combo_BNK->ListIndex() != bank)
        WriteProg->Combo_BNK->SetListIndex(bank);
    else
        WriteProg->Combo_BNK_Change();
    WriteProg->Combo_PRG->SetListIndex(Program_Module::Cur_SPr);
    WritePhan->takeEditBuffer();
}

void writesnd::oks_Action()
{
    // Without a collection the bank page acts. A false result leaves the dialog open for another
    // try.
    const bool done = collection() && collection()->WRITE_TYPE ? WritePhan->action() : WriteProg->Action();
    if (done)
        close();
}

void writesnd::Categ_MouseDown()
{
    PopupMenus::Menu menu;
    // The tag carries the category number, 0 to 25, so the choice does not depend on the label,
    // which comes from the library when one is loaded.
    for (long long c = 0; c < 26; ++c)
        menu.addItem(new_sup_module::PLIB ? new_sup_module::PLIB->Cat_Label[size_t(c)] : Categories::Name(c), c);
    ownWindowUp_ = true;
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    ownWindowUp_ = false;
    if (chosen)
        ChooseCategory(chosen->tag);
}

// Both pages take the category, so it is kept when the user switches between them.
void writesnd::ChooseCategory(long long category)
{
    WriteProg->showCategory(category);
    WritePhan->showCategory(category);
}

void writesnd::changeEvent(QEvent* event)
{
    // Back from another window: start again. Back from the dialog's own menu: go on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !ownWindowUp_)
        Event_Activate();
    QDialog::changeEvent(event);
}

// Unbinds the lists here, ahead of the deferred deletion, and before BindHome so that the home
// lists are bound last. Clearing g_dialog now keeps instance() from handing out a dialog that is
// about to be deleted.
void writesnd::closeEvent(QCloseEvent* event)
{
    // The phantom panel's own lists become the collection's lists again.
    if (PhantomClass* pc = collection()) {
        pc->Unbind(WritePhan->Combo_Bank);
        pc->Unbind(WritePhan->Combo_Prog);
        pc->BindHome();
    }
    // The next reference builds the dialog afresh.
    if (g_dialog == this)
        g_dialog = nullptr;
    QDialog::closeEvent(event);
}

void writesnd::keyPressEvent(QKeyEvent* event)
{
    // Cancel has no key: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Typed keys can play notes; a key that TypedNotes takes stops here, and the rest get normal
    // dialog handling such as Return for OK.
    if (TypedNotes::Press(event))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

void writesnd::keyReleaseEvent(QKeyEvent* event)
{
    TypedNotes::Release(event);
    QDialog::keyReleaseEvent(event);
}

void writesnd::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x0A, 0x0A, 0x0A));
}

void writesnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeMe();
}
