#include "core/banks/BankReception.h"

#include "core/banks/Bank_Module.h"
#include "core/base/BankReceptionView.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QTimer>

namespace Declaration_Module {
long long TimeIntRP = 0;
} // namespace Declaration_Module

namespace {

// One bank: Receive_TYPE is its index + 1.
bool oneBank(long long type)
{
    return type >= 1 && type <= 4;
}

// With any other Receive_TYPE the reception stays inert.
bool receiving()
{
    const long long type = MIDI_Module::Receive_TYPE;
    return type == BankReception::ALL_BANKS || oneBank(type);
}

} // namespace

namespace {
BankReception* g_reception = nullptr;
} // namespace

BankReception& BankReception::instance()
{
    if (!g_reception)
        g_reception = new BankReception;
    return *g_reception;
}

void BankReception::ResetForTest()
{
    delete g_reception;
    g_reception = nullptr;
}

BankReception::BankReception()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    TimerREC = new QTimer(this);
    TimerREC->setInterval(1200);
    TimerREC->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &BankReception::Timer1_Action);
    connect(TimerREC, &QTimer::timeout, this, &BankReception::TimerREC_Action);
}

void BankReception::Show()
{
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->ShowWindow();
}

void BankReception::Event_Activate()
{
    if (Declaration_Module::TimeIntRP < 1)
        Declaration_Module::TimeIntRP = 1;
    const long long type = MIDI_Module::Receive_TYPE;
    QString heading;
    if (oneBank(type))
        heading = QStringLiteral("Receive Program Bank ") + QChar(char16_t(64 + type));
    else if (type == ALL_BANKS)
        heading = QStringLiteral("Receive Program Banks");
    else
        return;
    BankReceptionView* view = BankReceptionView::Installed();
    if (view) {
        view->ShowType(heading);
        view->SetInterval(int(Declaration_Module::TimeIntRP));
    }
    // A slider already at the stored value raises no change: apply it anyway.
    HScroll1_ValueChanged(int(Declaration_Module::TimeIntRP));
}

void BankReception::HScroll1_ValueChanged(int value)
{
    if (!receiving())
        return;
    Declaration_Module::TimeIntRP = value;
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->ShowInterval(QString::number(10 * value) + QStringLiteral(" mS"));
    Timer1->setInterval(10 * value + 1);
}

void BankReception::StartCom_Action()
{
    ShowStatus(QStringLiteral("Check MIDI Communication"));
    Program_Module::Receive_ON = true;
    BankReceptionView* view = BankReceptionView::Installed();
    const long long type = MIDI_Module::Receive_TYPE;
    long long bank = -1;
    if (oneBank(type)) {
        if (view)
            view->SetProgressMaximum(128);
        ShowStatus(QStringLiteral("Requesting Program Bank U") + QString::number(type - 1));
        bank = type - 1;
    } else if (type == ALL_BANKS) {
        if (view)
            view->SetProgressMaximum(128);
        ShowStatus(QStringLiteral("Requesting All Program Banks "));
        bank = 0;
    }
    if (bank < 0)
        return;
    // The first request is watched as every later one is: an instrument that
    // never answers brings the question instead of a window that waits on.
    FireReq = ZOR_MIDI_Module::REQ_PROGRAM;
    FireHH = bank;
    FireLL = 0;
    request();
}

void BankReception::Fire_Req(long long type, long long bank, long long program)
{
    FireReq = type;
    FireHH = bank;
    FireLL = program;
    TimerREC->stop();
    const unsigned long long fire = ++fireCount_;
    MIDI_OSX_Module::WhenOutputIdle([this, fire] {
        if (fire == fireCount_)
            Timer1->start();
    });
}

void BankReception::Timer1_Action()
{
    request();
}

void BankReception::request()
{
    TimerREC->start();
    const unsigned long long lost = MIDI_OSX_Module::OutputLost();
    ZOR_MIDI_Module::Dump_Request(FireReq, FireHH, FireLL);
    // A request that reaches no instrument is told at once, not after the watchdog.
    const unsigned long long fire = fireCount_;
    MIDI_OSX_Module::WhenOutputIdle([this, fire, lost] {
        if (fire == fireCount_ && Program_Module::Receive_ON && MIDI_OSX_Module::OutputLost() != lost)
            unanswerable();
    });
}

void BankReception::unanswerable()
{
    TimerREC->stop();
    ShowBanks();
    ended_ = true;
    Dialogs::MsgBox(received_ == 0
                        ? QStringLiteral("The MIDI OUT PORT is not connected: no program could be requested. "
                                         "Check connection.")
                        : QStringLiteral("The MIDI OUT PORT is not connected: the reception stopped after ")
                              + QString::number(received_) + QStringLiteral(" programs. Check connection."));
}

void BankReception::TimerREC_Action()
{
    TimerREC->stop();
    // The box runs an event loop: a late answer may move the reception on,
    // or its last program or a close end it, before the user answers.
    const unsigned long long fire = fireCount_;
    ZZZZZ::MOKBox(QStringLiteral("Data not received or received incomplete - request again?"));
    if (fire != fireCount_ || !Program_Module::Receive_ON)
        return;
    if (Declaration_Module::OKSelect == ZZZZZ::MOK_OK) {
        request();
        return;
    }
    // Stalled: the lists show the programs received so far, and the window
    // no longer reads a request under way.
    ShowBanks();
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->ShowStalled();
}

long long BankReception::ReceivingBank() const
{
    const long long type = MIDI_Module::Receive_TYPE;
    if (oneBank(type))
        return type - 1;
    if (type == ALL_BANKS)
        return FireHH;
    return -1;
}

bool BankReception::Answers(long long bank, long long program) const
{
    return FireReq == ZOR_MIDI_Module::REQ_PROGRAM && bank == FireHH && program == FireLL;
}

void BankReception::ProgramStored()
{
    ++received_;
    listsBehind_ = true;
}

void BankReception::StrayStored()
{
    listsBehind_ = true;
}

void BankReception::LastStored()
{
    ended_ = true;
}

void BankReception::ShowBanks()
{
    if (!listsBehind_)
        return;
    listsBehind_ = false;
    Bank_Module::Display_Banks();
}

void BankReception::ShowProgress(long long value)
{
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->SetProgress(value);
}

void BankReception::ShowStatus(const QString& text)
{
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->ShowStatus(text);
}

void BankReception::Close()
{
    // The window's close runs Event_Close; without a window the reception ends here.
    if (BankReceptionView* view = BankReceptionView::Installed())
        view->CloseWindow();
    else
        Event_Close();
}

void BankReception::Event_Close()
{
    // However the reception ends, the lists show what bank memory now holds.
    ShowBanks();
    // Cut short (closed during the reception, or given up after the watchdog):
    // the user learns how far it came, and that the rest kept its programs.
    const bool cutShort = Program_Module::Receive_ON && received_ > 0 && !ended_;
    const long long received = received_;
    const long long banks = MIDI_Module::Receive_TYPE == ALL_BANKS ? Program_Module::BankCount() + 1 : 1;
    // Ended before the box opens (its event loop runs the timers and MIDI):
    // no request goes out and no watchdog asks after this, so the count told
    // is what bank memory holds.
    ended_ = false;
    received_ = 0;
    Program_Module::Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
    ++fireCount_; // a request that waits for the output is not sent
    Timer1->stop();
    TimerREC->stop();
    if (cutShort)
        Dialogs::MsgBox(QStringLiteral("The reception stopped after ") + QString::number(received)
                        + QStringLiteral(" of ") + QString::number(banks * Declaration_Module::PROGRAMS_PER_BANK)
                        + QStringLiteral(" programs."));
}
