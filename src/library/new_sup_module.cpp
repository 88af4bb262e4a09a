/*
 * Holds the shared library pointer, names banks by letter and opens the window for receiving one.
 */
#include "library/new_sup_module.h"

#include "banks/M_REC.h"
#include "library/Library_Class.h"
#include "midi/MIDI_Module.h"

namespace new_sup_module {

Library_Class* PLIB = nullptr;
bool BANK_WIN = false;

QString FormatBank(long long bank)
{
    return QString(QChar(char16_t(65 + bank)));
}

void Z08_RECEIVE_BANK(long long bank)
{
    // Set before the window shows; bank 0 becomes type 1.
    MIDI_Module::Receive_TYPE = bank + 1;
    M_REC::instance().show();
}

} // namespace new_sup_module
