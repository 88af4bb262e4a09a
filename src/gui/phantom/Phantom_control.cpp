/*
 * Lays out a panel with a bank list above a program list and ties both to the collection,
 * FileH::PhC. The upper place is shared by two lists, the collection's banks and the factory
 * banks, and SwitchPhan() shows one while parking the other out of sight. Before a selection is
 * handed to the collection, bind() names this panel's lists as the ones to work on. The first
 * showing runs Open(), which fills the lists; the destructor unbinds them again. Status texts are
 * cleared by a one-second timer.
 */
#include "phantom/Phantom_control.h"

#include "controls/Kel_But.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

PhantomClass* phantom()
{
    return FileH::PhC.get();
}

QLabel* label(QWidget* parent, const QString& text, QRgb colour, const QString& family, int points, QRect place)
{
    auto* l = new QLabel(text, parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(palette);
    QFont font(family);
    font.setPointSize(points);
    l->setFont(font);
    l->setGeometry(place);
    return l;
}

Kel_But* button(QWidget* parent, const QString& caption, QRect place)
{
    auto* b = new Kel_But(parent);
    b->setGeometry(place);
    // The caption is applied when the button raises OpenMe, not here. The lambda holds its own
    // copy of the text, since it can run after this function has returned.
    QObject::connect(b, &Kel_But::OpenMe, b, [b, caption] {
        b->SetMe(QString(), -1, 0);
        b->SetCaption(caption);
    });
    return b;
}

} // namespace

Phantom_control::Phantom_control(QWidget* parent) : QWidget(parent)
{
    // Tells Qt not to clear the background, so paintEvent() has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);

    TimerStat = new QTimer(this);
    TimerStat->setSingleShot(true);
    TimerStat->setInterval(1000);
    connect(TimerStat, &QTimer::timeout, this, &Phantom_control::TimerStat_Action);

    Combo_Prog = new PhantomProgListClass(this);
    Combo_Prog->setGeometry(6, 203, 379, 254);
    // Asked at each pop-up, so the menu follows a panel that has been moved. Without an installed
    // answer the panel's own screen position serves.
    Combo_Prog->GetParentleft = [this] {
        return getParentLeft ? getParentLeft() : (long long)mapToGlobal(QPoint(0, 0)).x();
    };
    Combo_Prog->GetParenttop = [this] {
        return getParentTop ? getParentTop() : (long long)mapToGlobal(QPoint(0, 0)).y();
    };
    connect(Combo_Prog, &PhantomProgListClass::updateStatus, this, &Phantom_control::ShowStatus);

    Combo_Bank = new PhantomBankListClass(true, this);
    Combo_Bank->SetColumnWidths(QStringLiteral("38,*"));
    Combo_Bank->setGeometry(6, 64, 379, 106);
    connect(Combo_Bank, &ListBox::Change, this, [this] {
        if (PhantomClass* phc = phantom()) {
            // Comes before Select_Bank(), which takes no list and works with those the collection
            // has been given.
            bind();
            phc->Select_Bank();
        }
    });

    Stat = label(this, QStringLiteral("-"), 0xFFFFFF, QStringLiteral("System"), 11, QRect(8, 25, 383, 16));

    FacList = new PhantomBankListClass(false, this);
    // Starts above the visible panel; SwitchPhan() brings it into place.
    FacList->setGeometry(565, -115, 379, 106);
    // The rows go in before Change is connected, so filling the list cannot set off a bank change
    // in the collection.
    for (long long i = 0; i <= Program_Module::BankCount(); ++i)
        FacList->AddRow({QString(), QStringLiteral("Factory Bank ") + new_sup_module::FormatBank(i)});
    connect(FacList, &ListBox::Change, this, [this] {
        if (PhantomClass* phc = phantom()) {
            bind();
            phc->Change_FactoryList(FacList->ListIndex());
        }
    });

    ButPhantomBanks = button(this, QStringLiteral("PHANTOM BANKS"), QRect(7, 4, 142, 18));
    But_Factory = button(this, QStringLiteral("FACTORY BANKS"), QRect(151, 4, 142, 18));
    But_Edit = button(this, QStringLiteral("EDIT"), QRect(335, 4, 54, 18));
    But_Edit->setToolTip(QStringLiteral("Edit Current Program"));
    connect(ButPhantomBanks, &Kel_But::Changed, this, [this] { SwitchPhan(true); });
    connect(But_Factory, &Kel_But::Changed, this, [this] { SwitchPhan(false); });
    connect(But_Edit, &Kel_But::Changed, this, [] {
        if (PhantomClass* phc = phantom())
            phc->Send_and_edit();
    });

    LabelB = label(this, QStringLiteral("Banks:"), 0xF7F7F7, QStringLiteral("Helvetica"), 12, QRect(6, 50, 106, 20));
    LabelP = label(this, QStringLiteral("Programs:"), 0xF7F7F7, QStringLiteral("Helvetica"), 12, QRect(6, 176, 106, 20));
}

Phantom_control::~Phantom_control()
{
    // The collection was given pointers to these lists, which Qt deletes as children after this
    // body. They are unbound while they still exist; a collection that is already gone needs
    // nothing.
    if (PhantomClass* phc = phantom()) {
        phc->Unbind(Combo_Bank);
        phc->Unbind(Combo_Prog);
        phc->Unbind(FacList);
    }
}

void Phantom_control::bind()
{
    PhantomClass* phc = phantom();
    if (!phc)
        return;
    phc->SetHome(Combo_Bank, Combo_Prog, FacList);
    phc->LIST_BANK = Combo_Bank;
    phc->LIST_PROG = Combo_Prog;
}

void Phantom_control::Open()
{
    // Each showing of the panel calls this, but the lists are set up only once, so hiding and
    // showing again keeps the chosen bank view.
    if (opened_)
        return;
    opened_ = true;
    PhantomClass* phc = phantom();
    if (!phc)
        return;
    phc->SetHome(Combo_Bank, Combo_Prog, FacList);
    phc->populate(Combo_Bank, Combo_Prog);
    SwitchPhan(true);
    ResizeMe();
}

void Phantom_control::SwitchPhan(bool phantomBanks)
{
    PhantomClass* phc = phantom();
    if (!phc)
        return;
    bind();
    // Set before the collection is called below, so that it already knows which kind of bank is on
    // show.
    phc->ACTIVE = phantomBanks;
    Combo_Prog->move(6, Combo_Prog->y());
    const int top = LabelB->y() + LabelB->height();
    if (phantomBanks) {
        FacList->hide();
        // ResizeMe() keeps each list's x, so the hidden list stays parked at -2000 through later
        // resizes until it is switched back in.
        FacList->move(-2000, FacList->y());
        Combo_Bank->move(Combo_Prog->x(), top);
        Combo_Bank->show();
        phc->Select_Bank();
    } else {
        Combo_Bank->hide();
        Combo_Bank->move(-2000, Combo_Bank->y());
        FacList->move(Combo_Prog->x(), top);
        FacList->show();
        phc->Change_FactoryList(0);
    }
    Combo_Prog->show();
    ResizeMe();
}

// Stacks label, bank list, label and program list from the top down, each placed from the bottom
// of the one before, so the order of the steps matters. Only heights and tops change; left edges
// and widths are kept.
void Phantom_control::ResizeMe()
{
    LabelB->move(LabelB->x(), 50);
    const int bankTop = LabelB->y() + LabelB->height();
    // Both bank lists show four rows plus 2 extra pixels: 4 x 22 + 2 = 90.
    const int bankHeight = int(4 * Combo_Bank->DefaultRowHeight() + 2);
    Combo_Bank->setGeometry(Combo_Bank->x(), bankTop, Combo_Bank->width(), bankHeight);
    FacList->setGeometry(FacList->x(), bankTop, FacList->width(), bankHeight);
    LabelP->move(LabelP->x(), bankTop + bankHeight);
    const int programTop = LabelP->y() + LabelP->height();
    // At least 1, because the height is divided by it below.
    const long long rowHeight = std::max<long long>(Combo_Prog->DefaultRowHeight(), 1);
    // A panel too low for one row keeps a list of no rows.
    const long long rows = std::max<long long>(0, (long long)std::trunc(double(height() - programTop - 6) / double(rowHeight)));
    // The height is cut to whole rows. In a panel 460 high with the program list at 180, 274
    // pixels are left; at 22 a row that is 12 rows, so the list becomes 266 high.
    Combo_Prog->setGeometry(Combo_Prog->x(), programTop, Combo_Prog->width(), int(rows * rowHeight + 2));
}

void Phantom_control::ShowStatus(const QString& text)
{
    // Starting a running timer begins its second anew, so an earlier text's timeout cannot wipe
    // this one too soon.
    TimerStat->start();
    Stat->setText(text);
}

void Phantom_control::TimerStat_Action()
{
    Stat->setText(QString());
}

void Phantom_control::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(40, 40, 40));
}

void Phantom_control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void Phantom_control::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Filling waits for the first showing, so a panel that is built but never shown leaves the
    // collection's lists alone.
    Open();
}
