/*
 * Runs the small window that files one program. AddToLib and AddToSnap differ only in the caption;
 * both go through prepare, which loads ATL and categX, the state that the category menu and OK
 * then work on. The name stays in the edit field until OK writes it into ATL. Both buttons end in
 * close(), which also deletes the window.
 */
#include "library/AddToWin.h"

#include "controls/CenterWithSize.h"
#include "core/library/LibraryFiling.h"
#include "core/library/LibraryNotice.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "platform/DarkMode.h"
#include "platform/PopupMenus.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// A QPointer turns null by itself when the window is deleted after closing, which is what makes
// the next instance() build a new one.
QPointer<AddToWin>& slot()
{
    static QPointer<AddToWin> window;
    return window;
}

QString categoryName(long long category)
{
    // Without a library, or for an index outside 0 to CATEGORY_COUNT - 1, the name is empty, and
    // PopCatAP leaves such entries out.
    if (!new_sup_module::PLIB || category < 0 || category >= Library_Class::CATEGORY_COUNT)
        return QString();
    return new_sup_module::PLIB->Cat_Label[size_t(category)];
}

QLabel* label(const QString& text, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, int left)
{
    auto* b = new QPushButton(text, parent);
    // Both buttons share one row and size. Cancel at 71 ends at 140, leaving 12 pixels before OK
    // at 152.
    b->setGeometry(left, 83, 69, 22);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    b->setFont(font);
    return b;
}

} // namespace

AddToWin& AddToWin::instance()
{
    if (!slot())
        slot() = new AddToWin;
    return *slot();
}

bool AddToWin::exists()
{
    return !slot().isNull();
}

AddToWin::AddToWin()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(291, 110);
    SText = label(QStringLiteral("Add To Librarian:"), this, QRect(42, 8, 209, 20));
    EText = new QLineEdit(this);
    EText->setGeometry(42, 29, 209, 23);
    Categ1 = label(QStringLiteral("Program Category:"), this, QRect(40, 55, 111, 20));
    Categ = label(QStringLiteral("Category"), this, QRect(163, 55, 108, 20));
    QFont bold = Categ->font();
    bold.setBold(true);
    Categ->setFont(bold);
    // Dark blue reads poorly on a dark window: there the label keeps the text colour.
    if (!Platform::IsDarkMode()) {
        QPalette palette = Categ->palette();
        palette.setColor(QPalette::WindowText, QColor(0x000040));
        Categ->setPalette(palette);
    }
    // A QLabel has no clicked signal, so presses on either label reach PopCatAP through
    // eventFilter.
    Categ1->installEventFilter(this);
    Categ->installEventFilter(this);
    PushButton1 = button(QStringLiteral("Cancel"), this, 71);
    PushButton1->setAutoDefault(false);
    PushButton2 = button(QStringLiteral("OK"), this, 152);
    PushButton2->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &AddToWin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AddToWin::PushButton2_Action);
}

void AddToWin::AddToLib(const MH_Program& program)
{
    prepare(program, QStringLiteral("Add To Librarian:"));
}

void AddToWin::AddToSnap(const MH_Program& program)
{
    prepare(program, QStringLiteral("Add Program Snap Shot:"));
}

void AddToWin::prepare(const MH_Program& program, const QString& caption)
{
    // ATL must be filled first, as the category and name below are read from the copy.
    ATL = MH_Program();
    ATL.SetData(program.GetData());
    TypeX = 0;
    SText->setText(caption);
    categX = ATL.Cat();
    EText->setText(QString::fromLatin1(ATL.trimName()));
    Categ->setText(ATL.Category());
    New_Fun_Module::CenterWithSize(this);
    raise();
    EText->setFocus();
}

void AddToWin::PopCatAP()
{
    PopupMenus::Menu menu;
    // The tag carries the category number, because skipped names shift the menu rows: if category
    // 1 has no name, the second row is category 2. Dismissing the menu leaves categX and the label
    // as they were.
    for (long long n = 0; n < Library_Class::CATEGORY_COUNT; ++n)
        if (const QString name = categoryName(n); !name.isEmpty())
            menu.addItem(name, n);
    if (const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos())) {
        categX = chosen->tag;
        Categ->setText(categoryName(categX));
    }
}

void AddToWin::PushButton1_Action()
{
    close();
}

void AddToWin::PushButton2_Action()
{
    // Names are Latin-1 bytes wherever they are read and shown.
    if (const QByteArray typed = EText->text().toLatin1(); !typed.isEmpty())
        ATL.SetName(typed);
    // While the bank manager is closed, its library view is left as it was.
    if (LibraryFiling::Add_Program(ATL.Data, categX, false) && new_sup_module::BANK_WIN)
        LibraryNotice::Raise();
    close();
}

bool AddToWin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        PopCatAP();
        // The press is not consumed, so the label still receives it once the menu is done.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void AddToWin::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the window: Cancel is not bound to it.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // OK is the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A default button answers Return by itself only inside a QDialog. This is a plain
        // QWidget, so the key is passed on to OK here.
        PushButton2_Action();
        return;
    }
    QWidget::keyPressEvent(event);
}
