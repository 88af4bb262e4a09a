#pragma once
// What the phantom bank tests share: a collection made fresh on the Desktop,
// banks and program dumps whose bytes tell them apart.

#include "core/base/Model.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZZZZZ.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/MH_Program.h"
#include "support/Builders.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace PhantomTests {

constexpr int kBank = 32768;

// 128 whole programs, program p of bank `seed` named "SIM seed-p".
using build::bank;

// The program dumps of a bank's programs, addressed to bank `to`, by the
// model named in their header.
inline QByteArray dumps(const QByteArray& banks, long long to, long long model, int count = 128)
{
    QByteArray out;
    for (int p = 0; p < count; ++p)
        out += build::programDump(banks.mid((p % 128) * 256, 256), int(model), int(to), p % 128);
    return out;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The Desktop is selected before the collection is made.
struct Desktop {
    Desktop()
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    }
};

class Phantom : public ::testing::Test {
protected:
    void SetUp() override
    {
        phantom.ACTIVE = true;
        TestEnvironment::dialogs().clear();
    }
    QStringList messages() const { return TestEnvironment::dialogs().messages(); }
    QString path(const QString& name) const { return TestEnvironment::dataFolder() + QLatin1Char('/') + name; }

    Desktop desktop;
    PhantomClass phantom;
};

} // namespace PhantomTests
