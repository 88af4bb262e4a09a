#include "core/setup/OS_Update_Module.h"

namespace OS_Update_Module {

long long OSUPDATETYPE = 0;

namespace {

QString byteText(qsizetype offset, unsigned char value)
{
    return QStringLiteral("byte %1 (%2 hex)")
        .arg(offset + 1)
        .arg(QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

} // namespace

QString CheckUpdateFile(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    bool inMessage = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (!inMessage) {
            if (b != 0xF0)
                return byteText(i, b) + (i == 0 ? QStringLiteral(" does not start a system-exclusive message")
                                                : QStringLiteral(" follows the end of a message but starts none"));
            inMessage = true;
        } else if (b == 0xF7) {
            inMessage = false;
        } else if (b >= 0x80) {
            return byteText(i, b) + QStringLiteral(" inside a system-exclusive message is no data byte");
        }
    }
    if (inMessage)
        return QStringLiteral("the last message is cut short (the file does not end with F7)");
    return QString();
}

long long TargetSeconds(long long n)
{
    const float seconds = float(n) * 0.000352f;
    return static_cast<long long>(seconds);
}

QString LoadedText(long long n)
{
    return QStringLiteral("Loaded ") + QString::number(n) + QStringLiteral(" bytes.");
}

} // namespace OS_Update_Module
