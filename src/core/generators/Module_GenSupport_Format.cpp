/*
 * Turns a bank slot into display text: bank 2, program 4 gives "C: 005", while bank 4, program 4
 * gives "5".
 */
#include "core/generators/Module_GenSupport.h"

namespace Module_GenSupport {

QString FormatPrg(long long bank, long long program)
{
    const QString number = QStringLiteral("%1").arg(program + 1, 3, 10, QLatin1Char('0'));
    if (bank >= 0 && bank <= 3)
        return QString(QChar(char16_t(65 + bank))) + QStringLiteral(": ") + number;
    return QString::number(program + 1);
}

} // namespace Module_GenSupport
