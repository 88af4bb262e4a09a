#include "core/banks/NewLibrary_Module1.h"

#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace NewLibrary_Module1 {

void WritePrograms(long long bank, long long first, long long last, const QList<ProgramRef>& programs,
                   const QString& upper, const QString& lower)
{
    if (first < 0 || last < first || bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const int answer = Dialogs::MsgBox(upper + QLatin1Char('\n') + lower,
                                       Dialogs::OkCancel | Dialogs::IconQuestion);
    if (answer != Dialogs::Ok)
        return;
    last = std::min({last, static_cast<long long>(Declaration_Module::PROGRAMS_PER_BANK - 1),
                     first + static_cast<long long>(programs.size()) - 1});
    MH_Program staging;
    for (long long slot = first; slot <= last; ++slot) {
        const ProgramRef& entry = programs[slot - first];
        if (!entry)
            continue;
        staging.CopyFrom(*entry);
        ZZZZZ::Send_Write_Program(staging, bank, slot);
    }
}

void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower)
{
    const Library_Class* library = new_sup_module::PLIB.get();
    if (!library)
        return;
    const qsizetype held = std::min<qsizetype>(library->COPY_COUNT, library->COPY.size());
    WritePrograms(bank, first, last, library->COPY.mid(0, std::max<qsizetype>(held, 0)), upper, lower);
}

} // namespace NewLibrary_Module1
