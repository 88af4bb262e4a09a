#pragma once
// The program lists' view mode, the lists' pop-up menu and the bank writers:
// a change of bank programs that the user asked for becomes program writes to
// the instrument once the user has confirmed it.

#include "core/base/Programs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace NewLibrary_Module1 {

// The row height of every program list, which carries the view mode: 48
// "Expanded", 20 "Name Only", 32 "Names and Category". 48 at start-up, never saved.
extern long long RowsHeight;
// The row height of a view mode: 0 gives 48, 1 gives 20, any other 32.
long long RowHeightOfMode(long long mode);
// Sets RowsHeight for the mode and, while the bank manager is open, hands the
// mode to its program lists.
void Change_List_View_Mode(long long mode);

// Shows a pop-up menu at the screen position with one item per text ("-" a
// separator, an empty text left out) and gives the chosen text's index in
// the list, or -1 when the menu is dismissed.
long long PopMenu(const QStringList& items, long long x, long long y);

// Writes programs 0, 1, ... into targets first to last of the bank once the user
// confirms the question made of the two lines; Cancel writes nothing. A bank
// outside 0 to BankCount, targets outside 0-127 and programs the list does not
// hold are not written.
void WritePrograms(long long bank, long long first, long long last, const QList<ProgramRef>& programs,
                   const QString& upper, const QString& lower);

// WritePrograms with the copy buffer's entries; without a library nothing is
// asked.
void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower);

// WritePrograms with the library records `items` of the category.
void EXE_WriteProgramsFromLib(long long bank, long long first, long long last, long long category,
                              const QString& upper, const QString& lower, const QList<long long>& items);

// The selected model's initial program into each listed slot of the bank, in
// the order listed; half a second after the window closes, confirmed or not,
// the current program is selected again on the instrument.
void EXE_Initialize_Programs_In_Bank(long long bank, const QString& upper, const QString& lower,
                                     const QList<long long>& targets);

// The selection that an initialization has still to make again dropped, as a
// new process has none waiting; the test programs call it between tests, the
// program never does.
void ResetForTest();

} // namespace NewLibrary_Module1
