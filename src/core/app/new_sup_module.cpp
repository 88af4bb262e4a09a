/*
 * Blanks out the marks before trimming, so those at either end vanish too.
 */
#include "core/app/new_sup_module.h"

namespace new_sup_module {

QString checkFileName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (QStringLiteral("/\\|.,:;").contains(c))
            c = QLatin1Char(' ');
    qsizetype first = 0;
    qsizetype last = out.size();
    while (first < last && out.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && out.at(last - 1) == QLatin1Char(' '))
        --last;
    // A name of blanks and marks alone leaves first equal to last: empty.
    return out.mid(first, last - first);
}

} // namespace new_sup_module
