#include "core/banks/BankTransmission.h"

#include "core/banks/Bank_Module.h"
#include "core/base/BankTransmissionView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/SingleInstances.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QTimer>

#include <algorithm>

namespace {

BankTransmissionView* view()
{
    return BankTransmissionView::Installed();
}

// The pause slider of a new window.
constexpr int DEFAULT_DELTIME = 1;

} // namespace

namespace {
BankTransmission* g_transmission = nullptr;
} // namespace

BankTransmission& BankTransmission::instance()
{
    if (!g_transmission)
        g_transmission = new BankTransmission;
    return *g_transmission;
}

void BankTransmission::ResetForTest()
{
    delete g_transmission;
    g_transmission = nullptr;
}

BankTransmission::BankTransmission()
{
    TimerSend = new QTimer(this);
    TimerSend->setInterval(10);
    connect(TimerSend, &QTimer::timeout, this, &BankTransmission::TimerSend_Action);
}

void BankTransmission::ShowMe(long long bank, std::vector<MH_Program> programs)
{
    ShowMe(bank);
    if (bank >= 0 && bank <= Program_Module::BankCount()
        && programs.size() == size_t(Declaration_Module::PROGRAMS_PER_BANK))
        source_ = std::move(programs);
}

void BankTransmission::ShowMe(long long code)
{
    source_.clear();
    const int delay = view() ? view()->DelTime() : DEFAULT_DELTIME;
    if (view())
        view()->ShowDelTime(QString::number(delay) + QStringLiteral(" mS"));
    TimerSend->setInterval(delay);
    if (view()) {
        view()->SetProgressMaximum(128);
        view()->SetProgress(0);
    }
    count_PRG = 0;
    const long long banks = Program_Module::BankCount();
    QString caption;
    if (code > banks) {
        caption = QStringLiteral("Send All Banks");
        BANKtoSEND = banks + 1;
        count_BNK = 0;
    } else {
        caption = QStringLiteral("Send Bank ") + new_sup_module::FormatBank(code);
        BANKtoSEND = 0;
        count_BNK = code;
    }
    if (view()) {
        view()->ShowCaption(caption);
        view()->ShowWindow();
    }
}

void BankTransmission::DelTime_ValueChanged(int value)
{
    if (view())
        view()->ShowDelTime(QString::number(value) + QStringLiteral(" mS"));
    TimerSend->setInterval(value);
}

void BankTransmission::StartCom_Click()
{
    Sending = true;
    sent_ = 0;
    recalled_ = MIDI_OSX_Module::OutputRecalled();
    stored_.clear();
    TimerSend->start();
}

void BankTransmission::sendCurrent()
{
    QString text;
    const unsigned long long lost = MIDI_OSX_Module::OutputLost();
    // Hold the program: storing it replaces the object in its slot.
    ProgramRef program;
    if (!source_.empty())
        program = std::make_shared<MH_Program>(source_[size_t(count_PRG)]);
    else if (count_BNK >= 0 && count_BNK < Declaration_Module::BANK_SLOTS)
        program = Declaration_Module::ZUV_PROG[count_BNK][count_PRG];
    if (program) {
        // As the program's own Transmit does, except that a dump that reaches
        // no instrument is told here, once, with how far the bank came.
        if (!source_.empty())
            stored_.push_back({count_BNK, count_PRG, Declaration_Module::ZUV_PROG[count_BNK][count_PRG]});
        ZZZZZ::Send_Write_Program(*program, count_BNK, count_PRG, [](bool) {});
        text = new_sup_module::FormatBank(count_BNK) + QLatin1Char(' ') + QString::number(count_PRG + 1)
             + QLatin1Char(' ') + QString::fromLatin1(program->Name());
    }
    if (view())
        view()->ShowStatus(QStringLiteral("Transmiting Program: ") + text);
    ++count_PRG;
    if (view())
        view()->SetProgress(count_PRG);
    // The dump is on its way and the instrument digests it meanwhile. The
    // pause runs from the end of that gap, as it did when sending blocked.
    if (!MIDI_OSX_Module::OutputIdle()) {
        TimerSend->stop();
        MIDI_OSX_Module::WhenOutputIdle([this, lost] {
            if (!Sending)
                return;
            if (wentOut(lost))
                TimerSend->start();
        });
        return;
    }
    wentOut(lost);
}

bool BankTransmission::wentOut(unsigned long long lost)
{
    if (MIDI_OSX_Module::OutputLost() == lost) {
        ++sent_;
        return true;
    }
    // The dump reached no instrument: the transmission stops and says how far
    // it came, rather than running on to its end as if the bank had arrived.
    Sending = false;
    TimerSend->stop();
    // The MIDI service may learn only now that the latest dumps counted went
    // out as the instrument went away: they are neither counted nor kept.
    const unsigned long long recalled = MIDI_OSX_Module::OutputRecalled() - recalled_;
    const long long takenBack = std::min<long long>(sent_, recalled > 0x7FFFFFFF ? 0x7FFFFFFF : (long long)recalled);
    sent_ -= takenBack;
    if (!stored_.empty()) {
        // The last one stored belongs to the dump that reached no one.
        stored_.pop_back();
        for (long long k = 0; k < takenBack && !stored_.empty(); ++k) {
            const Stored& back = stored_.back();
            Declaration_Module::ZUV_PROG[back.bank][back.number] = back.before;
            stored_.pop_back();
        }
    }
    stored_.clear();
    const long long programs = Declaration_Module::PROGRAMS_PER_BANK * (BANKtoSEND > 0 ? BANKtoSEND : 1);
    Dialogs::MsgBox(sent_ == 0 ? QStringLiteral("The MIDI OUT PORT is not connected: no program was sent. "
                                                "Check connection.")
                               : QStringLiteral("The MIDI OUT PORT is not connected: the transmission stopped after ")
                                     + QString::number(sent_) + QStringLiteral(" of ") + QString::number(programs)
                                     + QStringLiteral(" programs. Check connection."));
    Close();
    return false;
}

void BankTransmission::TimerSend_Action()
{
    if (count_PRG <= 127) {
        sendCurrent();
        return;
    }
    const long long banks = Program_Module::BankCount();
    if (BANKtoSEND == banks + 1 && count_BNK < banks) {
        ++count_BNK;
        count_PRG = 0;
        sendCurrent();
        return;
    }
    TimerSend->stop();
    Close();
}

void BankTransmission::Close()
{
    // The window's close runs Event_Close; without a window the transmission ends here.
    if (view())
        view()->CloseWindow();
    else
        Event_Close();
}

void BankTransmission::Event_Close()
{
    Sending = false;
    source_.clear();
    TimerSend->stop();
    Bank_Module::Display_Banks();
}
