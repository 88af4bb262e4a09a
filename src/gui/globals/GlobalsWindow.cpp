#include "globals/GlobalsWindow.h"

#include "core/globals/PGlobals_Module.h"
#include "core/midi/Declarations.h"
#include "core/performance/Key_Play_Module.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

// The window between its open and its close event; one at a time, as the
// core's one open flag says.
QPointer<GlobalsWindow>& current()
{
    static QPointer<GlobalsWindow> window;
    return window;
}

constexpr int TEXT_SIZE = 12;
constexpr int BUTTON_TEXT_SIZE = 11;
constexpr int PAGE_STEP = 20;

QFont systemFont(const QWidget& w, int pixelSize)
{
    QFont font = w.font();
    font.setPixelSize(pixelSize);
    return font;
}

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, width, height);
}

bool validIndex(long long index)
{
    return index >= 0 && index < PGlobals_Module::GLOBAL_COUNT;
}

} // namespace

GlobalsWindow::GlobalsWindow(const Form& form, const PGlobals_Module::GlobalTable& table)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      form_(form), table_(table)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setFixedSize(form_.width, form_.height);
    // A movable modal dialog: the rest of the program waits while it is open,
    // but showing it does not stop the caller.
    setModal(true);
    setFont(systemFont(*this, TEXT_SIZE));
    build();
    fitTexts();
    connectHandlers();
    // OK, Escape and the title bar's close button all end in finished.
    connect(this, &QDialog::finished, this, [this] { Event_Close(); });
}

GlobalsWindow::~GlobalsWindow()
{
    // Discarded without a close (the application quitting): the core must
    // not go on writing into it.
    Event_Close();
}

GlobalsWindow* GlobalsWindow::Current()
{
    return current();
}

void GlobalsWindow::build()
{
    for (const Label& l : form_.captions) {
        auto* label = new QLabel(l.text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(label, l.at.left, l.at.top, l.at.width, l.at.height);
        applyShown(label, l.shown);
        if (stext_.size() <= size_t(l.number))
            stext_.resize(l.number + 1, nullptr);
        stext_[l.number] = label;
    }
    for (const Label& l : form_.values) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(label, l.at.left, l.at.top, l.at.width, l.at.height);
        applyShown(label, l.shown);
        qsp_[l.number] = label;
    }
    for (const ValueControl& c : form_.controls) {
        const PGlobals_Module::GlobalParameter& p = table_[c.index];
        QWidget* control = nullptr;
        switch (p.control) {
        case PGlobals_Module::GlobalControl::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, this);
            slider->setRange(0, int(p.maximum));
            slider->setSingleStep(1);
            slider->setPageStep(PAGE_STEP);
            slider->setTickPosition(QSlider::NoTicks);
            slider->setTracking(true);
            slider->setValue(c.atCreation);
            vs_[c.index] = slider;
            control = slider;
            break;
        }
        case PGlobals_Module::GlobalControl::PopUp:
        case PGlobals_Module::GlobalControl::Channel: {
            auto* popUp = new QComboBox(this);
            popUp->setEditable(false);
            popUp->setMaxVisibleItems(17); // the whole channel menu at once
            qsc_[c.index] = popUp;
            control = popUp;
            qSc_Open(c.index);
            break;
        }
        case PGlobals_Module::GlobalControl::CheckBox: {
            auto* box = new QCheckBox(c.caption, this);
            box->setChecked(false);
            qsk_[c.index] = box;
            control = box;
            break;
        }
        case PGlobals_Module::GlobalControl::None:
            break;
        }
        if (!control)
            continue;
        place(control, c.at.left, c.at.top, c.at.width, c.at.height);
        applyShown(control, c.shown);
    }

    const QFont buttonFont = systemFont(*this, BUTTON_TEXT_SIZE);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setFont(buttonFont);
    place(PushButton1, form_.ok.left, form_.ok.top, form_.ok.width, form_.ok.height);
    // Return answers OK, whichever control has the focus.
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(true);
    if (form_.hasGet) {
        PushButton2 = new QPushButton(QStringLiteral("Get"), this);
        PushButton2->setFont(buttonFont);
        PushButton2->setToolTip(QStringLiteral("Request Global Settings"));
        place(PushButton2, form_.get.left, form_.get.top, form_.get.width, form_.get.height);
        PushButton2->setAutoDefault(false);
    }
}

// The form was laid out for a narrower font than this platform may have.
// Where a caption or a pop-up's longest row is wider than its box, the box
// grows to the right as far as the next control on its row allows; what still
// does not fit is drawn condensed. The text is never moved and never cut.
void GlobalsWindow::fitTexts()
{
    constexpr int GAP = 2;
    constexpr int NARROWEST = 60; // per cent of the font's own width
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The right margin mirrors the form's left one.
    int margin = width();
    for (QWidget* w : children)
        if (!w->isHidden())
            margin = std::min(margin, w->x());
    auto needed = [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->fontMetrics().horizontalAdvance(label->text());
        return w->sizeHint().width();
    };
    auto room = [&](QWidget* w) {
        const QRect at = w->geometry();
        int right = width() - margin;
        for (QWidget* other : children) {
            const QRect g = other->geometry();
            if (other != w && !other->isHidden() && g.left() > at.left() && g.top() <= at.bottom()
                && g.bottom() >= at.top())
                right = std::min(right, g.left() - GAP);
        }
        return std::max(right - at.left(), at.width());
    };
    std::vector<QWidget*> captions;
    for (QLabel* label : stext_)
        if (label)
            captions.push_back(label);
    for (QCheckBox* box : qsk_)
        if (box)
            captions.push_back(box);
    for (QComboBox* popUp : qsc_)
        if (popUp)
            captions.push_back(popUp);
    for (QWidget* w : captions) {
        if (w->isHidden() || w->x() >= width() || needed(w) <= w->width())
            continue;
        const int available = room(w);
        w->resize(std::min(needed(w), available), w->height());
        QFont font = w->font();
        for (int stretch = 98; needed(w) > available && stretch >= NARROWEST; stretch -= 2) {
            font.setStretch(stretch);
            w->setFont(font);
        }
    }
}

// After the controls hold their start values and rows, so that making them
// raises none of the handlers.
void GlobalsWindow::connectHandlers()
{
    for (int i = 0; i < PGlobals_Module::GLOBAL_COUNT; ++i) {
        if (vs_[i])
            connect(vs_[i], &QSlider::valueChanged, this, [this, i] { VS_ValueChanged(i); });
        if (qsc_[i])
            connect(qsc_[i], &QComboBox::currentIndexChanged, this, [this, i] { qSc_Change(i); });
        if (qsk_[i])
            connect(qsk_[i], &QCheckBox::clicked, this, [this, i] { qSk_Action(i); });
    }
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    if (PushButton2)
        connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// Controls that nothing in the program shows: hidden, and some disabled too.
void GlobalsWindow::applyShown(QWidget* w, Shown shown)
{
    if (shown != Shown::Visible)
        w->hide();
    if (shown == Shown::HiddenDisabled)
        w->setEnabled(false);
}

QSlider* GlobalsWindow::VS(long long index) const
{
    return validIndex(index) ? vs_[index] : nullptr;
}

QComboBox* GlobalsWindow::qSc(long long index) const
{
    return validIndex(index) ? qsc_[index] : nullptr;
}

QCheckBox* GlobalsWindow::qSk(long long index) const
{
    return validIndex(index) ? qsk_[index] : nullptr;
}

QLabel* GlobalsWindow::Qsp(long long index) const
{
    return validIndex(index) ? qsp_[index] : nullptr;
}

QLabel* GlobalsWindow::SText(long long number) const
{
    return number >= 0 && size_t(number) < stext_.size() ? stext_[number] : nullptr;
}

void GlobalsWindow::ShowMe()
{
    show();
    raise();
    activateWindow();
}

void GlobalsWindow::Event_Open()
{
    current() = this;
    PGlobals_Module::WindowOpened();
}

void GlobalsWindow::Event_Activate()
{
    setFocus(Qt::ActiveWindowFocusReason);
    PGlobals_Module::RequestDump();
}

void GlobalsWindow::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    if (current() == this) {
        current() = nullptr;
        PGlobals_Module::WindowClosed();
    }
}

bool GlobalsWindow::Event_KeyDown(const QString& key)
{
    return Key_Play_Module::PlayNoteON(key);
}

void GlobalsWindow::PushButton1_Action()
{
    close();
}

void GlobalsWindow::PushButton2_Action()
{
    PGlobals_Module::RequestDump();
}

void GlobalsWindow::VS_ValueChanged(long long index)
{
    if (Declarations::GONOT)
        return;
    QSlider* slider = VS(index);
    if (!slider)
        return;
    const long long value = slider->value();
    for (int labelled : form_.labelledSliders)
        if (labelled == index)
            if (QLabel* label = Qsp(index))
                label->setText(QString::number(value - table_[index].offset));
    PGlobals_Module::UserChange(index, value);
}

void GlobalsWindow::qSc_Change(long long index)
{
    if (Declarations::GONOT)
        return;
    QComboBox* popUp = qSc(index);
    if (!popUp || popUp->currentIndex() < 0)
        return;
    PGlobals_Module::UserChange(index, popUp->currentIndex());
}

void GlobalsWindow::qSk_Action(long long index)
{
    if (Declarations::GONOT)
        return;
    QPointer<QCheckBox> box = qSk(index);
    if (!box)
        return;
    if (!box->isChecked() && form_.asksBeforeUntick && (index == 10 || index == 11)) {
        const bool keep = keepsOn(box->text());
        // The question ran an event loop of its own: what it let happen
        // (a dump received, the window gone) counts.
        if (!box)
            return;
        if (keep) {
            Declarations::GonotGuard gonot;
            box->setChecked(true);
            return;
        }
    }
    PGlobals_Module::UserChange(index, box->isChecked() ? 1 : 0);
}

void GlobalsWindow::qSc_Open(long long index)
{
    QComboBox* popUp = qSc(index);
    if (!popUp || !validIndex(index))
        return;
    popUp->addItems(table_[index].rows);
}

bool GlobalsWindow::keepsOn(const QString& caption)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Zuvov Varnel"));
    box.setIcon(QMessageBox::Warning);
    box.setText(QStringLiteral("If ") + caption
                + QStringLiteral(" is set to OFF - the editor will not communicate with the Zuvov!"));
    // OK keeps the box on, Cancel goes on and switches it off: the buttons
    // say so.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Keep On"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Turn Off"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return Dialogs::backend().runModal(box) == QMessageBox::Ok;
}

bool GlobalsWindow::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !closed_)
        Event_Activate();
    return handled;
}

void GlobalsWindow::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(event->text())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
