#include "core/banks/NewLibrary_Module1.h"

#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace NewLibrary_Module1 {

void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower)
{
    Library_Class* library = new_sup_module::PLIB.get();
    if (!library || first < 0 || last < first || bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const int answer = Dialogs::MsgBox(upper + QLatin1Char('\n') + lower,
                                       Dialogs::OkCancel | Dialogs::IconQuestion);
    if (answer != Dialogs::Ok)
        return;
    last = std::min({last, static_cast<long long>(Declaration_Module::PROGRAMS_PER_BANK - 1),
                     first + std::min(library->COPY_COUNT, static_cast<long long>(library->COPY.size())) - 1});
    MH_Program staging;
    for (long long slot = first; slot <= last; ++slot) {
        const ProgramRef& entry = library->COPY[slot - first];
        if (!entry)
            continue;
        staging.CopyFrom(*entry);
        ZZZZZ::Send_Write_Program(staging, bank, slot);
    }
}

} // namespace NewLibrary_Module1
