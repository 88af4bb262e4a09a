/*
 * Lets the user choose the MIDI ports, the global channel and a few message options, and shows
 * whether the instrument answers. The core reaches the window through SetupWindowView; the
 * controls pass choices on to MidiSetup or set flags in MIDI_Module directly. Each activation
 * lists the devices again and polls the instrument. Two timers share the watch for plugged
 * devices: TimerConn while the status line blinks off line, TimerWatch otherwise while the window
 * is shown. Code that sets controls from stored state holds a GonotGuard, which the port lists'
 * handlers and the CC mapping box check through GONOT, so that refilling is not mistaken for a
 * choice.
 */
#include "setup/MIDI_IO.h"

#include "controls/ControlSupport.h"
#include "core/base/SetupView.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/setup/MidiSetup.h"
#include "platform/DarkMode.h"
#include "setup/MChannelClass.h"
#include "setup/MSButton.h"
#include "setup/MidiListClass.h"
#include "setup/msCheckClass.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Set by instance() and cleared by closeEvent or the destructor, whichever comes first.
MIDI_IO* g_window = nullptr;

// Forwards to the window's single instance, which the first call creates hidden.
class SetupWindowView final : public SetupView {
public:
    void SetOffLine() override { MIDI_IO::instance().SetOffLine(); }
    void SetOnLine() override { MIDI_IO::instance().SetOnLine(); }
    void SetStatus(const QString& text) override { MIDI_IO::instance().StatC->setText(text); }
    void ShowMe() override
    {
        MIDI_IO& window = MIDI_IO::instance();
        window.show();
        window.raise();
        window.activateWindow();
    }
    void SetChannel(long long n) override { MIDI_IO::instance().MChannel->SetChannel(n); }
    // exists() is asked first because instance() would create the window just to answer that it is
    // not visible.
    bool Shown() const override { return MIDI_IO::exists() && MIDI_IO::instance().isVisible(); }
    void StartTimerNote() override
    {
        // A poll that runs keeps its pace.
        QTimer* timer = MIDI_IO::instance().TimerNote;
        if (!timer->isActive())
            timer->start();
    }
};

QLabel* label(QWidget* parent, const QString& text, int pixelSize, QRect geometry, bool centred = false,
              bool multiLine = false)
{
    auto* l = new QLabel(text, parent);
    // A one-line caption in a font wider than the form was made for gets a
    // smaller size rather than lose its end.
    QFont font = ControlSupport::SystemFont(pixelSize);
    // A caption of size 12 that is too wide is tried at 11, 10 and 9. At 9 the loop ends even if
    // the text still does not fit. Wrapped labels keep their size.
    while (!multiLine && pixelSize > 9 && ControlSupport::TextWidth(font, text) > geometry.width())
        font = ControlSupport::SystemFont(--pixelSize);
    l->setFont(font);
    l->setGeometry(geometry);
    l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    l->setWordWrap(multiLine);
    l->setFocusPolicy(Qt::NoFocus);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QCheckBox* checkBox(QWidget* parent, const QString& text, QRect geometry)
{
    auto* box = new QCheckBox(text, parent);
    box->setFont(ControlSupport::SystemFont(11));
    box->setGeometry(geometry);
    return box;
}

MidiListClass* portList(QWidget* parent, QRect geometry)
{
    auto* list = new MidiListClass(parent);
    list->setGeometry(geometry);
    list->TextSize = 12;
    list->SetScrollBarVertical(true);
    return list;
}

MSButton* tabButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* b = new MSButton(parent);
    b->setGeometry(geometry);
    b->Caption = caption;
    b->Style = 16;
    b->FontSize = 12;
    b->ForeColor = QColor(0, 0, 0);
    b->Down = false;
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

MIDI_IO& MIDI_IO::instance()
{
    if (!g_window)
        g_window = new MIDI_IO;
    return *g_window;
}

bool MIDI_IO::exists()
{
    return g_window != nullptr;
}

SetupView& MIDI_IO::View()
{
    static SetupWindowView view;
    return view;
}

MIDI_IO::MIDI_IO()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(WIDTH, HEIGHT);

    Welcl = new QPushButton(QStringLiteral("OK"), this);
    Welcl->setFont(ControlSupport::SystemFont(11));
    Welcl->setGeometry(494, 295, 69, 20);
    Welcl->setDefault(true);
    Gtt = new QPushButton(QStringLiteral("Poll"), this);
    Gtt->setFont(ControlSupport::SystemFont(11));
    Gtt->setGeometry(401, 294, 69, 20);
    Gtt->setToolTip(QStringLiteral("Request Zuvov Device ID"));

    StatC = label(this, QStringLiteral("-"), 12, QRect(8, 0, 579, 16), true, true);
    // The status line's own opening.
    if (Declarations::MACX)
        StatC->setText(
            QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));

    CheckMS = checkBox(this, QStringLiteral("Activate CC Mapping"), QRect(596, 463, 230, 19));
    RealCheck = checkBox(this, QStringLiteral("Enable editor's controls real time update."), QRect(596, 405, 266, 20));
    // This box and SysChk get their state before their handlers are connected, so nothing is
    // written back. CheckMS gets its state in Event_Activate.
    RealCheck->setChecked(MIDI_Module::RealTmCnt);
    SysChk = checkBox(this, QStringLiteral("Use Sysex parameter messages"), QRect(596, 437, 266, 20));
    SysChk->setChecked(MIDI_Module::VsysexOn);
    TimerNote = new QTimer(this);
    // Not started here: StartTimerNote sets it going, and TimerNote_Action stops it as soon as
    // NoteOffPoll answers false.
    TimerNote->setInterval(10);

    StatVIP = label(this,
                    QStringLiteral("Important : In order for the editor to control the Zuvov correctly set Global "
                                   "Settings:"),
                    11, QRect(27, 181, 516, 31), false, true);
    StaticText2 = label(this,
                        QStringLiteral("MIDI Sysex Send/Receive:  ON\rMIDI Controller Send/Receive: ON\rParameter "
                                       "Send: NRPN\rParameter Receive: ALL")
                            .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                        11, QRect(27, 250, 245, 56), false, true);
    {
        QPalette p = StaticText2->palette();
        p.setColor(QPalette::WindowText, QColor(210, 210, 255));
        StaticText2->setPalette(p);
    }

    // The lists' geometry here is provisional. SetViews, run at the end of this constructor, gives
    // all three the same size and puts those of the first view in place.
    cbk = portList(this, QRect(254, 362, 69, 39));
    cbi = portList(this, QRect(37, 362, 97, 39));
    Cbo = portList(this, QRect(146, 362, 86, 39));
    ChKbd_LB = label(this, QStringLiteral("Activate MIDI Controller port"), 12, QRect(649, 129, 213, 20));
    MIDIClock1_LB = label(this, QStringLiteral("Enable MIDI Clock Thru to Midi Out"), 12, QRect(649, 161, 213, 20));
    ChKbd = new msCheckClass(this);
    ChKbd->setGeometry(615, 129, 22, 16);
    MIDIClock1 = new msCheckClass(this);
    MIDIClock1->setGeometry(615, 169, 22, 16);
    MSButton1 = tabButton(this, QStringLiteral("MIDI PORTS"), QRect(3, 31, 198, 16));
    MSButton2 = tabButton(this, QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), QRect(204, 31, 198, 16));
    cbi_LB = label(this, QStringLiteral("MIDI IN PORT"), 12, QRect(6, 57, 170, 20), true);
    cbo_LB = label(this, QStringLiteral("MIDI OUT PORT"), 12, QRect(153, 57, 170, 20), true);
    cbk_LB = label(this, QStringLiteral("MIDI IN (Midi Controller) "), 12, QRect(330, 57, 170, 20), true);
    MChannel = new MChannelClass(this);
    MChannel->setGeometry(151, 151, 100, 16);
    mSChanCap = label(this, QStringLiteral("MIDI Global Channel:"), 12, QRect(27, 149, 122, 20));
    TimerConn = new QTimer(this);
    TimerConn->setInterval(500);
    MSButton3 = tabButton(this, QString(), QRect(406, 31, 198, 16));
    TimerWatch = new QTimer(this);
    TimerWatch->setInterval(500);

    // Focus moves through the focusable controls in the form's order.
    setTabOrder(Welcl, Gtt);
    setTabOrder(Gtt, CheckMS);
    setTabOrder(CheckMS, RealCheck);
    setTabOrder(RealCheck, SysChk);
    setTabOrder(SysChk, cbk);
    setTabOrder(cbk, cbi);
    setTabOrder(cbi, Cbo);
    for (QWidget* drawn : {static_cast<QWidget*>(ChKbd), static_cast<QWidget*>(MIDIClock1),
                           static_cast<QWidget*>(MChannel)})
        drawn->setFocusPolicy(Qt::NoFocus);

    connect(Welcl, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);
    connect(Gtt, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);
    connect(CheckMS, &QCheckBox::toggled, this, [](bool on) {
        // Event_Activate sets this box from CCMapActive under a guard. The test keeps that from
        // counting as the user's click.
        if (!Declarations::GONOT)
            MIDI_Module::CCMapActive = on;
    });
    connect(RealCheck, &QCheckBox::toggled, this, [](bool on) { MIDI_Module::RealTmCnt = on; });
    connect(SysChk, &QCheckBox::toggled, this, [](bool on) { MIDI_Module::VsysexOn = on; });
    connect(cbi, &MidiListClass::Change, this, &MIDI_IO::cbi_Change);
    connect(Cbo, &MidiListClass::Change, this, &MIDI_IO::Cbo_Change);
    connect(cbk, &MidiListClass::Change, this, &MIDI_IO::cbk_Change);
    // Choosing the row already chosen connects its port again.
    connect(cbi, &MidiListClass::Reselected, this, &MIDI_IO::cbi_Change);
    connect(Cbo, &MidiListClass::Reselected, this, &MIDI_IO::Cbo_Change);
    connect(cbk, &MidiListClass::Reselected, this, &MIDI_IO::cbk_Change);
    connect(ChKbd, &msCheckClass::Clicked, this, &MIDI_IO::ChKbd_Clicked);
    connect(MIDIClock1, &msCheckClass::Clicked, this, &MIDI_IO::MIDIClock1_Clicked);
    connect(MSButton1, &MSButton::Changed, this, [this] { SetViews(0); });
    connect(MSButton2, &MSButton::Changed, this, [this] { SetViews(1); });
    connect(MChannel, &MChannelClass::Changed, this, &MIDI_IO::MChannel_Changed);
    connect(TimerNote, &QTimer::timeout, this, &MIDI_IO::TimerNote_Action);
    connect(TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
    connect(TimerWatch, &QTimer::timeout, this, &MIDI_IO::TimerWatch_Action);

    // The drawn controls size themselves as they open, before the window's
    // open event lays them out.
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    setStatusStyle(0xFFFFFFFF, false);
    // Runs from the start, even while the window is hidden. If the status is still the opening
    // \"-\" at the first tick, the timer finds no off-line text and stops itself.
    TimerConn->start();
    // Comes last because it lays out and fills the controls created above.
    Event_Open();
}

MIDI_IO::~MIDI_IO()
{
    // After a close, g_window may already point to a newer window. Its pointer and its Win_MIDI_IO
    // flag must then survive the deletion of this one.
    if (g_window == this) {
        g_window = nullptr;
        MIDI_Module::Win_MIDI_IO = false;
    }
}

void MIDI_IO::Event_Open()
{
    MIDI_Module::Win_MIDI_IO = true;
    MIDIClock1->SetValue(MIDI_Module::ClockOn);
    // MIDI_CH counts from 0 and the box from 1: 0 shows \"Channel 1\" and 15 \"Channel 16\", while
    // -1 becomes 0 and shows \"All Channels\".
    MChannel->SetChannel(Key_Piano_Module::MIDI_CH + 1);
    SetViews(0);
}

// Lays out the window for one view, 0 for the instrument's ports and 1 for the keyboard
// controller. Both views are cleared away first, so the result does not depend on which was in
// view before. Any other number leaves the controls of both hidden.
void MIDI_IO::SetViews(long long view)
{
    // Step 1: what both views share.
    auto top = [](QWidget* w, int y) { w->move(w->x(), y); };
    top(MSButton1, 24);
    top(MSButton2, 24);
    top(MSButton3, 24);
    StatC->setGeometry(StatC->x(), 3, StatC->width(), 18);
    mSChanCap->move(27, 180);
    MChannel->move(152, 180);
    StatVIP->move(27, 214);
    for (QWidget* list : {static_cast<QWidget*>(cbi), static_cast<QWidget*>(Cbo), static_cast<QWidget*>(cbk)})
        list->resize(270, 100);
    for (QLabel* caption : {cbi_LB, cbo_LB, cbk_LB})
        caption->resize(270, 20);

    // Step 2: every control of either view out of the window, hidden.
    auto away = [](QWidget* w, int x, int y) {
        w->move(x, y);
        w->setVisible(false);
    };
    // The height of 100 set in step 1 matters here: from -156 the list ends at -56, wholly above
    // the window.
    away(cbi, cbi->x(), -156);
    away(Cbo, Cbo->x(), -156);
    away(cbi_LB, cbi_LB->x(), -176);
    away(cbo_LB, cbo_LB->x(), -176);
    away(cbk, cbk->x(), -1156);
    away(cbk_LB, cbk_LB->x(), -196);
    away(ChKbd, -1350, ChKbd->y());
    away(MIDIClock1, MIDIClock1->x(), -1128);
    away(ChKbd_LB, -1350, ChKbd_LB->y());
    away(MIDIClock1_LB, MIDIClock1_LB->x(), -1128);

    // Step 3: the chosen view's controls in place.
    auto place = [](QWidget* w, int x, int y) {
        w->move(x, y);
        w->setVisible(true);
    };
    if (view == 0) {
        place(cbi_LB, 20, 44);
        place(cbo_LB, 302, 44);
        place(cbi, 20, 70);
        place(Cbo, 302, 70);
    } else if (view == 1) {
        place(cbk, 20, 70);
        place(cbk_LB, 20, 44);
        place(ChKbd, 350, 90);
        place(MIDIClock1, 350, 128);
        place(ChKbd_LB, 380, 90);
        place(MIDIClock1_LB, 380, 128);
    }
}

void MIDI_IO::DisplayDevices()
{
    // The refresh comes first, so that the lists and the port numbers used for the selection are
    // read after it.
    MidiSetup::RefreshDevices();
    {
        // The lists' own change events stay quiet while they are refilled.
        Declarations::GonotGuard gonot;
        cbk->Set_Ports_In();
        cbi->Set_Ports_In();
        Cbo->Set_Ports_Out();
        // The instrument's ports show selected; -1 (or a row beyond) none.
        cbi->SetListIndex(MIDI_Module::MIDI_IN_NUMBER);
        Cbo->SetListIndex(MIDI_Module::MIDI_OUT_NUMBER);
    }
    // The guard has gone with its block, so the instrument is asked with the change handlers
    // working again.
    MIDI_Module::Poll();
}

void MIDI_IO::setStatusStyle(QRgb colour, bool bold)
{
    QPalette palette = StatC->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    StatC->setPalette(palette);
    QFont font = StatC->font();
    font.setBold(bold);
    StatC->setFont(font);
}

void MIDI_IO::SetOffLine()
{
    // The line may be in the hidden half of an earlier blink, so it is shown before the blinking
    // starts over.
    StatC->setVisible(true);
    StatC->setText(NOT_CONNECTED);
    setStatusStyle(OFF_LINE, true);
    // Starts the blinking, which lasts as long as the text begins with N. On a timer already
    // running this begins the 500 ms anew.
    TimerConn->start();
}

void MIDI_IO::SetOnLine()
{
    // Blinking may have left the line hidden, and once the timer is stopped nothing else would
    // bring it back. The text itself is not changed here; it comes through SetStatus.
    StatC->setVisible(true);
    setStatusStyle(0xFFFFFFFF, false);
    TimerConn->stop();
}

void MIDI_IO::Welcl_Action()
{
    close();
}

void MIDI_IO::Gtt_Action()
{
    MIDI_Module::Poll();
}

void MIDI_IO::cbi_Change()
{
    // A row below 0 means nothing is selected, and there is no port to connect.
    const long long row = cbi->ListIndex();
    if (Declarations::GONOT || row < 0)
        return;
    // The keyboard list's row and its tick go along because the two inputs affect each other: the
    // answer true means that the keyboard controller has to be switched off, and the box follows.
    if (MidiSetup::ChooseInput(row, cbk->ListIndex(), ChKbd->mValue))
        ChKbd->SetValue(false);
}

void MIDI_IO::Cbo_Change()
{
    const long long row = Cbo->ListIndex();
    if (Declarations::GONOT || row < 0)
        return;
    MidiSetup::ChooseOutput(row);
}

void MIDI_IO::cbk_Change()
{
    const long long row = cbk->ListIndex();
    if (Declarations::GONOT || row < 0)
        return;
    // The answer is the state the box is to have after the choice. It is set just when it differs
    // from what the box shows.
    const bool ticked = MidiSetup::ChooseKeyboardRow(row, cbi->ListIndex(), ChKbd->mValue);
    if (ticked != ChKbd->mValue)
        ChKbd->SetValue(ticked);
}

void MIDI_IO::ChKbd_Clicked()
{
    // MidiSetup has the last word on a click: if its answer differs from the box's value, the box
    // is set to the answer.
    const bool ticked = MidiSetup::KeyboardBoxClicked(ChKbd->mValue, cbk->ListIndex(), cbi->ListIndex());
    if (ticked != ChKbd->mValue)
        ChKbd->SetValue(ticked);
}

void MIDI_IO::MIDIClock1_Clicked()
{
    MIDI_Module::ClockOn = MIDIClock1->mValue;
}

void MIDI_IO::MChannel_Changed(long long n)
{
    // The number is passed on as the box counts it, 0 for all channels and 1 to 16 for one, not in
    // the zero-based form of MIDI_CH.
    MidiSetup::ChannelChosen(n);
}

void MIDI_IO::TimerConn_Action()
{
    // The text alone decides the state: one beginning with N or n counts as off line. A new status
    // text starting with that letter would therefore blink and be hidden half of the time.
    if (StatC->text().startsWith(QLatin1Char('N'), Qt::CaseInsensitive)) {
        // Off line: the status line blinks, and a device plugged in or out
        // meanwhile is listed and asked at once.
        StatC->setVisible(StatC->isHidden());
        if (MidiSetup::DeviceList_Changed())
            DisplayDevices();
        return;
    }
    setStatusStyle(0xFFFFFFFF, false);
    StatC->setVisible(true);
    // From here on TimerWatch_Action no longer returns early and takes over the watch for devices.
    TimerConn->stop();
}

void MIDI_IO::TimerWatch_Action()
{
    // While off line the blinking timer watches the devices.
    if (TimerConn->isActive())
        return;
    if (MidiSetup::DeviceList_Changed())
        DisplayDevices();
}

void MIDI_IO::TimerNote_Action()
{
    if (!MidiSetup::NoteOffPoll())
        TimerNote->stop();
}

void MIDI_IO::Event_Activate()
{
    {
        // Setting the boxes from the stored state must not write that state back. The block ends
        // before DisplayDevices, which holds a guard of its own.
        Declarations::GonotGuard gonot;
        CheckMS->setChecked(MIDI_Module::CCMapActive);
        // A keyboard port number of 0 or more counts as active, so port 0 ticks the box and -1
        // clears it.
        ChKbd->SetValue(MIDI_Module::MIDI_KBD_NUMBER >= 0);
    }
    DisplayDevices();
}

void MIDI_IO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes when the window loses activation as well as when it gains it. The second
    // test lets the devices be listed just for the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void MIDI_IO::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The activation that follows lists the devices and connects the
    // remembered ports anew.
    MidiSetup::ConnectAnewAtNextRefresh();
    TimerWatch->start();
}

void MIDI_IO::hideEvent(QHideEvent* event)
{
    // A hidden window needs no device list of its own. TimerConn is left alone and goes on if the
    // instrument is off line.
    TimerWatch->stop();
    QWidget::hideEvent(event);
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // The instance goes with its timers; the next reference makes a new one.
    MIDI_Module::Win_MIDI_IO = false;
    // Deletion follows later from the event loop, so the pointer has to go now, or a reference
    // made in between would get the closing window.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(event);
}

void MIDI_IO::keyPressEvent(QKeyEvent* event)
{
    // Qt acts on a default button in a QDialog, not in a plain QWidget like this one, so Return
    // and Enter are turned into a click on OK here. A key that the focused control accepts does
    // not get this far.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Welcl->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MIDI_IO::paintEvent(QPaintEvent*)
{
    // Dark appearance: the desktop's own window background shows.
    if (Platform::IsDarkMode())
        return;
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(BACKGROUND));
}
