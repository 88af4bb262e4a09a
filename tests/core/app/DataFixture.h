#pragma once
// Bank memory filled with recognisable programs, temporary files and factory
// banks of the tests' own making.

#include "core/app/ZOR_FileL_Module.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "support/Builders.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace fixture {

// A 256-byte block that differs for every bank, program and seed.
inline QByteArray block(int bank, int program, int seed = 0)
{
    return build::Block::pattern(bank * 131 + program * 17 + seed * 7, 5);
}

// The 98304 bytes of banks 0 to 2 made of block(b, p, seed).
inline QByteArray allBanks(int seed = 0)
{
    QByteArray out;
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            out += block(b, p, seed);
    return out;
}

// Fills banks 0 to 3 of bank memory with block(b, p, seed).
inline void fillBankMemory(int seed = 0)
{
    build::fillBankMemory([seed](int b, int p) { return block(b, p, seed); }, 4);
}

inline QByteArray slot(int bank, int program)
{
    const ProgramRef& p = Declaration_Module::ZUV_PROG[bank][program];
    return p ? p->GetData() : QByteArray("<none>");
}

inline QString path(const QString& name)
{
    return TestEnvironment::dataFolder() + QLatin1Char('/') + name;
}

inline void writeFile(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(data);
}

inline QByteArray readFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Points the Resources folder at a private one holding the given factory
// banks of both models (before anything reads a bundle item).
inline void installFactoryBanks(const QByteArray& desktop, const QByteArray& keyboard)
{
    const QString folder = TestEnvironment::dataFolder() + QStringLiteral("/Resources");
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/zuvovbanksDK.dat"), desktop);
    writeFile(folder + QStringLiteral("/zuvovbanksKB.zuv"), keyboard);
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.toUtf8());
}

inline QByteArray allBanksFile(const QByteArray& body)
{
    return ZOR_FileL_Module::DATA_START + body + ZOR_FileL_Module::DATA_END;
}

} // namespace fixture
