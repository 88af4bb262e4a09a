/*
 * Formats programs as dumps and appends them to Q_BANK_Q, singly or a bank at a time in number
 * order.
 */
#include "core/program/ZOR_Format_Programs.h"

#include "core/base/Programs.h"
#include "core/program/ZZZZZ_Programs.h"

namespace ZOR_Format {

void Format_Program_Set(const MH_Program& program, long long bank, long long number)
{
    Q_BANK_Q.append(ZZZZZ::Format_MH_Program(program, bank, number));
}

void Format_Program_Bank(long long bank, bool reset)
{
    // Runs before the range check, so a reset with a bad bank still empties the queue.
    if (reset)
        Q_BANK_Q = QList<QByteArray>();
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const MH_Program empty;
    for (int number = 0; number < Declaration_Module::PROGRAMS_PER_BANK; ++number) {
        const ProgramRef& program = Declaration_Module::ZUV_PROG[bank][number];
        // An empty slot is queued as a default program, keeping the bank's dumps complete.
        Format_Program_Set(program ? *program : empty, bank, number);
    }
}

} // namespace ZOR_Format
