/*
 * Connects five buttons and a plain square widget to two helpers: PadPC, which holds the presets
 * and their slot rows, and Drive, which takes the mouse actions on the square. A preset choice
 * runs through Set_Preset, SetMousePad and Set_Slot, so that stored rows and button captions
 * change together. eventFilter paints the square, passes its mouse events to Drive and turns wheel
 * movement over the buttons into StepButton calls. Drive's Moved signal brings the crosshair up to
 * date by repainting the square.
 */
#include "performance/PadControl.h"

#include "controls/KelBut.h"
#include "controls/LedCheckClass.h"
#include "controls/LedCheckClassLb.h"
#include "core/app/BundleItems.h"
#include "core/app/New_Fun_Module.h"
#include "core/performance/PadDrive.h"
#include "core/performance/PadPresetClass.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int PAD = 170;

KelBut* button(QWidget* parent, int left, int top, int width, bool centred)
{
    auto* b = new KelBut(parent);
    b->setBounds(left, top, width, 18);
    b->Style = KelBut::SILVER_18_LEFT;
    b->SetJustific(centred ? 1 : 0, 11, 0, 1);
    return b;
}

} // namespace

PadControl::PadControl(QWidget* parent)
    : QWidget(parent)
    , PadPC(std::make_unique<PadPresetClass>())
{
    // PadPC must exist before Drive is built on it; it is also declared first in the class, so it
    // is destroyed after Drive.
    Drive = std::make_unique<PadDrive>(*PadPC);
    resize(WIDTH, HEIGHT);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);

    Presets = button(this, 14, 201, 160, true);
    Pad_X_assign_A = button(this, 34, 234, 130, false);
    Pad_X_assign_B = button(this, 34, 258, 130, false);
    Pad_Y_assign_A = button(this, 34, 288, 130, false);
    Pad_Y_assign_B = button(this, 34, 312, 130, false);
    // This order fixes the slot numbers: SetMousePad, the labels in paintEvent and the wheel
    // counters in notches_ all rely on A-X, B-X, A-Y, B-Y being 0 to 3.
    slots_ = {Pad_X_assign_A, Pad_X_assign_B, Pad_Y_assign_A, Pad_Y_assign_B};
    for (KelBut* b : slots_) {
        connect(b, &KelBut::Changed, this, [this, b] { ChooseParameter(b); });
        b->installEventFilter(this);
    }
    connect(Presets, &KelBut::Changed, this, &PadControl::ChoosePreset);
    Presets->installEventFilter(this);

    P_A_D = new QWidget(this);
    P_A_D->setGeometry(int((double(width()) - PAD) / 2), 4, PAD, PAD);
    P_A_D->setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QCursor* cross = MousePointer_Cross())
        P_A_D->setCursor(*cross);
    P_A_D->installEventFilter(this);
    connect(Drive.get(), &PadDrive::Moved, P_A_D, qOverload<>(&QWidget::update));

    ResetB = new LedCheckClass(this);
    ResetB->setGeometry(34, 338, 70, 13);
    ResetB->setToolTip(QStringLiteral(
        "This option should be enabled if Zuvov causes a drop in USB communication while processing commands, "
        "specially with the clock set to \"Master Out\". The pad may send a lot of parameter changes at once."));
    connect(ResetB, &LedCheckClass::Clicked, this, [this] { Drive->SetTimedReset(ResetB->Value); });

    // The layer LEDs stand beyond the pad's width: no host shows them.
    const int layerTops[4] = {53, 77, 107, 131};
    for (int i = 0; i < 4; ++i) {
        auto* led = new LedCheckClassLb(this);
        led->setGeometry(219, layerTops[i], 16, 12);
        led->GroupType = 1;
        led->tSize = 11;
        led->setToolTip(QStringLiteral("Layer B"));
        connect(led, &LedCheckClassLb::Clicked, this, [this, i, led] { LayerOn[size_t(i)] = led->Value ? 1 : 0; });
        Layers[size_t(i)] = led;
    }

    // Comes last because it writes captions through Presets and slots_, which must be filled by
    // then.
    Set_Preset(0);
}

PadControl::~PadControl() = default;

QString PadControl::Get_ParDescription(long long row) const
{
    const long long r = PadPC->ParameterRow(row);
    return r < 0 ? QStringLiteral("NONE") : PadPC->GPC.GenPar_Desc[size_t(r)];
}

// Stores the row in the current preset, not just on the button. Forget comes before the change
// here and in Set_Preset, so keep that order.
void PadControl::Set_Slot(int slot, long long row)
{
    Drive->Forget();
    PadPC->SetSlotRow(slot, row);
    slots_[size_t(slot)]->SetCaption(Get_ParDescription(row));
}

// The name goes only to the button; the current preset's own name is not changed here.
void PadControl::SetMousePad(const QString& name, long long xa, long long xb, long long ya, long long yb)
{
    Presets->SetCaption(name);
    Set_Slot(0, xa);
    Set_Slot(1, xb);
    Set_Slot(2, ya);
    Set_Slot(3, yb);
}

void PadControl::Set_Preset(long long index)
{
    // Size() itself passes, so it counts as the last index here rather than one past it.
    if (index < 0 || index > PadPC->Size())
        return;
    Drive->Forget();
    PadPC->set_CurPad(index);
    SetMousePad(PadPC->get_Pad_Name(), PadPC->get_Pad_XA(), PadPC->get_Pad_XB(), PadPC->get_Pad_YA(),
                PadPC->get_Pad_YB());
}

void PadControl::LoadPad(const QByteArray& record)
{
    if (record.size() < PadPresetClass::RECORD_BYTES)
        return;
    PadPC->Pad_Add(record);
    Set_Preset(PadPC->PST_Factory_Size + 1);
}

QByteArray PadControl::SavePad() const
{
    return PadPC->Pad_Collect();
}

long long PadControl::SlotRow(int slot) const
{
    return PadPC->SlotRow(slot);
}

int PadControl::slotOf(const KelBut* b) const
{
    for (int i = 0; i < 4; ++i)
        if (slots_[size_t(i)] == b)
            return i;
    return -1;
}

// A row above 999 leaves the slot as it was, and so does a row from 0 up that names no parameter.
// A negative row passes both tests and empties the slot, which then shows NONE.
void PadControl::ChooseParameter(KelBut* b)
{
    const int slot = slotOf(b);
    if (slot < 0)
        return;
    const QPoint at = QCursor::pos();
    const long long row = PadPC->GPC.Pad_Pop(at.x(), at.y());
    if (row > 999)
        return;
    // Only parameter rows are assigned.
    if (row >= 0 && PadPC->ParameterRow(row) < 0)
        return;
    Set_Slot(slot, row);
}

void PadControl::ChoosePreset()
{
    const QPoint at = QCursor::pos();
    Set_Preset(PadPC->Select_Preset(at.x(), at.y()));
}

// However many notches arrive at once, the step is one: 3 steps from row 5 ask for row 6. For a
// slot, -1 is a valid lower end meaning none, while for presets Set_Preset refuses it and the
// current preset stays.
void PadControl::StepButton(KelBut* b, int steps)
{
    if (steps == 0)
        return;
    const int step = steps > 0 ? 1 : -1;
    if (b == Presets) {
        Set_Preset(New_Fun_Module::AssertSize(PadPC->CurPad() + step, -1, PadPC->Size()));
        return;
    }
    const int slot = slotOf(b);
    if (slot >= 0)
        Set_Slot(slot, New_Fun_Module::AssertSize(SlotRow(slot) + step, -1, PadPC->GPC.GenUsablePar_Count));
}

void PadControl::paintPad(QWidget& canvas)
{
    QPainter g(&canvas);
    g.fillRect(canvas.rect(), QColor(0x29, 0x29, 0x29));
    g.drawImage(QRect(0, 0, PAD, PAD), morphpic(), QRect(0, 0, PAD, PAD));
    g.setPen(QColor(QRgb(0xEEBB51)));
    g.drawLine(int(Drive->Pad_X), 0, int(Drive->Pad_X), PAD);
    g.drawLine(0, int(Drive->Pad_Y), PAD, int(Drive->Pad_Y));
}

void PadControl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QColor(QRgb(0xF4F4F4)));
    g.drawText(4, Presets->y() - 8, QStringLiteral("Presets:"));
    const char* names[4] = {"A-X:", "B-X:", "A-Y:", "B-Y:"};
    for (int i = 0; i < 4; ++i)
        g.drawText(4, slots_[size_t(i)]->y() + 12, QString::fromLatin1(names[i]));
    g.setPen(QColor(QRgb(0x606060)));
    g.setBrush(Qt::NoBrush);
    const QRect pad = P_A_D->geometry();
    // drawRect reaches one pixel further than the size given: 177 from 4 left of the pad ends 4
    // past its last column (169), and 173 from 2 left ends 2 past it, so both frames are even all
    // round.
    g.drawRect(pad.left() - 4, pad.top() - 4, 177, 177);
    g.drawRect(pad.left() - 2, pad.top() - 2, 173, 173);
    g.setPen(QColor(QRgb(0xF7F7F7)));
    g.setFont(ControlSupport::SystemFont(11));
    g.drawText(ResetB->x() + 26, ResetB->y() + 10, QStringLiteral("Timed reset"));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == P_A_D) {
        switch (event->type()) {
        case QEvent::Paint:
            paintPad(*P_A_D);
            return true;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Drive->Press();
            return true;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Qt keeps sending moves to the pressed widget outside its bounds, so Drag can receive
            // positions below 0 or above 169.
            if (e->buttons() & Qt::LeftButton)
                Drive->Drag(static_cast<long long>(e->position().x()), static_cast<long long>(e->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton)
                return true;
            Drive->Release();
            emit Event_Pad_Mouse_Up(static_cast<long long>(e->position().x()), static_cast<long long>(e->position().y()));
            return true;
        }
        default:
            return false;
        }
    }
    if (event->type() == QEvent::Wheel) {
        auto* b = qobject_cast<KelBut*>(watched);
        const int index = b == Presets ? 4 : slotOf(b);
        if (index >= 0) {
            // The slots use counters 0 to 3 and Presets uses 4, so turns over different buttons
            // are counted apart.
            const int steps = notches_[size_t(index)].add(*static_cast<QWheelEvent*>(event));
            StepButton(b, steps);
        }
        // Reported as not handled.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
