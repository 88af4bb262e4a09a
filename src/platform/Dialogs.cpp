#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace Dialogs {

namespace {
std::unique_ptr<Backend>& slot()
{
    static std::unique_ptr<Backend> b;
    return b;
}
} // namespace

Backend& backend()
{
    if (!slot())
        slot() = std::make_unique<QtBackend>();
    return *slot();
}

void setBackend(std::unique_ptr<Backend> b)
{
    slot() = std::move(b);
}

int MsgBox(const QString& text, int style, const QString& title)
{
    return backend().messageBox(text, style, title);
}

int QtBackend::messageBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Zuvov Varnel") : title);
    box.setText(text);
    switch (style & 0x0F) {
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (style & 0x70) {
    case IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case IconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case IconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Cancel:
        return Cancel;
    default:
        return Ok;
    }
}

QString QtBackend::openFile(const QString& title, const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString QtBackend::saveFile(const QString& title, const QString& filter, const QString& suggestedPath)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

QString QtBackend::chooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, folder);
}

int QtBackend::runModal(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace Dialogs
