#include "dialogs/renwin.h"

#include "core/dialogs/QSnapShots.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/Declaration_Module.h"
#include "dialogs/SNAP.h"
#include "controls/ControlSupport.h"
#include "platform/DarkMode.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<renwin>& slot()
{
    static QPointer<renwin> dialog;
    return dialog;
}

ProgramRef phantomProgram(long long index)
{
    PhantomClass* phantom = FileH::PhC.get();
    if (!phantom || index < 0 || index >= static_cast<long long>(phantom->PHAN_P.size()))
        return ProgramRef();
    const ProgramRef& program = phantom->PHAN_P[size_t(index)];
    return program && program->OK() ? program : ProgramRef();
}

QString categoryName(long long category)
{
    if (!new_sup_module::PLIB || category < 0 || category >= Library_Class::CATEGORY_COUNT)
        return QString();
    return new_sup_module::PLIB->Cat_Label[category];
}

} // namespace

renwin& renwin::instance()
{
    if (!slot())
        slot() = new renwin;
    return *slot();
}

bool renwin::exists()
{
    return !slot().isNull();
}

renwin::renwin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rename "));
    setFixedSize(291, 101);
    setModal(true);
    EText = new QLineEdit(this);
    EText->setGeometry(42, 14, 209, 23);
    EText->setFont(ControlSupport::SystemFont(12));
    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(40, 40, 120, 20);
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(163, 40, 120, 20);
    QFont bold = Categ->font();
    bold.setBold(true);
    Categ->setFont(bold);
    // Dark appearances draw the name in the default label colour.
    if (!Platform::IsDarkMode())
        Categ->setStyleSheet(QStringLiteral("color: #000040;"));
    Categ1->installEventFilter(this);
    Categ->installEventFilter(this);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(71, 68, 69, 22);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(152, 68, 69, 22);
    PushButton2->setDefault(true);
    const QFont arial(QStringLiteral("Arial"), 11);
    PushButton1->setFont(arial);
    PushButton2->setFont(arial);
    connect(PushButton1, &QPushButton::clicked, this, &renwin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &renwin::PushButton2_Action);
}

void renwin::Set_Rename(const MH_Program& program, long long bank, long long number, const QString& kind)
{
    Typex = kind;
    BankX = bank;
    ProgX = number;
    categX = program.Cat();
    EText->setText(QString::fromLatin1(program.trimName()));
    Categ->setText(program.Category());
    Categ->setVisible(true);
    present();
}

void renwin::Set_RenameLib(long long category, long long item, const QString& kind)
{
    Typex = kind;
    BankX = category;
    categX = category;
    ProgX = item;
    QString name;
    if (Library_Class* lib = new_sup_module::PLIB.get())
        name = QString::fromLatin1(lib->get_Name(category, item)).trimmed();
    EText->setText(name);
    Categ1->hide();
    Categ->hide();
    present();
}

void renwin::Set_RenamePhan(long long index)
{
    Typex = QStringLiteral("PHAN");
    ProgX = index;
    const ProgramRef program = phantomProgram(index);
    categX = program ? program->Cat() : 0;
    EText->setText(program ? QString::fromLatin1(program->trimName()) : QString());
    Categ1->hide();
    Categ->hide();
    present();
}

void renwin::present()
{
    show();
    raise();
    activateWindow();
    EText->setFocus();
    EText->selectAll();
}

void renwin::SetCategory(long long category)
{
    categX = category;
    Categ->setText(categoryName(category));
}

void renwin::PushButton2_Action()
{
    // Names are Latin-1 bytes wherever they are read and shown; a letter
    // outside it becomes "?".
    const QByteArray typed = EText->text().toLatin1();
    if (Typex == QLatin1String("BN")) {
        // The program bank memory holds when OK is pressed.
        if (BankX >= 0 && BankX < Declaration_Module::BANK_SLOTS && ProgX >= 0
            && ProgX < Declaration_Module::PROGRAMS_PER_BANK) {
            if (const ProgramRef program = Declaration_Module::ZUV_PROG[BankX][ProgX]) {
                // The slot takes the new name once its dump has gone out, and
                // a rename that reaches no instrument is told and stores
                // nothing: bank memory never shows a name the instrument
                // did not get.
                MH_Program renamed;
                renamed.CopyFrom(*program);
                renamed.SetName(typed);
                renamed.SetCat(categX);
                ZZZZZ::Send_Write_Program(renamed, BankX, ProgX);
            }
        }
    } else if (Typex == QLatin1String("ED")) {
        if (const ProgramRef edit = Declaration_Module::EVL_EDIT) {
            edit->SetName(typed);
            edit->SetCat(categX);
            ZZZZZ::Send_Edit_Program(*edit, true);
        }
    } else if (Typex == QLatin1String("LL")) {
        // An emptied field keeps the record's name.
        Library_Class* lib = new_sup_module::PLIB.get();
        if (lib && !typed.isEmpty() && ProgX >= 0 && ProgX < lib->getCatSize(BankX)) {
            lib->set_Name(BankX, ProgX, QString::fromLatin1(typed));
            if (const auto& redraw = Hooks().RedrawLibraryLists)
                redraw();
        }
    } else if (Typex == QLatin1String("PHAN")) {
        if (const ProgramRef program = phantomProgram(ProgX)) {
            program->SetName(typed);
            // Stores the program in its bank and redraws its row.
            FileH::PhC->Update_Row(ProgX);
        }
    } else if (Typex == QLatin1String("SN")) {
        if (ProgX >= 0 && ProgX < QSnapShots::SnapPrgCount && ProgX < QSnapShots::SnapPrg.size()) {
            if (const ProgramRef snapshot = QSnapShots::SnapPrg[ProgX]) {
                snapshot->SetName(typed);
                snapshot->SetCat(categX);
                if (SNAP::exists())
                    SNAP::instance().SnapList(ProgX);
            }
        }
    }
    close();
}

void renwin::PushButton1_Action()
{
    close();
}

bool renwin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        ModPop::CatMenu_Pop(QStringLiteral("RN"), 0, 0);
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void renwin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

renwin::Installed& renwin::Hooks()
{
    static Installed installed;
    return installed;
}
