#pragma once
// How the library reaches bank memory's writers, the bank lists and the bank
// reception, which are built after it: the banks' members, set in
// Startup::ConnectSubsystems. Until then the library writes nothing into bank
// memory, redraws no bank list and opens no reception.

#include <QList>
#include <QString>

#include <functional>

namespace BankAccess {

struct Installed {
    // Writes the copy buffer's programs into slots first to last of the bank
    // once the user confirms the question made of the two lines.
    std::function<void(long long bank, long long first, long long last, const QString& upper,
                       const QString& lower)>
        EXE_PasteToProgramBank;
    // The same with the library records `items` of the category.
    std::function<void(long long bank, long long first, long long last, long long category, const QString& upper,
                       const QString& lower, const QList<long long>& items)>
        EXE_WriteProgramsFromLib;
    // Redraws every bank list of the bank manager from bank memory.
    std::function<void()> Display_Banks;
    // Shows the bank reception window for what MIDI_Module::Receive_TYPE asks for.
    std::function<void()> ShowReception;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("EXE_PasteToProgramBank", EXE_PasteToProgramBank);
        f("EXE_WriteProgramsFromLib", EXE_WriteProgramsFromLib);
        f("Display_Banks", Display_Banks);
        f("ShowReception", ShowReception);
    }
};

// What the banks installed.
Installed& Hooks();

// Each calls what the banks installed, or does nothing.
void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower);
void EXE_WriteProgramsFromLib(long long bank, long long first, long long last, long long category,
                              const QString& upper, const QString& lower, const QList<long long>& items);
void Display_Banks();
void ShowReception();

} // namespace BankAccess
