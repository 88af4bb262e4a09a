#include "dialogs/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace Dialogs;

namespace {

// The modal boxes that are open, lowest first.
//
// A box has no owner: it lives in the function that runs it, so a window
// closing under it (the splash at the end of its run) can never delete it.
// It is tied to the window it blocks only as that window's transient, which
// the window system keeps it above; when another window appears or is
// activated while boxes are open (the editor shown by the splash), the boxes
// are tied to it instead and brought back on top, the highest one active, so
// that no window that ignores input can cover the box it waits for.
class ModalStack : public QObject {
public:
    static ModalStack& instance()
    {
        static ModalStack* stack = new ModalStack(qApp);
        return *stack;
    }

    // Runs box until it closes, above every window of the program.
    int run(QDialog& box)
    {
        push(box);
        const int result = box.exec();
        pop(box);
        return result;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !blockedByUs(*window))
            return false;
        if (event->type() == QEvent::Show && open_.first())
            tieTo(*open_.first(), window);
        restackSoon();
        return false;
    }

private:
    using QObject::QObject;

    void push(QDialog& box)
    {
        // The window it blocks: the box open so far, else the active window.
        QWidget* blocked = QApplication::activeModalWidget();
        if (!blocked)
            blocked = QApplication::activeWindow();
        tieTo(box, blocked && blocked->window() != &box ? blocked->window() : nullptr);
        if (open_.isEmpty())
            qApp->installEventFilter(this);
        open_.append(&box);
    }

    void pop(QDialog& box)
    {
        open_.removeAll(&box);
        open_.removeAll(nullptr);
        if (open_.isEmpty())
            qApp->removeEventFilter(this);
    }

    static void tieTo(QDialog& box, QWidget* blocked)
    {
        box.winId(); // the box's window, to tie before it is shown
        if (QWindow* own = box.windowHandle())
            own->setTransientParent(blocked ? blocked->windowHandle() : nullptr);
    }

    // A window of the program that the highest box blocks: not a box, not a
    // window of a box's own (its menus, its questions), not a pop-up.
    bool blockedByUs(QWidget& window) const
    {
        if (open_.isEmpty() || !open_.last() || QApplication::activeModalWidget() != open_.last())
            return false;
        if (window.windowModality() != Qt::NonModal)
            return false;
        const Qt::WindowType type = window.windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            return false;
        for (QWidget* w = &window; w; w = w->parentWidget())
            if (open_.contains(w))
                return false;
        return true;
    }

    // After the window system has shown or activated the other window.
    void restackSoon()
    {
        if (restackPending_)
            return;
        restackPending_ = true;
        QTimer::singleShot(0, this, [this] {
            restackPending_ = false;
            QDialog* top = nullptr;
            for (const QPointer<QDialog>& box : open_)
                if (box && box->isVisible()) {
                    box->raise();
                    top = box;
                }
            if (top)
                top->activateWindow();
        });
    }

    QList<QPointer<QDialog>> open_;
    bool restackPending_ = false;
};

int runModalBox(QDialog& box)
{
    return ModalStack::instance().run(box);
}

QString runFileDialog(QFileDialog& dialog)
{
    if (runModalBox(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

int QtDialogs::messageBox(const QString& text, int style, const QString& title)
{
    QMessageBox box;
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
    switch (runModalBox(box)) {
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

QString QtDialogs::openFile(const QString& title, const QString& filter, const QString& folder)
{
    QFileDialog dialog(nullptr, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

QString QtDialogs::saveFile(const QString& title, const QString& filter, const QString& suggestedPath)
{
    QFileDialog dialog(nullptr, title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

QString QtDialogs::chooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(nullptr, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog);
}

int QtDialogs::runModal(QDialog& dialog)
{
    return runModalBox(dialog);
}
