/*
 * Connects a drawn keyboard, two wheels and a shared slider with the MIDI output. Drawn keys
 * become notes by adding Transp and go out on the channel held in Key_Piano_Module; received notes
 * take the opposite way through the view object and only light keys. The channel, velocity and
 * octave labels have no click signal, so the event filter catches their mouse events and opens the
 * slider, with Adj telling which value it changes. Closing only hides the window, so the instance
 * and its state last until it is destroyed.
 */
#include "performance/VPiano.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"
#include "core/app/Migration_Module.h"
#include "core/base/PianoView.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/program/CaptionModule.h"
#include "performance/GrandPiano_Class.h"
#include "performance/ParameterP.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace {

VPiano* g_window = nullptr;

// Forwards to the window's single instance.
class PianoWindowView final : public PianoView {
public:
    void NoteON(long long note) override { VPiano::instance().NoteON(note); }
    void NoteOFF(long long note) override { VPiano::instance().NoteOFF(note); }
};

long long channel()
{
    // A status byte keeps the channel in its low four bits, counted from 0. The mask makes sure
    // that adding it to 0x90 stays within 0x90 to 0x9F and cannot turn into another message type.
    return Key_Piano_Module::MIDI_CH & 0x0F;
}

// The captions of the channel, velocity and octave labels.
QString channelText()
{
    return QStringLiteral("Chn. ") + QString::number(Key_Piano_Module::MIDI_CH + 1);
}

QString velocityText()
{
    return QStringLiteral("Vel.") + QString::number(Key_Piano_Module::MIDIVolume);
}

QString octaveText(long long transp)
{
    // The offset is kept in semitones and shown in octaves: 36 reads as 3.
    return QStringLiteral(" Oct + ") + QString::number(transp / 12);
}

QLabel* valueLabel(QWidget* parent, const QRect& geometry, const QString& tip)
{
    auto* label = new QLabel(QStringLiteral("Ch"), parent);
    label->setGeometry(geometry);
    label->setFont(ControlSupport::SystemFont(12));
    label->setStyleSheet(QStringLiteral("color: #A6A6FF; background: transparent;"));
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

VPiano& VPiano::instance()
{
    if (!g_window)
        g_window = new VPiano;
    return *g_window;
}

bool VPiano::exists()
{
    return g_window != nullptr;
}

PianoView& VPiano::View()
{
    // The view holds no window pointer, so it outlives the window; a note that arrives after the
    // window was destroyed creates a new one.
    static PianoWindowView view;
    return view;
}

VPiano::~VPiano()
{
    if (g_window == this)
        g_window = nullptr;
}

VPiano::VPiano()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Virtual Piano"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 124);
    // Equal minimum and maximum heights leave only the width to the user.
    setMaximumSize(1480, 124);
    resize(900, 124);

    WheelC11 = new ParameterP(ParameterP::KIND_CENTRED_WHEEL, 0, 127, this);
    WheelC11->move(11, 13);
    ModC11 = new ParameterP(ParameterP::KIND_WHEEL, 0, 127, this);
    ModC11->move(39, 13);
    connect(WheelC11, &ParameterP::ValueChanged, this, [this] {
        Stat->setText(QStringLiteral("Pitch: ") + QString::number(WheelC11->Value));
        // A pitch bend carries 14 bits, low seven first. The wheel fills just the high seven: 64
        // gives 64 x 128 = 8192, the centre.
        MIDI_Module::Send_CC(0xE0 + channel(), 0, WheelC11->Value);
    });
    connect(WheelC11, &ParameterP::Released, this, [this] {
        // Let go, the pitch wheel returns to the centre.
        WheelC11->SetValue(64);
        // SetValue() raises no ValueChanged, so the centre has to be sent here; otherwise the
        // wheel would look centred while the instrument stayed bent.
        MIDI_Module::Send_CC(0xE0 + channel(), 0, 64);
    });
    connect(ModC11, &ParameterP::ValueChanged, this, [this] {
        Stat->setText(QStringLiteral("Modul: ") + QString::number(ModC11->Value));
        // Controller 1 is the modulation wheel in MIDI.
        MIDI_Module::Send_CC(0xB0 + channel(), 1, ModC11->Value);
    });

    GrandP = new GrandPiano_Class(this);
    GrandP->setGeometry(70, 11, 738, 94);
    GrandP->DragMe = true;
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &VPiano::GrandP_Key_ON);
    connect(GrandP, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandP_Key_OFF);

    MIDIbox = valueLabel(this, QRect(822, 40, 51, 13), QStringLiteral("MIDI Channel"));
    LabVol = valueLabel(this, QRect(822, 64, 53, 13), QStringLiteral("Piano Note Velocity"));
    LabOct = valueLabel(this, QRect(822, 85, 53, 13), QString());
    // The labels report clicks only through eventFilter(), which passes them to LabelClicked().
    for (QLabel* label : {MIDIbox, LabVol, LabOct})
        label->installEventFilter(this);

    CTrans = new QLabel(this);
    CTrans->setGeometry(856, 10, 17, 18);
    CTrans->setPixmap(QPixmap::fromImage(RoundT()));
    CTrans->setToolTip(QStringLiteral("Window Transparency"));
    CTrans->setCursor(Qt::PointingHandCursor);
    CTrans->setVisible(Declarations::MACX);
    CTrans->installEventFilter(this);

    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(870, 30, 30, 82);
    Slid->setRange(0, 100);
    Slid->setValue(0);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    Slid->hide();
    Slid->installEventFilter(this);
    connect(Slid, &QSlider::valueChanged, this, &VPiano::Slid_ValueChanged);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(70, 108, 181, 14);
    Stat->setFont(ControlSupport::SystemFont(10));
    Stat->setStyleSheet(QStringLiteral("color: #FF9D3C; background: transparent;"));

    // The open event.
    Transp = 36;
    // The starting offset of 36 makes key 0 play note 36.
    LabOct->setText(octaveText(Transp));
    Key_Piano_Module::VPiano_Win = 1;
}

void VPiano::FirePiano(long long note, long long velocity)
{
    // MIDI data bytes hold seven bits. A note above 127 is dropped, since another pitch would be
    // wrong, while a velocity outside the range is brought to its nearest end.
    if (note <= 127)
        MIDI_Module::Send_CC(0x90 + channel(), note, std::clamp<long long>(velocity, 0, 127));
}

void VPiano::GrandP_Key_ON(long long key)
{
    // With Transp at 72, key 55 gives 127, the highest note. Keys above it send nothing and leave
    // the status text as it was.
    const long long note = key + Transp;
    if (note > 127)
        return;
    FirePiano(note, Key_Piano_Module::MIDIVolume);
    Stat->setText(QStringLiteral("Play Chn: ") + QString::number(channel() + 1) + QStringLiteral(" Key: ")
                  + CaptionModule::KeyListCol(note) + QStringLiteral(" Vel: ")
                  + QString::number(Key_Piano_Module::MIDIVolume));
}

void VPiano::GrandP_Key_OFF(long long key)
{
    const long long note = key + Transp;
    if (note <= 127)
        MIDI_Module::Send_CC(0x80 + channel(), note, 0);
}

void VPiano::NoteON(long long note)
{
    // The reverse of GrandP_Key_ON(): with Transp at 36, note 60 lights key 24, while note 30
    // gives -6 and is left out.
    const long long key = note - VPiano::Transp;
    if (key >= 0 && key < GrandPiano_Class::KEYS)
        GrandP->PaintKeyDN(key, true);
}

void VPiano::NoteOFF(long long note)
{
    const long long key = note - VPiano::Transp;
    if (key >= 0 && key < GrandPiano_Class::KEYS)
        GrandP->PaintKeyUP(key, true);
}

bool VPiano::KeyDown(long long key) const
{
    // The range test comes first, so KON is never indexed with a key outside the keyboard.
    return key >= 0 && key < GrandPiano_Class::KEYS && GrandP->KON[size_t(key)];
}

void VPiano::LabelClicked(QLabel* label)
{
    long long maximum = 0;
    long long value = 0;
    long long mode = 0;
    if (label == MIDIbox) {
        maximum = 15;
        value = Key_Piano_Module::MIDI_CH;
        mode = 1;
    } else if (label == LabVol) {
        maximum = 127;
        value = Key_Piano_Module::MIDIVolume;
        mode = 2;
    } else if (label == LabOct) {
        maximum = 6;
        value = Transp / 12;
        mode = 3;
    } else {
        return;
    }
    // With Adj at 0 the changes that setting the range reports are ignored.
    Adj = 0;
    Slid->setMinimum(0);
    // Lowering the maximum can change the value by itself. Going from velocity 100 to the channel
    // cuts the slider to 15, and with Adj still at 2 that would be stored as the new velocity.
    Slid->setMaximum(int(maximum));
    Slid->setValue(int(value));
    // Set only after the slider holds the current value, so from here on just later moves are
    // stored.
    Adj = mode;
    Slid->show();
}

// Stores the slider's value where Adj points and rewrites that label. Nothing is sent: the new
// channel, velocity or octave is read when the next note or wheel message is made.
void VPiano::Slid_ValueChanged(int value)
{
    switch (Adj) {
    case 1:
        Key_Piano_Module::MIDI_CH = value;
        MIDIbox->setText(channelText());
        break;
    case 2:
        Key_Piano_Module::MIDIVolume = value;
        LabVol->setText(velocityText());
        break;
    case 3:
        // Slider steps 0 to 6 give offsets of 0 to 72 semitones.
        Transp = 12LL * value;
        LabOct->setText(octaveText(Transp));
        break;
    default:
        break;
    }
}

void VPiano::ResizeMe()
{
    // The 146 pixels are the 70 left of the keyboard and 76 for the controls on its right. At a
    // width of 900 the keyboard becomes 754 wide and ends at 824, which puts the labels at 830 and
    // the slider at 878.
    GrandP->resize(width() - 146, GrandP->height());
    const int r = GrandP->x() + GrandP->width();
    CTrans->move(r + 50, CTrans->y());
    for (QLabel* label : {MIDIbox, LabOct, LabVol})
        label->move(r + 6, label->y());
    Slid->move(r + 54, Slid->y());
}

void VPiano::ShowValues()
{
    LabVol->setText(velocityText());
    MIDIbox->setText(channelText());
}

void VPiano::Event_Activate()
{
    // The channel and velocity are shared with the rest of the program, so the labels are read
    // afresh whenever the window becomes active.
    ShowValues();
    setFocus();
}

bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (watched == Slid) {
        if (event->type() == QEvent::Leave) {
            // The slider closes when the pointer leaves it. The focus goes back to the window,
            // because typed notes arrive in its keyPressEvent().
            Slid->hide();
            setFocus();
        }
        // Returning false lets the slider handle its own mouse and key events.
        return false;
    }
    if (label == CTrans) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The pop-up's corner is placed 4 pixels right of the icon, level with its top.
            const QPoint at = CTrans->mapToGlobal(QPoint(CTrans->width() + 4, 0));
            if (const auto& transparency = Hooks().ShowTransparency)
                transparency(this, 9, at);
            return true;
        }
        return false;
    }
    if (label && (label == MIDIbox || label == LabVol || label == LabOct)) {
        // The press is taken so that its release reaches the label.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            LabelClicked(label);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VPiano::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), QColor(QRgb(0x292929)));
}

void VPiano::resizeEvent(QResizeEvent* event)
{
    // The size set in the constructor arrives here only at the first showing, since Qt holds back
    // resize events of a hidden widget. The controls that ResizeMe() moves exist by then.
    QWidget::resizeEvent(event);
    ResizeMe();
}

void VPiano::keyPressEvent(QKeyEvent* event)
{
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void VPiano::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The labels show the shared values from the first showing on.
    ShowValues();
}

void VPiano::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void VPiano::closeEvent(QCloseEvent* event)
{
    // Closing hides the piano; its octave, wheels and lit keys stay.
    event->ignore();
    hide();
}

VPiano::Installed& VPiano::Hooks()
{
    // Built on first use, so the hooks can be installed before there is a window.
    static Installed installed;
    return installed;
}
