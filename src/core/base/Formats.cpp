#include "core/base/Formats.h"

namespace Module_GenSupport {

QString FormatPrg(long long bank, long long program)
{
    const QString number = QStringLiteral("%1").arg(program + 1, 3, 10, QLatin1Char('0'));
    if (bank >= 0 && bank <= 3)
        return QString(QChar(char16_t(65 + bank))) + QStringLiteral(": ") + number;
    return QString::number(program + 1);
}

} // namespace Module_GenSupport

namespace new_sup_module {

QString FormatBank(long long bank)
{
    return QString(QChar(char16_t(65 + bank)));
}

} // namespace new_sup_module

namespace Categories {

namespace {

const char* const kDefaultNames[COUNT] = {
    "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead", "Res Lead", "Sync",
    "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass", "Brass", "Instruments", "Evolution", "Motion",
    "Synth", "Vox", "Bells", "Harmonics", "Sequence", "Percussion", "Noise", "Sound FX",
    "Pads", "Arpeggiator", "Harmonics", "Ring", "Noise", "Bright Bass", "Res Bass", "Sub Bass",
};
} // namespace

QString DefaultName(long long category)
{
    if (category < 0 || category >= COUNT)
        return QString();
    return QString::fromLatin1(kDefaultNames[category]);
}

QString Name(long long category)
{
    // A category byte comes from a file or the instrument and may be any
    // value: one that names no category goes by the first one's name, as the
    // lists show it.
    if (category < 0 || category >= COUNT)
        category = 0;
    return Hooks().Name ? Hooks().Name(category) : DefaultName(category);
}

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace Categories
