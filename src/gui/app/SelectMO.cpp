/*
 * Asks for the instrument model in a modal dialog and records the answer. Start-up calls the view,
 * the view runs the single dialog, and either button ends in Command1_Action, which sets the
 * model, writes the settings and then accepts. Until then the dialog refuses to go away.
 */
#include "app/SelectMO.h"

#include "core/app/Declaration_Module.h"
#include "core/base/ModelSelectionView.h"
#include "core/params/ModuleNew.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The pointer turns null by itself if the dialog is deleted, so instance() then builds a new one
// instead of returning a dead address.
QPointer<SelectMO>& slot()
{
    static QPointer<SelectMO> w;
    return w;
}

QPushButton* makeButton(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    button->setFont(font);
    button->setGeometry(geometry);
    return button;
}

// Start-up's model selection: the one dialog, run through the dialog back end
// so that tests can choose.
class ModelDialogView final : public ModelSelectionView {
public:
    // The dialog is built here, when a choice is first needed, not when the view is handed out.
    void SelectModel() override { Dialogs::backend().runModal(*SelectMO::instance()); }
};

} // namespace

SelectMO::SelectMO()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Select Zuvov Model"));
    setFixedSize(232, 131);
    setModal(true);
    // Created in this order, which is also the focus order.
    keyboard_ = makeButton(this, QStringLiteral("Viviz Izirodir"), QRect(26, 89, 180, 30));
    desktop_ = makeButton(this, QStringLiteral("Vazur Avizoru"), QRect(26, 48, 180, 30));
    desktop_->setDefault(true);
    // Push buttons in a QDialog are auto-default and take over Enter while focused. This one comes
    // first in the focus order, so without this line Enter would choose it instead of the default
    // button.
    keyboard_->setAutoDefault(false);
    StaticText1_ = new QLabel(QStringLiteral("Select Zuvov Model:"), this);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    StaticText1_->setFont(font);
    StaticText1_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText1_->setStyleSheet(QStringLiteral("color: #000000"));
    StaticText1_->setGeometry(20, 16, 192, 20);
    connect(keyboard_, &QPushButton::clicked, this, [this] { Command1_Action(ModuleNew::MODEL_KEYBOARD); });
    connect(desktop_, &QPushButton::clicked, this, [this] { Command1_Action(ModuleNew::MODEL_DESKTOP); });
}

SelectMO* SelectMO::instance()
{
    if (!slot())
        slot() = new SelectMO;
    return slot();
}

ModelSelectionView& SelectMO::View()
{
    static ModelDialogView view;
    return view;
}

QPushButton* SelectMO::Command1(int index) const
{
    if (index == ModuleNew::MODEL_KEYBOARD)
        return keyboard_;
    if (index == ModuleNew::MODEL_DESKTOP)
        return desktop_;
    return nullptr;
}

void SelectMO::Command1_Action(int index)
{
    ModuleNew::ZUVOV_MODEL = index;
    Declaration_Module::ReadWriteIni(ReadWrite::Write);
    // Raised before accept(), so that closeEvent lets through any close event from here on.
    chosen_ = true;
    accept();
}

void SelectMO::reject()
{
}

void SelectMO::closeEvent(QCloseEvent* event)
{
    if (!chosen_)
        event->ignore();
}
