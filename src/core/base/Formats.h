#pragma once
// How banks, programs and categories are shown to the user.

#include <QString>

#include <functional>

namespace Module_GenSupport {

// A bank slot as shown to the user: "A: 001" for bank 0, program 0; for a
// bank beyond D only the program number counted from 1.
QString FormatPrg(long long bank, long long program);

} // namespace Module_GenSupport

namespace new_sup_module {

// The bank letter: "A" for bank 0.
QString FormatBank(long long bank);

} // namespace new_sup_module

namespace Categories {

// The library's categories, which a program names in its category byte.
constexpr int COUNT = 32;

// The default name of a category; the empty text outside 0 to 31.
QString DefaultName(long long category);

// The name a category 0 to 31 goes by now: the one the program library gives
// it once its member is set, else the default name. Any other number goes by
// category 0's name.
QString Name(long long category);
// What the program library, built after this floor, provides: set in
// Startup::ConnectSubsystems.
struct Installed {
    // Where the current names are read.
    std::function<QString(long long category)> Name;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("Name", Name);
    }
};
Installed& Hooks();

} // namespace Categories
