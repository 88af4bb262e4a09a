#include "editor/EditX.h"

#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "controls/WoodClass.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/editor/PanelScaling.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/params/ModuleNew.h"
#include "core/performance/Key_Play_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "dialogs/SplitW.h"
#include "editor/EditACon.h"
#include "editor/EditXMenus.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "editor/ScaleALL.h"
#include "sequencer/SeqAE.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

namespace {

EditX*& slot()
{
    static EditX* window = nullptr;
    return window;
}

// The window's colour on both selectable models, behind the toolbar strip,
// the lamp and the status line.
constexpr QRgb kWindowColour = 0xD27B08;

// The toolbar buttons' common colours and face.
constexpr QRgb kPressedBack = 0x202020;
constexpr QRgb kCaptionColour = 0xEDBE52;
constexpr QRgb kUpperFrame = 0x2D8CBA;
constexpr QRgb kLowerFrame = 0x000000;
constexpr long long kToolbarStyle = KelBut::ORANGE;
constexpr int kToolbarTop = 2;
constexpr int kToolbarHeight = 16;
constexpr int kToolbarGap = 2;
constexpr int kFirstLeft = 54;

// The genetics button's command: a code of its own, apart from the four
// sequencer tracks' "Edit" buttons (500-503).
constexpr long long kGeneticsCommand = 504;

} // namespace

EditX& EditX::instance()
{
    if (!slot()) {
        slot() = new EditX;
        slot()->Event_Open();
    }
    return *slot();
}

bool EditX::exists()
{
    return slot() != nullptr;
}

KelBut* EditX::newButton()
{
    auto* button = new KelBut(Content);
    // Above the window until the toolbar is built.
    button->setGeometry(0, -40, 70, 16);
    return button;
}

EditX::~EditX()
{
    if (slot() == this)
        slot() = nullptr;
}

EditX::EditX()
{
    setWindowTitle(QStringLiteral("Zuvov Varnel"));
    Content = new QWidget(this);
    setCentralWidget(Content);
    // The menu bar (MenuEdit), above the content.
    EditXMenus::AddMenuHandlers(*this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &EditX::Timer1_Action);

    backdrop_ = new QWidget(Content);
    backdrop_->setAutoFillBackground(true);

    SQ = new SeqAE(Content);
    SQ->setGeometry(1160, 20, 1148, 690);
    SQ->hide();

    for (int i : {0, 1, 2})
        TBar[size_t(i)] = newButton();
    TBar_WRITE = newButton();
    TBar_BANK = newButton();
    connect(TBar_BANK, &KelBut::Changed, this, &EditX::TBar_BANK_Changed);
    TBar_SEQ = newButton();
    connect(TBar_SEQ, &KelBut::Changed, this, &EditX::TBar_SEQ_Changed);
    for (int i = 6; i <= 10; ++i)
        TBar[size_t(i)] = newButton();

    EA = new EditACon(Content);
    EA->setGeometry(0, 20, 1148, 667);

    StatLab = new KelLabel(Content);
    StatLab->setBounds(997, 4, 180, 14);
    StatLab_Open();

    WoodL = new WoodClass(Content);
    WoodL->setGeometry(-83, 0, WoodClass::WOOD_WIDTH, WoodClass::WOOD_HEIGHT);
    WoodL->woodType = 0;
    WoodR = new WoodClass(Content);
    WoodR->setGeometry(-46, 0, WoodClass::WOOD_WIDTH, WoodClass::WOOD_HEIGHT);
    WoodR->woodType = 1;
    WoodR->hide();

    TBar[13] = newButton();
    // Other code finds the toolbar by these names, a set member by its Index.
    for (KelBut* b : TBar)
        if (b)
            b->setObjectName(QStringLiteral("TBar"));
    TBar_WRITE->setObjectName(QStringLiteral("TBar_WRITE"));
    TBar_BANK->setObjectName(QStringLiteral("TBar_BANK"));
    TBar_SEQ->setObjectName(QStringLiteral("TBar_SEQ"));

    TimerED = Transmit_Support::TimerED();
    TimerONLINE = new QTimer(this);
    TimerONLINE->setInterval(500);
    TimerONLINE->setSingleShot(true);
    connect(TimerONLINE, &QTimer::timeout, this, &EditX::TimerONLINE_Action);

    STAT_OnLine = new OnLineClass(Content);
    STAT_OnLine->move(7, 0);

    spareZoomWindowsTimer_ = new QTimer(this);
    spareZoomWindowsTimer_->setInterval(1000);
    spareZoomWindowsTimer_->setSingleShot(true);
    connect(spareZoomWindowsTimer_, &QTimer::timeout, this, [this] { spareZoomWindows_ = false; });

    Content->setMinimumSize(PanelScaling::MIN_WIDTH, PanelScaling::MIN_HEIGHT);
    Content->setMaximumSize(PanelScaling::MAX_WIDTH, PanelScaling::MAX_HEIGHT);
}

void EditX::Event_Open()
{
    // 1. The window's colour; the Keyboard's lamp clears its left wood panel.
    if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD)
        STAT_OnLine->move(34, 0);
    QPalette colours = Content->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    Content->setPalette(colours);
    Content->setAutoFillBackground(true);
    QPalette ground = backdrop_->palette();
    ground.setColor(QPalette::Window, Declaration_Module::PanelColor);
    backdrop_->setPalette(ground);

    // 2-3.
    ScaleWN = 1.0f;
    Constuct();

    // 5. The wood side panels frame the content.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    int width = PanelScaling::DESIGN_WIDTH;
    if (Declaration_Module::WoodON) {
        const int wood = PanelScaling::WOOD_WIDTH;
        WoodL->move(0, WoodL->y());
        WoodR->move(PanelScaling::DESIGN_WIDTH + wood, WoodR->y());
        width = PanelScaling::DESIGN_WIDTH + 2 * wood;
        EA->move(wood, EA->y());
        WoodL->show();
        WoodR->show();
    }
    // The largest content the panels are designed for, with the menu bar above it.
    setMaximumSize(PanelScaling::MAX_WIDTH, PanelScaling::MAX_HEIGHT + menu);
    resize(width, PanelScaling::DESIGN_HEIGHT + menu);
    // 6. The edit buffer is shown when the window first opens on screen.
}

void EditX::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    // The edit buffer fills every control of the panels.
    if (Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT->Display(false);
}

void EditX::Constuct()
{
    // 1. The program panel in front, the sequencer panel parked outside.
    EA->setBounds(0, PanelScaling::PANEL_TOP, PanelScaling::DESIGN_WIDTH, PanelScaling::PANEL_HEIGHT);
    SQ->setGeometry(-4000, PanelScaling::PANEL_TOP, 50, 50);

    // 2. The splash shows the window once start-up is done.
    Initialize();

    // 3. The toolbar, left to right.
    struct Button {
        KelBut* button;
        long long index; // in the TBar set; -1 for the single buttons
        const char* caption;
        long long command;
        QRgb back;
        int width;
        const char* tooltip;
    };
    const Button buttons[] = {
        {TBar_BANK, -1, "BANKS", -1, 0x352E43, 70, nullptr},
        {TBar_SEQ, -1, "SEQUENCER", -1, 0x293047, 110, "Use HOME key to toggle"},
        {TBar[0], 0, "RECEIVE", 71, 0x352E43, 70, "Receive Current Program"},
        {TBar[1], 1, "SEND", 70, 0x352E43, 70, "Send Current Program"},
        {TBar_WRITE, -1, "WRITE", 104, 0x293047, 70, "Write current Program to the Zuvov"},
        {TBar[6], 6, "GLOBALS", 106, 0x293047, 70, "Global settings"},
        {TBar[2], 2, "SNAP", 800, 0x293047, 70, "Add current Program to Snap clipboard"},
        {TBar[7], 7, "MORPHER", 505, 0x293047, 70, "Morph the current program to another program"},
        {TBar[8], 8, "GENETICS", kGeneticsCommand, 0x293047, 70, "Program generator utility"},
        {TBar[13], 13, "X-Y PAD", 741, 0x293047, 70, "XY Mouse Pad"},
        {TBar[9], 9, "Seq Template", 700, 0x293047, 80, "Sequencer Templates"},
        {TBar[10], 10, "Draw Mode", 74, 0x293047, 80,
         "Change the mouse behaviour while adjusting seq steps"},
    };
    long long left = kFirstLeft + (Declaration_Module::WoodON ? PanelScaling::WOOD_WIDTH : 0);
    toolbarDesign_.clear();
    for (const Button& b : buttons) {
        b.button->Index = b.index;
        b.button->SetMe(QString::fromLatin1(b.caption), b.command, b.back, kPressedBack, kCaptionColour,
                        kUpperFrame, kLowerFrame, KelBut::FLAT);
        b.button->SetJustific(1, 11, 0, 1);
        b.button->setBounds(left, kToolbarTop, b.width, kToolbarHeight);
        toolbarDesign_.emplace_back(b.button, b.button->geometry());
        if (b.tooltip)
            b.button->setToolTip(QString::fromLatin1(b.tooltip));
        left += b.width + kToolbarGap;
    }

    // 4. Shown only with the sequencer panel.
    TBar[9]->hide();
    TBar[10]->hide();

    // 5.
    for (KelBut* b : TBar)
        if (b)
            b->Style = kToolbarStyle;
    for (KelBut* b : {TBar_BANK, TBar_SEQ, TBar_WRITE})
        b->Style = kToolbarStyle;
}

void EditX::FitToolbar()
{
    if (toolbarDesign_.empty())
        return;
    const int first = toolbarDesign_.front().second.left();
    int end = first;
    for (const auto& [button, place] : toolbarDesign_)
        if (!button->isHidden())
            end = std::max(end, place.left() + place.width());
    // Two pixels of the window's colour stay after the last button.
    const int room = Content->width() - 2;
    const double scale = end > room && end > first ? double(std::max(room - first, 0)) / double(end - first) : 1.0;
    for (const auto& [button, place] : toolbarDesign_) {
        const int left = first + int((place.left() - first) * scale);
        const int right = first + int((place.left() + place.width() - first) * scale);
        const int width = scale < 1.0 ? std::max(right - left - 1, 1) : place.width();
        if (button->geometry() != QRect(left, place.top(), width, place.height()))
            button->setBounds(left, place.top(), width, place.height());
    }
}

void EditX::Initialize()
{
    // No NRPN number received yet: a lone value controller queues 255 x 128 + 255.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
}

void EditX::StatLab_Open()
{
    StatLab->InitializeMe(QStringLiteral("Trn"), QStringLiteral("System"), 10, 0xFFFFFF, false, 0, 0x000000);
}

void EditX::SpareZoomWindowsOnNextActivation()
{
    spareZoomWindows_ = true;
    spareZoomWindowsTimer_->start();
}

void EditX::TBar_BANK_Changed()
{
    // The bank manager, in its program-bank view.
    new_sup_module::Z08_SHOW_BANKS();
}

void EditX::TBar_SEQ_Changed()
{
    SwitchPanels();
}

void EditX::reDraw(bool)
{
    // After a whole program is shown: every control, graph, label and step that
    // took a new value asked for its own repaint or was drawn into its panel's
    // picture, and only those are repainted. The toolbar, the status line and
    // the lamps did not change.
    EA->ShowDrawn();
    SQ->update();
}

void EditX::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Back in the editor: the note picker closes and the zoom windows hide.
    if (SplitW::exists() && SplitW::instance().isVisible())
        SplitW::instance().close();
    if (spareZoomWindows_) {
        spareZoomWindows_ = false;
        spareZoomWindowsTimer_->stop();
    } else {
        if (ModuleNew::Win_FlashEA && FlashEA::exists())
            FlashEA::instance().hide();
        if (ModuleNew::Win_FlashSQ && FlashSQ::exists())
            FlashSQ::instance().hide();
        ModuleNew::Win_FlashEA = false;
        ModuleNew::Win_FlashSQ = false;
    }
    // The instrument may have changed its edit buffer meanwhile.
    Timer1->start();
    setFocus();
}

void EditX::Timer1_Action()
{
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0);
}

void EditX::TimerONLINE_Action()
{
    STAT_OnLine->Status();
    if (new_sup_module::BANK_WIN && Hooks().ShowBankOnLine)
        Hooks().ShowBankOnLine();
}

void EditX::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        SwitchPanels();
        event->ignore();
        return;
    case Qt::Key_Escape:
        // Esc only leaves full screen; it never reaches the note player.
        if (isFullScreen())
            showNormal();
        event->ignore();
        return;
    default:
        break;
    }
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

void EditX::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ModuleNew::ScaleALL(float(event->size().width()));
    backdrop_->setGeometry(0, PanelScaling::PANEL_TOP, Content->width(),
                           std::max(Content->height() - PanelScaling::PANEL_TOP, 0));
    FitToolbar();
}

void EditX::closeEvent(QCloseEvent* event)
{
    if (Migration_Module::QuitApp()) {
        event->ignore();
        return;
    }
    event->accept();
    // The tool windows go with the editor: left open, they would keep the
    // event loop, and with it the process, running.
    if (const auto& closeAll = Hooks().CloseEveryWindow)
        closeAll();
    QCoreApplication::quit();
}

EditX::Installed& EditX::Hooks()
{
    static Installed installed;
    return installed;
}
