#pragma once
// A library record for the tests: 256 bytes that tell it apart by its seed,
// its category in byte 117 and its name, blank-padded to 16.

#include <QByteArray>

inline QByteArray record(int seed, int category, const QByteArray& name = "Rec")
{
    QByteArray r(256, '\0');
    for (int i = 0; i < 256; ++i)
        r[i] = char((seed * 31 + i) & 0xFF);
    r[117] = char(category);
    r.replace(184, 16, name.leftJustified(16, ' ', true));
    return r;
}
