#include "core/app/New_Fun_Module.h"

namespace New_Fun_Module {

bool MousePad_ON = false;

QByteArray AssertString(const QByteArray& text, long long length)
{
    if (length <= 0)
        return QByteArray();
    if (text.size() > length)
        return text.left(static_cast<qsizetype>(length));
    QByteArray out = text;
    if (out.size() < length)
        out.append(QByteArray(static_cast<qsizetype>(length) - out.size(), ' '));
    return out;
}

long long AssertSize(long long value, long long low, long long high)
{
    if (value < low)
        return low;
    if (high < value)
        return high;
    return value;
}

} // namespace New_Fun_Module
