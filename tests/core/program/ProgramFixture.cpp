#include "ProgramFixture.h"

#include "core/midi/ZOR_Zip.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace ProgramFixture {

QByteArray desktopInitial()
{
    return patterned(11, "Fixture Init DK");
}

void useResources()
{
    // The folder is made once; every test that uses it points the program at it.
    static QTemporaryDir* dir = nullptr;
    if (dir) {
        qputenv("ZUVOV_VARNEL_RESOURCES", (dir->path() + QLatin1Char('/')).toLocal8Bit());
        return;
    }
    dir = new QTemporaryDir;
    const QString root = dir->path() + QLatin1Char('/');

    // The initial programs hold their packed bytes from the sixth byte on.
    QFile dk(root + QStringLiteral("InitialProgramDK.m_p"));
    dk.open(QIODevice::WriteOnly);
    dk.write(QByteArray("\xF0\x01\x25\x03\x00", 5) + ZOR_Zip::PackData(desktopInitial()) + QByteArray("\xF7", 1));
    dk.close();
    QFile kb(root + QStringLiteral("InitialProgramKB.m_p"));
    kb.open(QIODevice::WriteOnly);
    kb.write(QByteArray(100, '\x11')); // cut short: damaged
    kb.close();

    QImage strip(300, 48, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 48; ++y)
            strip.setPixel(x, y, x < 120 ? STRIP_LEFT : x < 240 ? STRIP_RIGHT : STRIP_UNUSED);
    strip.save(root + QStringLiteral("ZuLCD_2.bmp"), "BMP");

    qputenv("ZUVOV_VARNEL_RESOURCES", root.toLocal8Bit());
}

} // namespace ProgramFixture
