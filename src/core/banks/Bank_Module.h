#pragma once
// Operations on the programs of bank memory for the bank lists, the library
// view and the program-write dialog.

#include <QString>

#include <functional>

namespace Bank_Module {

// The bank lists of the bank manager show bank memory again: those whose
// rows changed are redrawn.
void Display_Banks();

// The category pop-up: the names of library categories 0 to 25 at the
// pointer. Kind "BN": the chosen category is given to the bank program
// (bank, program), which is written to the instrument's slot. Kind "WR": it
// becomes the category the program-write dialog writes (Hooks().WriteCategoryChosen).
// Any other kind, or a dismissed menu, changes nothing.
void PopCatMenu(const QString& kind, long long bank, long long program);

// The context menu of a bank program: copy, paste (while the copy buffer
// holds programs), exchange (when the other source is set), rename, save,
// load and initialize, each acting on (bank, program); the right-clicked
// program becomes exchange source B whatever is chosen.
void ProgBankMenu(const QString& name, long long bank, long long program);

// Makes a bank in use the current bank and shows it on the library view's
// bank buttons (Hooks().Update_Captions); the current bank again changes nothing.
void Change_Current_Bank(long long bank);

// What the bank operations reach of the windows, set in GuiViews::InstallAll.
struct Installed {
    // The program-write dialog takes the category chosen for it.
    std::function<void(long long category)> WriteCategoryChosen;
    // The bank manager shows the current bank on its bank buttons.
    std::function<void()> Update_Captions;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("WriteCategoryChosen", WriteCategoryChosen);
        f("Update_Captions", Update_Captions);
    }
};
Installed& Hooks();

} // namespace Bank_Module
