/*
 * Runs the pop-up menus for bank programs and passes each choice on to the code that carries it
 * out. A menu is built, shown at the pointer, and the chosen entry's tag then decides the call: a
 * ModPop operation, an exchange or a program write. The state involved, such as bank memory, the
 * copy buffer, the exchange sources and the current bank, lives in other modules. The bank manager
 * and the write dialog are reached through BankManagerView and Hooks(), each tested before use, so
 * a missing one is skipped.
 */
#include "core/banks/Bank_Module.h"

#include "core/banks/Bank_Module_Exchange.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/PopupMenus.h"

#include <QCursor>

namespace Bank_Module {

Installed& Hooks()
{
    // Created on the first call, so it can be filled at start-up whatever the order of static
    // initialization.
    static Installed installed;
    return installed;
}

void Display_Banks()
{
    if (BankManagerView* manager = BankManagerView::Installed())
        manager->RefreshBanks();
}

namespace {

// The categories the pop-up offers: 0 to 25.
constexpr long long OFFERED_CATEGORIES = 26;

// The context menu's tags.
enum MenuTag : long long { TagCopy = 1, TagPaste = 2, TagRename = 4, TagSave = 5, TagLoad = 6, TagInit = 7,
                           TagExchange = 77 };

void programOp(ModPop::ProgramOp op, long long bank, long long program)
{
    ModPop::ProgramListMenu(static_cast<long long>(op), bank, program);
}

} // namespace

void PopCatMenu(const QString& kind, long long bank, long long program)
{
    PopupMenus::Menu menu;
    for (long long i = 0; i < OFFERED_CATEGORIES; ++i)
        menu.addItem(Categories::Name(i), i);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    if (!chosen)
        return;
    const long long category = chosen->tag;
    if (kind == QLatin1String("WR")) {
        if (const auto& chosen = Hooks().WriteCategoryChosen)
            chosen(category);
        return;
    }
    // The slot is tested before the lookup below, which indexes ZUV_PROG directly with bank and
    // program.
    if (kind != QLatin1String("BN") || !Program_Module::SlotInUse(bank, program))
        return;
    const ProgramRef entry = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
    if (!entry)
        return;
    // The slot takes the new category once the program has gone out.
    MH_Program changed;
    // SetCat works on a copy because entry points at the very program that bank memory still
    // holds.
    changed.CopyFrom(*entry);
    changed.SetCat(category);
    ZZZZZ::Send_Write_Program(changed, bank, program);
}

void ProgBankMenu(const QString& name, long long bank, long long program)
{
    const QString trimmed = name.trimmed();
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Copy ") + trimmed, TagCopy);
    const Library_Class* library = new_sup_module::PLIB.get();
    if (library && !library->Copy_RangeString(false).isEmpty())
        menu.addItem(QStringLiteral("Paste ") + library->Copy_RangeString(true), TagPaste);
    // Source B has to be set before is_Exchange_Ready and the caption read it. With source A at
    // bank 0, program 5, a click on that same slot offers no exchange, while a click on program 6
    // does.
    Exchange_SetSource_B(bank, program);
    if (is_Exchange_Ready())
        menu.addItem(ExchangeTwoProgNames(), TagExchange);
    menu.addItem(QStringLiteral("Rename ") + trimmed, TagRename);
    menu.addItem(QStringLiteral("-"), 0);
    menu.addItem(QStringLiteral("Save ") + trimmed, TagSave);
    menu.addItem(QStringLiteral("Load Program"), TagLoad);
    menu.addItem(QStringLiteral("-"), 0);
    menu.addItem(QStringLiteral("Initialize "), TagInit);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    // Source B stays recorded even when the menu is dismissed or the slot turns out not to be in
    // use.
    if (!chosen || !Program_Module::SlotInUse(bank, program))
        return;
    switch (chosen->tag) {
    case TagCopy:
        programOp(ModPop::ProgramOp::CopyBankProgram, bank, program);
        break;
    case TagPaste:
        programOp(ModPop::ProgramOp::PasteToBank, bank, program);
        break;
    case TagRename:
        programOp(ModPop::ProgramOp::RenameBankProgram, bank, program);
        break;
    case TagSave:
        programOp(ModPop::ProgramOp::SaveBankProgram, bank, program);
        break;
    case TagLoad:
        programOp(ModPop::ProgramOp::LoadProgram, bank, program);
        break;
    case TagInit:
        programOp(ModPop::ProgramOp::InitializeBankSlot, bank, program);
        break;
    case TagExchange:
        if (is_Exchange_Ready())
            Exchange_Execute();
        break;
    default:
        break;
    }
}

void Change_Current_Bank(long long bank)
{
    if (bank == Program_Module::Cur_SBn || !Program_Module::BankInUse(bank))
        return;
    Program_Module::Cur_SBn = bank;
    // The hook is given no bank number, so Cur_SBn must already hold the new bank when it runs.
    if (const auto& captions = Hooks().Update_Captions)
        captions();
}

} // namespace Bank_Module
