#include "app/PrefWin.h"

#include "core/app/Pref_Module.h"
#include "core/base/FittedText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {

QPointer<PrefWin>& slot()
{
    static QPointer<PrefWin> w;
    return w;
}

// Window positions of the controls placed on the tab.
const QRect kST4(43, 79, 201, 20);
const QRect kECcom0(256, 79, 202, 20);
const QRect kST5(43, 111, 201, 20);
const QRect kECcom1(256, 111, 202, 20);

// The box shows its text whole and from its start: a text wider than the
// field is drawn narrower, in the window's font squeezed to the field's room.
void fitText(QComboBox* box)
{
    QLineEdit* field = box->lineEdit();
    const QMargins margins = field->textMargins();
    // The line edit keeps 2 pixels free at either end of its text.
    const double room = field->contentsRect().width() - margins.left() - margins.right() - 4;
    QFont font = box->font();
    const double squeeze = FittedText::Squeeze(FittedText::Width(field->text(), font, *field), room);
    if (squeeze < 1.0)
        font.setStretch(std::max(1, int(std::floor(squeeze * 100.0))));
    field->setFont(font);
    field->setCursorPosition(0);
}

QComboBox* makeCombo(QWidget* parent, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(0);
    QObject::connect(box, &QComboBox::editTextChanged, box, [box] { fitText(box); });
    fitText(box);
    return box;
}

} // namespace

PrefWin::PrefWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(492, 311);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);

    TabPanel1_ = new QTabWidget(this);
    TabPanel1_->setGeometry(20, 14, 452, 269);
    page_ = new QWidget;
    TabPanel1_->addTab(page_, QStringLiteral("Editor Controls"));

    ST4_ = new QLabel(QStringLiteral("Mouse wheel value adjustment:"), page_);
    ECcom0_ = makeCombo(page_, {QStringLiteral("Scroll Down to Increase values"),
                                QStringLiteral("Scroll Up to Increase values")});
    ST5_ = new QLabel(QStringLiteral("Knob value adjustments"), page_);
    ECcom1_ = makeCombo(page_, {QStringLiteral("Circular motion"), QStringLiteral("Linear - vertical motion"),
                                QStringLiteral("Linear -vertical/horizontal")});

    PushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    PushButton1_->setGeometry(361, 284, 80, 22);
    PushButton1_->setAutoDefault(false);
    PushButton1_->setDefault(false);

    connect(ECcom0_, &QComboBox::currentIndexChanged, this, [this] { ECcom_Change(0); });
    connect(ECcom1_, &QComboBox::currentIndexChanged, this, [this] { ECcom_Change(1); });
    connect(ECcom0_, &QComboBox::editTextChanged, this, [this] { ECcom_Change(0); });
    connect(ECcom1_, &QComboBox::editTextChanged, this, [this] { ECcom_Change(1); });
    connect(PushButton1_, &QPushButton::clicked, this, &QWidget::close);
    placeOnTab();
}

PrefWin* PrefWin::instance()
{
    if (!slot())
        slot() = new PrefWin;
    return slot();
}

bool PrefWin::exists()
{
    return !slot().isNull();
}

QLabel* PrefWin::ST(int index) const
{
    return index == 4 ? ST4_ : index == 5 ? ST5_ : nullptr;
}

QComboBox* PrefWin::ECcom(int index) const
{
    return index == 0 ? ECcom0_ : index == 1 ? ECcom1_ : nullptr;
}

void PrefWin::placeOnTab()
{
    // The positions are the window's; the page sits inside the tab panel's frame.
    const QPoint origin = page_->mapTo(this, QPoint(0, 0));
    ST4_->setGeometry(kST4.translated(-origin));
    ECcom0_->setGeometry(kECcom0.translated(-origin));
    ST5_->setGeometry(kST5.translated(-origin));
    ECcom1_->setGeometry(kECcom1.translated(-origin));
}

void PrefWin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeOnTab(); // the page has its final place once the panel is laid out
    fitText(ECcom0_);
    fitText(ECcom1_);
}

bool PrefWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void PrefWin::Event_Activate()
{
    auto& pref = Pref_Module::Pref_Control;
    ECcom0_->setCurrentIndex(pref[0] == 1 ? 0 : 1);
    ECcom_Change(0);
    // A stored mode outside the list selects nothing and stays as it is.
    ECcom1_->setCurrentIndex(pref[1] >= 0 && pref[1] < ECcom1_->count() ? int(pref[1]) : -1);
    ECcom_Change(1);
}

void PrefWin::ECcom_Change(int index)
{
    QComboBox* box = ECcom(index);
    if (!box)
        return;
    const int item = box->currentIndex();
    // Typed text that matches no item is no selection.
    if (item < 0 || box->currentText() != box->itemText(item))
        return;
    auto& pref = Pref_Module::Pref_Control;
    pref[index] = item;
    if (index == 0)
        pref[0] = item == 0 ? 1 : -1;
}

void PrefWin::closeEvent(QCloseEvent* event)
{
    Pref_Module::ReadWritePref(ReadWrite::Write);
    QWidget::closeEvent(event);
}
