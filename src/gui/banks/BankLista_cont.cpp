/*
 * Lays out one program list per bank and turns the lists' signals into calls on the bank and
 * program modules. The constructor builds all the lists, including those for banks not in use,
 * which are hidden. Painting, refreshing and resizing then run over the banks in use, up to
 * Program_Module::BankCount(), which is the index of the last bank and not a count.
 */
#include "banks/BankLista_cont.h"

#include "banks/List_Box_Class.h"
#include "controls/ControlSupport.h"
#include "core/banks/Bank_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/midi/Program_Module.h"
#include "core/program/MH_Program.h"

#include <QKeyEvent>
#include <QPainter>

BankLista_cont::BankLista_cont(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    const long long last = Program_Module::BankCount();
    for (int i = 0; i < int(lists_.size()); ++i) {
        auto* list = new List_Box_Class(this);
        lists_[i] = list;
        // i is captured by value because the list calls this long after the loop has ended.
        list->get_BankNo = [i](long long) { return (long long)i; };
        list->get_ProgNo = [](long long row) { return row; };
        // The number of rows is fixed, so a row number is also the program number within the bank.
        for (int row = 0; row < Declaration_Module::PROGRAMS_PER_BANK; ++row)
            list->AddRow(QString());
        list->TakeDrags(i);
        connect(list, &List_Box_Class::ACTION, this, [](long long bank, long long program) {
            Program_Module::SelectPrg(bank, program);
        });
        connect(list, &List_Box_Class::Pop_Cat, this, [](long long bank, long long program, long long, long long) {
            Bank_Module::PopCatMenu(QStringLiteral("BN"), bank, program);
        });
        connect(list, &List_Box_Class::Pop_Menu, this, [](long long bank, long long program, long long, long long) {
            // Both numbers must be valid indexes into the table. An empty slot still opens the
            // menu, with an empty name.
            const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
            Bank_Module::ProgBankMenu(entry ? QString::fromLatin1(entry->trimName()) : QString(), bank, program);
        });
        // The list exists even for an unused bank, so pGrid returns a real object for each index
        // from 0 to 3.
        if (i > last) {
            list->setGeometry(-1000, LIST_TOP, LIST_WIDTH, 100);
            list->hide();
        } else {
            list->setGeometry(ListLeft(i), LIST_TOP, LIST_WIDTH, 100);
        }
    }
    // With last = 3 the width is 6 + 720 + 230 + 20 = 976. The height is left as it is.
    resize(ListLeft(last) + LIST_WIDTH + 20, height());
}

List_Box_Class* BankLista_cont::pGrid(long long i) const
{
    if (i < 0 || i >= static_cast<long long>(lists_.size()))
        return nullptr;
    return lists_[i];
}

void BankLista_cont::Refresh_ALL()
{
    // The bound is inclusive because BankCount() is the last index; the second test keeps the loop
    // inside the array.
    for (long long i = 0; i <= Program_Module::BankCount() && i < (long long)lists_.size(); ++i)
        lists_[i]->RefreshMe();
}

void BankLista_cont::Refresh_Changed()
{
    for (long long i = 0; i <= Program_Module::BankCount() && i < (long long)lists_.size(); ++i)
        lists_[i]->RefreshIfChanged();
}

void BankLista_cont::ResizeMe()
{
    // The first list's top serves for all, as they share LIST_TOP. A height of 600 gives 600 - 20
    // - 4 = 576; below 24 the result is held at 0.
    const int height = std::max(0, this->height() - lists_[0]->y() - 4);
    for (long long i = 0; i <= Program_Module::BankCount() && i < (long long)lists_.size(); ++i)
        lists_[i]->resize(LIST_WIDTH, height);
}

void BankLista_cont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x282828));
    g.setFont(ControlSupport::SystemFont(14, true));
    g.setPen(QColor(0xD7D7D7));
    // The captions are drawn by the container, with the baseline at 16, just above the lists' top
    // at 20.
    for (long long i = 0; i <= Program_Module::BankCount() && i < (long long)lists_.size(); ++i)
        g.drawText(lists_[i]->x() + 4, 16, QStringLiteral("Bank ") + new_sup_module::FormatBank(i));
}

void BankLista_cont::keyPressEvent(QKeyEvent* event)
{
    // Keys typed while the container itself has the focus go nowhere.
    event->accept();
}

void BankLista_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}
