/*
 * Fills one program list from a category or a bank, whichever button was pressed last, and keeps
 * it in step with bank memory. A button press records the choice in shows_ and shown_, fills PrCat
 * and then writes the status line, which reads the new row count. Refresh uses the recorded choice
 * later: it queues a single refreshNow, which repaints the list if the slots are still the same
 * and rebuilds it otherwise. The slot behind each row lives in PrCat's BANK and PROG, which the
 * callbacks set in the constructor read.
 */
#include "banks/CatBankCont.h"

#include "banks/List_Box_Class.h"
#include "controls/ControlSupport.h"
#include "controls/Kel_But.h"
#include "core/banks/BankRows.h"
#include "core/base/Formats.h"
#include "core/midi/Program_Module.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

Kel_But* makeButton(QWidget* parent, int left, int top, int width, const QString& caption)
{
    auto* button = new Kel_But(parent);
    button->setGeometry(left, top, width, 18);
    button->setFocusPolicy(Qt::NoFocus);
    // The caption is given when the button opens, after its standard look.
    QObject::connect(button, &Kel_But::OpenMe, button, [button, caption] {
        button->SetMe(QString(), -1, 0);
        button->SetCaption(caption);
    });
    // It opens with the view, as a hidden button (bank D, the view modes)
    // would never open by being shown.
    button->Event_Open();
    return button;
}

} // namespace

CatBankCont::CatBankCont(QWidget* parent) : QWidget(parent)
{
    // The widget is not shown yet, so Qt holds the resize event back until it is; by then PrCat
    // exists, which resizeEvent uses without a check.
    resize(WIDTH, HEIGHT);
    // Creation order is the tab order: categories 0-25, the hidden view-mode
    // buttons, the status line, the banks, categories 26-31, the list.
    const auto categoryButton = [this](long long i) {
        // Names the library has at opening; later names do not reach the buttons.
        butC_[size_t(i)] = makeButton(this, 258 + 88 * int(i % 3), 110 + 26 * int(i / 3), 86, Categories::Name(i));
        connect(butC_[size_t(i)], &Kel_But::Changed, this, [this, i] { ButC_Changed(i); });
    };
    // Three buttons to a row: number 25 has column 25 % 3 = 1 and row 25 / 3 = 8, so it sits at x
    // 258 + 88 = 346 and y 110 + 208 = 318.
    for (long long i = 0; i < 26; ++i)
        categoryButton(i);
    const QString modes[] = {QStringLiteral("Normal"), QStringLiteral("Split A | B"), QStringLiteral("Stack A + B")};
    for (int m = 0; m < 3; ++m) {
        butS_[size_t(m)] = makeButton(this, 288 + 88 * m, -30, 86, modes[m]);
        butS_[size_t(m)]->hide();
    }
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(25, 0, 245, 20);
    QFont statFont(QStringLiteral("Arial"));
    statFont.setPixelSize(12);
    statFont.setBold(true);
    Stat->setFont(statFont);
    Stat->setStyleSheet(QStringLiteral("color: #E1E1E1; background: transparent;"));
    for (long long b = 0; b < 4; ++b) {
        butB_[size_t(b)] = makeButton(this, 258 + 66 * int(b), 22, 64, QStringLiteral("Bank ") + new_sup_module::FormatBank(b));
        connect(butB_[size_t(b)], &Kel_But::Changed, this, [this, b] { ButB_Changed(b); });
        // Buttons of banks not in use are hidden but still made, so butB_ holds no null pointer.
        butB_[size_t(b)]->setVisible(b <= Program_Module::BankCount());
    }
    for (long long i = 26; i < 32; ++i)
        categoryButton(i);
    PrCat = new List_Box_Class(this);
    PrCat->setGeometry(10, 20, 238, 409);
    // Add_Row adds the row before it extends BANK and PROG, so a row can be asked for while its
    // slot is not stored yet; it then answers 0. Only the upper end is checked, as List_Box_Class
    // asks for no row below 0.
    PrCat->get_BankNo = [this](long long row) { return row < (long long)PrCat->BANK.size() ? PrCat->BANK[size_t(row)] : 0; };
    PrCat->get_ProgNo = [this](long long row) { return row < (long long)PrCat->PROG.size() ? PrCat->PROG[size_t(row)] : 0; };
    connect(PrCat, &List_Box_Class::ACTION, this, [](long long bank, long long program) {
        Program_Module::SelectPrg(bank, program);
    });
}

void CatBankCont::ButC_Changed(long long category)
{
    // The check also covers showCategory, which indexes butC_ without one of its own.
    if (category < 0 || category >= (long long)butC_.size())
        return;
    shows_ = Shows::Category;
    shown_ = category;
    PrCat->Populate_Cat(category);
    showCategory(category);
}

void CatBankCont::ButB_Changed(long long bank)
{
    if (bank < 0 || bank >= (long long)butB_.size())
        return;
    shows_ = Shows::Bank;
    shown_ = bank;
    PrCat->Populate_Bank(bank);
    showBank(bank);
}

void CatBankCont::showCategory(long long category)
{
    Stat->setText(QStringLiteral("Caregory: ") + butC_[size_t(category)]->Caption + QStringLiteral("   (")
                  + QString::number(PrCat->RowCount()) + QLatin1Char(')'));
}

void CatBankCont::showBank(long long bank)
{
    Stat->setText(QStringLiteral("Bank: ") + butB_[size_t(bank)]->Caption + QStringLiteral("   (")
                  + QString::number(PrCat->RowCount()) + QLatin1Char(')'));
}

void CatBankCont::Refresh()
{
    if (shows_ == Shows::Nothing || refreshPending_)
        return;
    // Further calls return early until the timer fires. The flag is cleared before refreshNow
    // runs, so a change reported during the refresh queues another one.
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refreshNow();
    });
}

void CatBankCont::refreshNow()
{
    if (shows_ == Shows::Bank) {
        // The same 128 slots: painted anew only where bank memory changed them.
        PrCat->RefreshIfChanged();
        return;
    }
    // A category: the programs that carry it now, the picked one kept where
    // the list still holds it, from the same top row.
    const std::vector<ProgramSlot> found = BankRows::CategorySlots(shown_);
    // DeleteAllRows leaves BANK and PROG as they were, so the row count is compared too. If a
    // category of 3 programs drops to none, BANK still has 3 entries beside 0 rows; when the same
    // 3 return, only the row count shows that the list must be refilled.
    bool same = found.size() == PrCat->BANK.size() && (long long)found.size() == PrCat->RowCount();
    for (size_t r = 0; same && r < found.size(); ++r)
        same = found[r].list == PrCat->BANK[r] && found[r].index == PrCat->PROG[r];
    if (same) {
        PrCat->RefreshIfChanged();
        return;
    }
    // The pick is remembered by its slot, not its row, because rows shift: when a program above it
    // leaves the category, a pick in row 5 belongs in row 4.
    const long long picked = PrCat->ListIndex();
    const bool hadPick = picked >= 0 && picked < (long long)PrCat->BANK.size();
    const long long bank = hadPick ? PrCat->BANK[size_t(picked)] : -1;
    const long long program = hadPick ? PrCat->PROG[size_t(picked)] : -1;
    const long long top = PrCat->ScrollPosition();
    // Keeps the Change handler quiet while the rows are replaced; otherwise a moved list index
    // could raise ACTION and select another program on the instrument.
    PrCat->blocked = true;
    PrCat->DeleteAllRows();
    for (const ProgramSlot& slot : found)
        PrCat->Add_Row(slot.list, slot.index);
    PrCat->blocked = false;
    long long row = -1;
    for (size_t r = 0; hadPick && r < PrCat->BANK.size(); ++r)
        if (PrCat->BANK[r] == bank && PrCat->PROG[r] == program)
            row = (long long)r;
    PrCat->SetScrollPosition(top);
    PrCat->setListindex(row);
    showCategory(shown_);
}

void CatBankCont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x282828));
    g.setFont(ControlSupport::SystemFont(12));
    g.setPen(QColor(0xE1E1E1));
    g.drawText(butB_[0]->x() + 2, butB_[0]->y() - 8, QStringLiteral("User Banks:"));
    g.drawText(butC_[0]->x() + 2, butC_[0]->y() - 8, QStringLiteral("Category:"));
}

void CatBankCont::ResizeMe()
{
    // At the full height of 534 with the list at y 20 this gives 534 - 20 - 10 = 504, replacing
    // the 409 set in the constructor. Below a height of 30 the list gets 0 rather than a negative
    // height.
    PrCat->resize(PrCat->width(), std::max(0, height() - PrCat->y() - 10));
}

void CatBankCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}
