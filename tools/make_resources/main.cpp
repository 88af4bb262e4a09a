// Draws the program's pictures and picture packs and builds its initial
// programs and factory banks, all into one folder:
//
//     zv_make_resources <Resources folder> <factory table>

#include "Packs.h"
#include "Pictures.h"
#include "Programs.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Drawing text needs a GUI application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zv_make_resources <Resources folder> <factory table>\n");
        return 2;
    }
    const QString folder = args.at(1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    QStringList errors;
    bool ok = Pictures::WriteAll(folder, errors);
    ok = Packs::WriteAll(folder, errors) && ok;
    ok = Programs::WriteAll(folder, args.at(2), errors) && ok;
    for (const QString& e : errors)
        std::fprintf(stderr, "zv_make_resources: %s\n", qPrintable(e));
    return ok ? 0 : 1;
}
