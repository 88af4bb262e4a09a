/*
 * Shows and edits the 16 step values of one sequencer track in a window that exists as a single
 * instance, made on first use and deleted when it closes. ShowMe picks the track and loads its
 * bytes from the edited program. Sliders, the drawn piano, notes passed in through View() and the
 * transpose arrows all end in ChangeStepVal, which updates the piano marks, the stored value, the
 * step's boxes and its slider, then sends the parameter change. Two flags keep this from looping:
 * GO_NOT holds back sending while a track loads, and settingSlider_ ignores slider signals the
 * code causes itself.
 */
#include "sequencer/SeqEdit.h"

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"
#include "controls/LittleArrows.h"
#include "core/base/StepEditorView.h"
#include "core/midi/Program_Module.h"
#include "core/params/ModuleNew.h"
#include "core/program/CaptionModule.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "performance/GrandPiano_Class.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

// The open window, or null. The window deletes itself after closing, so this pointer is cleared in
// closeEvent and must not be deleted by hand.
SeqEdit* g_window = nullptr;

constexpr int WINDOW_WIDTH = 870;
constexpr int WINDOW_HEIGHT = 431;
constexpr QRgb kGround = 0x2E3335;
constexpr long long HIGHEST = 127;
constexpr long long OCTAVE = 12;
// The furthest the drawn piano can be shifted up, in octaves; transp runs from 0 to this.
constexpr long long HIGHEST_SHIFT = 5;

const char* const kOffsets[9] = {"-4 Oct", "-3 Oct", "-2 Oct", "-1 Oct", "NONE",
                                 "+1 Oct", "+2 Oct", "+3 Oct", "+4 Oct"};
// The row that stands for no offset. The offset in octaves is the row minus 4, so row 0 is -4 and
// row 8 is +4.
constexpr long long NO_OFFSET_ROW = 4;

void line(QPainter& g, QRgb colour, int x1, int y1, int x2, int y2)
{
    g.setPen(QColor::fromRgb(colour));
    g.drawLine(x1, y1, x2, y2);
}

// Forwards to the window while it is open.
class StepEditorWindowView final : public StepEditorView {
public:
    void ChangeByKey(long long note) override
    {
        // The check has to come first, because instance() would otherwise create and show a window
        // just because a note arrived.
        if (SeqEdit::exists())
            SeqEdit::instance().ChangeByKey(note);
    }
};

} // namespace

// ---- Canvases ---------------------------------------------------------------------

SeqEditCanvas::SeqEditCanvas(QWidget* parent, long long index)
    : QWidget(parent)
    , Index(index)
{
    // Clicking a canvas leaves the keyboard focus where it was, for example on a step's slider.
    setFocusPolicy(Qt::NoFocus);
}

void SeqEditCanvas::paintEvent(QPaintEvent*)
{
    if (!onPaint)
        return;
    QPainter g(this);
    onPaint(g, *this);
}

void SeqEditCanvas::mousePressEvent(QMouseEvent* event)
{
    pressTaken_ = false;
    if (event->button() != Qt::LeftButton || !onMouseDown)
        return;
    const QPoint p = event->position().toPoint();
    // The handler's answer decides whether the matching release is forwarded. A handler that needs
    // onMouseUp must therefore return true.
    pressTaken_ = onMouseDown(p.x(), p.y());
}

void SeqEditCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressTaken_ || event->button() != Qt::LeftButton)
        return;
    pressTaken_ = false;
    if (onMouseUp) {
        const QPoint p = event->position().toPoint();
        onMouseUp(p.x(), p.y());
    }
}

// ---- The window -------------------------------------------------------------------

SeqEdit& SeqEdit::instance()
{
    if (!g_window) {
        // The pointer is set after the constructor has returned, so exists() is still false while
        // the controls are being built.
        g_window = new SeqEdit;
        g_window->show();
    }
    return *g_window;
}

bool SeqEdit::exists()
{
    return g_window != nullptr;
}

StepEditorView& SeqEdit::View()
{
    // The view holds no state and lives until the program ends, so callers can keep the reference
    // while windows come and go.
    static StepEditorWindowView view;
    return view;
}

SeqEdit::SeqEdit()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sequencer Edit"));
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // Qt does not clear the background before painting, so paintEvent has to cover the whole
    // window, which it does by drawing BUFF.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    // Open: the drawing buffer, and received notes reach the window from now on.
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(QColor::fromRgb(kGround));
    Program_Module::SeqEdit_Win = true;
}

SeqEdit::~SeqEdit()
{
    // Deletion comes some time after closeEvent has cleared the pointer, and a new window may be
    // open by then. The test stops the old window from clearing the new one's pointer and its flag
    // for received notes.
    if (g_window == this) {
        g_window = nullptr;
        Program_Module::SeqEdit_Win = false;
    }
}

void SeqEdit::CreateControls()
{
    GrandP = new GrandPiano_Class(this);
    GrandP->setGeometry(57, 250, 754, 92);
    GrandP->LastN = 0;
    GrandP->xqx = 0;
    GrandP->DragMe = false;
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &SeqEdit::GrandP_Key_ON);

    // The two octave buttons beside the piano: index 0 on the left shifts it down, index 1 on the
    // right shifts it up.
    for (long long i = 0; i < 2; ++i) {
        auto* b = new SeqEditCanvas(this, i);
        b->setGeometry(i == 0 ? 33 : 815, 252, 20, 90);
        // Light and dark edges swap while the button is held, which makes it look pressed in.
        b->onPaint = [this](QPainter& g, SeqEditCanvas& c) {
            const int w = c.width();
            const int h = c.height();
            const bool down = ButO_Down[size_t(c.Index)];
            const QRgb light = 0x808080;
            const QRgb dark = 0x000000;
            line(g, down ? dark : light, 0, 0, w, 0);
            line(g, down ? dark : light, 0, 0, 0, h);
            line(g, down ? light : dark, w - 1, 0, w - 1, h - 1);
            line(g, down ? light : dark, 0, h - 1, w, h - 1);
        };
        b->onMouseDown = [this, b](long long, long long) {
            ButO_Down[size_t(b->Index)] = true;
            ChangeTrans(b->Index == 0 ? -1 : 1);
            b->update();
            // Without true here the release would not arrive and the button would stay drawn as
            // pressed.
            return true;
        };
        b->onMouseUp = [this, b](long long, long long) {
            ButO_Down[size_t(b->Index)] = false;
            b->update();
        };
        ButO[size_t(i)] = b;
    }

    for (long long i = 0; i < STEPS; ++i) {
        auto* b = new SeqEditCanvas(this, i);
        b->setGeometry(STEP_LEFTS[size_t(i)], 186, 40, 19);
        b->onPaint = [this](QPainter& g, SeqEditCanvas& c) { ButS_Paint(g, c.Index, c.width(), c.height()); };
        b->onMouseDown = [this, i](long long, long long) {
            ChangeStepNo(i);
            return true;
        };
        ButS[size_t(i)] = b;
    }

    auto bar = [this](int top, bool names) {
        auto* b = new SeqEditCanvas(this, 0);
        b->setGeometry(33, top, 802, 16);
        // The name flag is captured by value because painting happens long after this helper has
        // returned.
        b->onPaint = [this, names](QPainter& g, SeqEditCanvas& c) {
            g.setFont(DrawnText::System(12, false, c));
            g.setPen(QColor::fromRgb(0xFFFFFF));
            for (long long i = 0; i <= 6; ++i) {
                // Labels count notes, not step values, which are twice the note. With transp at 2
                // the first label stands for note 24 and the next for 36.
                const long long n = OCTAVE * transp + OCTAVE * i;
                const QString text = names ? CaptionModule::KeyListCol(n) : QString::number(n);
                g.drawText(QPointF(20.0 + 125.0 * double(i), 10.0), text);
            }
        };
        return b;
    };
    KBar = bar(234, true);
    NBar = bar(343, false);

    for (long long i = 0; i < STEPS; ++i) {
        auto* b = new SeqEditCanvas(this, i);
        b->setGeometry(STEP_LEFTS[size_t(i)], 206, 40, 19);
        b->onPaint = [this](QPainter& g, SeqEditCanvas& c) {
            g.setFont(DrawnText::System(10, false, c));
            g.setPen(QColor::fromRgb(0xFFFFFF));
            g.drawText(QPointF(10, 14), QString::number(StepVal[size_t(c.Index)]));
        };
        ButN[size_t(i)] = b;
    }

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(755, 401, 80, 20);
    PushButton1->setFont(ControlSupport::SystemFont(11));
    PushButton1->setAutoDefault(false);
    // Closing is all this button does: edits have already been sent one by one as they were made.
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

    TransS = new LittleArrows(this);
    TransS->setGeometry(814, 115, 13, 23);
    connect(TransS, &LittleArrows::Down, this, [this] { Transpose(-1); });
    connect(TransS, &LittleArrows::Up, this, [this] { Transpose(1); });
    TransO = new LittleArrows(this);
    TransO->setGeometry(833, 115, 13, 23);
    connect(TransO, &LittleArrows::Down, this, [this] { Transpose(-OCTAVE); });
    connect(TransO, &LittleArrows::Up, this, [this] { Transpose(OCTAVE); });

    OfsKey = new QComboBox(this);
    OfsKey->setGeometry(99, 368, 72, 20);
    for (const char* row : kOffsets)
        OfsKey->addItem(QString::fromLatin1(row));
    // The row is chosen before the signal is connected, so building the window does not call
    // OfsKey_Change.
    OfsKey->setCurrentIndex(int(KeyOffset + NO_OFFSET_ROW));
    connect(OfsKey, &QComboBox::currentIndexChanged, this, &SeqEdit::OfsKey_Change);

    StaticText1 = new QLabel(QStringLiteral("Key offset:"), this);
    StaticText1->setGeometry(33, 369, 66, 20);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    StaticText1->setFont(arial);
    QPalette grey = StaticText1->palette();
    grey.setColor(QPalette::WindowText, QColor::fromRgb(0xC0C0C0));
    StaticText1->setPalette(grey);

    AutoI = new QCheckBox(this);
    AutoI->setGeometry(44, 405, 11, 11);
    AutoI->setChecked(true);

    for (long long i = 0; i < STEPS; ++i) {
        auto* s = new QScrollBar(Qt::Vertical, this);
        s->setGeometry(SLIDER_LEFTS[size_t(i)], 21, 16, 153);
        s->setRange(0, int(HIGHEST));
        // Range and start value are set before the connection below, so they cannot reach
        // SlidS_ValueChanged and send a change.
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setTracking(true);
        s->setFocusPolicy(Qt::StrongFocus);
        connect(s, &QScrollBar::valueChanged, this, [this, i] { SlidS_ValueChanged(i); });
        SlidS[size_t(i)] = s;
    }
}

// ---- Steps --------------------------------------------------------------------------

QString SeqEdit::StepCaption(long long value)
{
    if (value == 126)
        return QStringLiteral("RST");
    if (value == 127)
        return QStringLiteral("OFF");
    return CaptionModule::KeyListCap(value);
}

// Gives the piano key to mark for a step value, or -1 when that key lies outside the drawn
// keyboard. Two neighbouring values share a key: 60 and 61 both give 30 with no shift, and 6 with
// transp at 2.
long long SeqEdit::MarkKey(long long value) const
{
    // The key that enters the value under the piano's present shift.
    const long long key = value / 2 - OCTAVE * transp;
    return key >= 0 && key < GrandPiano_Class::KEYS ? key : -1;
}

void SeqEdit::ShowMe(long long, long long track)
{
    if (track < 0 || track > 3)
        return;
    // The values come from the program itself, so ChangeStepVal must not send them out again while
    // they load.
    GO_NOT = true;
    SeqN = track;
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    for (long long i = 0; i < STEPS; ++i) {
        // Each track takes 16 consecutive bytes. With no edited program the steps load as 0.
        const long long v = edit ? edit->byteAt(int(MH_Program::SEQUENCE_OFFSET + STEPS * track + i)) : 0;
        ChangeStepNo(i);
        ChangeStepVal(i, v);
    }
    // Loading leaves the last step selected, so the selection goes back to the first.
    ChangeStepNo(0);
    for (SeqEditCanvas* b : ButS)
        b->update();
    GO_NOT = false;
    show();
    raise();
    activateWindow();
}

// Selects a step and repaints both the old and the new button, since ButS_Paint draws the current
// one differently. An invalid or already current step changes nothing.
void SeqEdit::ChangeStepNo(long long step)
{
    if (step < 0 || step >= STEPS || step == Cur_Pos)
        return;
    const long long old = Cur_Pos;
    Cur_Pos = step;
    if (old >= 0 && old < STEPS)
        ButS[size_t(old)]->update();
    ButS[size_t(step)]->update();
}

// The common path for changing a step, which also selects it. A value outside 0-127 or a step
// outside 0-15 is ignored as a whole, so callers may pass a computed value unchecked.
void SeqEdit::ChangeStepVal(long long step, long long value)
{
    if (value < 0 || value > HIGHEST || step < 0 || step >= STEPS)
        return;
    // The old mark is found from the stored value, so it has to be lifted before StepVal is
    // overwritten.
    GrandP->PaintKeyUP(MarkKey(StepVal[size_t(step)]), true);
    GrandP->PaintKeyDN(MarkKey(value), true);
    StepVal[size_t(step)] = value;
    ButS[size_t(step)]->update();
    ButN[size_t(step)]->update();
    // setValue emits valueChanged at once. Without the flag, SlidS_ValueChanged would call back
    // into this method and the same change would be sent twice.
    settingSlider_ = true;
    // A vertical scroll bar has its minimum at the top, so the value is mirrored: 127 puts the
    // handle at the top and 0 at the bottom.
    SlidS[size_t(step)]->setValue(int(HIGHEST - value));
    settingSlider_ = false;
    ChangeStepNo(step);
    if (!GO_NOT) {
        // Step 3 of track 2, both counted from 0, is SEQUENCE_OFFSET + 35.
        const long long p = MH_Program::SEQUENCE_OFFSET + STEPS * SeqN + step;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, p, 0, p, value, true);
    }
}

void SeqEdit::ChangeByKey(long long note)
{
    // A step value is twice the note. Note 36 with an offset of +1 octave becomes 2 * 48 = 96;
    // note 60 with the same offset would be 144, which ChangeStepVal refuses.
    ChangeStepVal(Cur_Pos, 2 * (note + OCTAVE * KeyOffset));
    // With auto increment on, the selection moves to the next step and wraps from the last to the
    // first, so a pattern can be played in continuously.
    if (AutoI->isChecked())
        ChangeStepNo(Cur_Pos == STEPS - 1 ? 0 : Cur_Pos + 1);
}

// Shifts which notes the drawn piano covers, within 0 to 5 octaves; the step values stay as they
// are. At a limit the shift does not change and the marks need no rebuilding.
void SeqEdit::ChangeTrans(long long delta)
{
    const long long before = transp;
    transp = std::clamp<long long>(transp + delta, 0, HIGHEST_SHIFT);
    KBar->update();
    NBar->update();
    if (transp != before)
        remark();
}

// Keys are lifted by their KON state because transp has already changed, so MarkKey can no longer
// tell where the old marks were. All are lifted before any is set, since several steps may share a
// key.
void SeqEdit::remark()
{
    // The marks follow the shift: each step's value on the key that enters it now.
    for (long long key = 0; key < GrandPiano_Class::KEYS; ++key)
        if (GrandP->KON[size_t(key)])
            GrandP->PaintKeyUP(key, false);
    for (long long v : StepVal)
        GrandP->PaintKeyDN(MarkKey(v), false);
    GrandP->update();
}

void SeqEdit::Transpose(long long d)
{
    // The lowest and highest steps decide for the whole track, so either all steps move or none
    // does and the intervals between them survive. A step at 126 or 127 blocks upward moves; for
    // +12 the highest step may be at most 112, which becomes 124. Any other distance is refused.
    const auto [lo, hi] = std::minmax_element(StepVal.begin(), StepVal.end());
    bool allowed = false;
    if (d == -1)
        allowed = *lo > 0;
    else if (d == 1)
        allowed = *hi < 125;
    else if (d == -OCTAVE)
        allowed = *lo > OCTAVE;
    else if (d == OCTAVE)
        allowed = *hi + OCTAVE < 125;
    if (!allowed)
        return;
    // Each call selects its step and sends its own parameter change, so the last step is the
    // current one afterwards.
    for (long long s = 0; s < STEPS; ++s)
        ChangeStepVal(s, StepVal[size_t(s)] + d);
}

void SeqEdit::GrandP_Key_ON(long long key)
{
    // The reverse of MarkKey: key 10 with transp at 2 is note 34 and enters 68. The key offset and
    // auto increment apply to ChangeByKey, not here.
    const long long n = key + OCTAVE * transp;
    if (n <= HIGHEST)
        ChangeStepVal(Cur_Pos, 2 * n);
}

void SeqEdit::SlidS_ValueChanged(long long step)
{
    // Moves made by ChangeStepVal itself end here; user moves go on and are mirrored back into a
    // step value.
    if (settingSlider_)
        return;
    ChangeStepNo(step);
    ChangeStepVal(step, HIGHEST - SlidS[size_t(step)]->value());
}

void SeqEdit::OfsKey_Change()
{
    // The new offset counts for notes arriving from now on; steps already entered keep their
    // values.
    KeyOffset = OfsKey->currentIndex() - NO_OFFSET_ROW;
}

// ---- Drawing ------------------------------------------------------------------------

void SeqEdit::ButS_Paint(QPainter& g, long long step, int w, int h)
{
    // The current step is drawn pressed in: swapped edges, a darker face, white text, and the
    // caption moved one pixel right and down.
    const bool down = step == Cur_Pos;
    const QRgb light = 0x3D91ED;
    const QRgb dark = 0x0E4D91;
    g.setPen(QColor::fromRgb(0x000000));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 1, h - 1);
    line(g, down ? dark : light, 1, 1, w - 2, 1);
    line(g, down ? dark : light, 1, 1, 1, h - 3);
    line(g, down ? light : dark, w - 3, 1, w - 3, h - 3);
    line(g, down ? light : dark, 1, h - 3, w - 3, h - 3);
    g.fillRect(2, 2, w - 5, h - 5, QColor::fromRgb(down ? 0x041A31 : 0x07274B));
    g.setFont(DrawnText::System(11, false, *g.device()));
    g.setPen(QColor::fromRgb(down ? 0xFFFFFF : 0x04C8A6));
    g.drawText(down ? QPointF(10, 14) : QPointF(9, 13), StepCaption(StepVal[size_t(step)]));
}

void SeqEdit::PaintBUFF()
{
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(kGround));
    g.setFont(DrawnText::System(12, false, BUFF));
    g.setPen(QColor::fromRgb(0xCC941E));
    g.drawText(QPointF(210, 382),
               QStringLiteral("To change Sequencer Step values select a step and press keys on your keyboard."));
    g.setPen(QColor::fromRgb(0xFFFFFF));
    // Two-digit numbers start 3 pixels further left so that they stay roughly centred over their
    // slider.
    for (int i = 0; i < STEPS; ++i)
        g.drawText(QPointF(SLIDER_LEFTS[size_t(i)] + (i < 9 ? 7 : 4), 20), QStringLiteral("%1.").arg(i + 1));
    g.setFont(DrawnText::System(10, false, BUFF));
    g.drawText(QPointF(813, 105), QStringLiteral("Xpose:"));
    // The caption is painted on the window and placed relative to the check box, so it follows the
    // box if that is moved, but clicking the text does not toggle it.
    g.drawText(QPointF(AutoI->x() + 18, AutoI->y() + 8), QStringLiteral("Auto Increment"));
}

void SeqEdit::paintEvent(QPaintEvent*)
{
    // The picture is rebuilt for every paint and the buffer is reset to the ground colour
    // afterwards, so nothing drawn into BUFF elsewhere would last. The child controls paint
    // themselves on top.
    PaintBUFF();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), BUFF);
    BUFF.fill(QColor::fromRgb(kGround));
}

void SeqEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buffer must match the window size, as PaintBUFF fills and draws by the window's
    // coordinates. The text returns with the next paint.
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(QColor::fromRgb(kGround));
}

void SeqEdit::closeEvent(QCloseEvent* event)
{
    // Received notes no longer reach the window, and the next reference
    // makes a new one.
    Program_Module::SeqEdit_Win = false;
    // Waiting for the destructor would be too late: until the deferred deletion runs, instance()
    // would hand out the closing window.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(event);
}
