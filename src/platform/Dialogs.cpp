#include "platform/Dialogs.h"

#include <QtDebug>
#include <utility>

namespace Dialogs {

namespace {

// What answers while no dialogs are installed (the core run without its GUI):
// nothing is shown, the text is logged, and every box is closed as a user
// closes it without choosing.
class Unattended : public Backend {
public:
    int messageBox(const QString& text, int style, const QString& title) override
    {
        qWarning().noquote() << "Message box not shown (no dialogs installed):"
                             << (title.isEmpty() ? text : title + QStringLiteral(": ") + text);
        switch (style & 0x0F) {
        case OkCancel:
        case YesNoCancel:
            return Cancel;
        case YesNo:
            return No;
        default:
            return Ok;
        }
    }
    QString openFile(const QString& title, const QString&, const QString&) override
    {
        qWarning().noquote() << "Open dialog not shown (no dialogs installed):" << title;
        return {};
    }
    QString saveFile(const QString& title, const QString&, const QString&) override
    {
        qWarning().noquote() << "Save dialog not shown (no dialogs installed):" << title;
        return {};
    }
    QString chooseFolder(const QString& title, const QString&) override
    {
        qWarning().noquote() << "Folder dialog not shown (no dialogs installed):" << title;
        return {};
    }
    int runModal(QDialog&) override
    {
        qWarning() << "Modal window not shown (no dialogs installed)";
        return 0; // rejected
    }
};

std::unique_ptr<Backend>& slot()
{
    static std::unique_ptr<Backend> b;
    return b;
}

} // namespace

Backend& backend()
{
    if (!slot())
        slot() = std::make_unique<Unattended>();
    return *slot();
}

std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> b)
{
    return std::exchange(slot(), std::move(b));
}

int MsgBox(const QString& text, int style, const QString& title)
{
    return backend().messageBox(text, style, title);
}

} // namespace Dialogs
