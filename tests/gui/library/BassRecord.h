#pragma once
// A library record for the window tests: 256 bytes of 05 named like "Bass 3"
// and filed under `category` in byte 117.

#include <QByteArray>
#include <QString>

inline QByteArray bassRecord(int n, int category)
{
    QByteArray block(256, '\x05');
    block.replace(184, 16, QStringLiteral("Bass %1").arg(n).toLatin1().leftJustified(16, ' '));
    block[117] = char(category);
    return block;
}
