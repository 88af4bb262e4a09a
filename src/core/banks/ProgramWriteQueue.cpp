/*
 * Sends a list of program dumps one after another and stores the programs in bank memory when the
 * run ends. Callers use Begin, then Queue for each program, then Run, which asks the user; OK
 * leads to PushOK_Action. From there sendNext sends a dump, scheduleNext waits for the output and
 * the pause, and tick sends the next or ends the run. DATA_INCR counts the messages handed to the
 * output, and run_ numbers the runs so that callbacks of an earlier one do nothing. If the output
 * is lost, only the programs sent before the loss are stored.
 */
#include "core/banks/ProgramWriteQueue.h"

#include "core/banks/Bank_Module.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/base/ProgramWriteView.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/Dialogs.h"
#include "platform/Pause.h"


#include <algorithm>

namespace {

ProgramWriteView* view()
{
    return ProgramWriteView::Installed();
}

// The highest bank a program dump can address.
constexpr long long LAST_DUMP_BANK = 6;

} // namespace

namespace {
ProgramWriteQueue* g_queue = nullptr;
} // namespace

ProgramWriteQueue& ProgramWriteQueue::instance()
{
    if (!g_queue)
        g_queue = new ProgramWriteQueue;
    return *g_queue;
}

void ProgramWriteQueue::ResetForTest()
{
    delete g_queue;
    g_queue = nullptr;
}

ProgramWriteQueue::ProgramWriteQueue() = default;

void ProgramWriteQueue::tick()
{
    if (DATA_INCR < static_cast<long long>(data_.size())) {
        sendNext();
        return;
    }
    // One pause after the last message the run is over.
    sending_ = false;
    done_ = true;
    // With isMore the window stays open and the programs are not stored yet; ButDone_Action does
    // that through finish. Otherwise finish runs at once.
    if (isMore) {
        if (view())
            view()->ShowDone(true);
    } else {
        finish();
    }
}

std::optional<QByteArray> ProgramWriteQueue::Make_Write_Program(const MH_Program& program, long long bank,
                                                                long long slot)
{
    // Banks 0 to 6 and slots 0 to 127 pass; bank 7 or slot 128 gives no message, and Queue then
    // returns false.
    if (bank < 0 || bank > LAST_DUMP_BANK || slot < 0 || slot >= Declaration_Module::PROGRAMS_PER_BANK)
        return std::nullopt;
    return ZZZZZ::Format_MH_Program(program, bank, slot);
}

QString ProgramWriteQueue::pauseText() const
{
    return QString::number(TimerSpoolPeriod) + QStringLiteral(" mS");
}

void ProgramWriteQueue::Begin(const QString& upper, const QString& lower)
{
    // A new number makes callbacks still waiting from an earlier run return without touching the
    // new list.
    ++run_;
    data_.clear();
    upper_ = upper;
    lower_ = lower;
    DATA_INCR = 0;
    isMore = false;
    sending_ = false;
    done_ = false;
    TimerSpoolPeriod = PAUSE_DEFAULT;
}

bool ProgramWriteQueue::Queue(const MH_Program& program, long long bank, long long slot)
{
    if (static_cast<long long>(data_.size()) >= CAPACITY)
        return false;
    std::optional<QByteArray> bytes = Make_Write_Program(program, bank, slot);
    if (!bytes)
        return false;
    Message message;
    message.bytes = *bytes;
    message.line = QStringLiteral("Transmitting... ") + Module_GenSupport::FormatPrg(bank, slot) + QStringLiteral("  ")
        + QString::fromLatin1(program.trimName());
    message.bank = bank;
    message.slot = slot;
    // The message carries a program of its own, because store needs it at the end of the run, when
    // the caller's may be gone.
    message.program.SetData(program.GetData());
    data_.push_back(std::move(message));
    return true;
}

void ProgramWriteQueue::Run()
{
    if (view()) {
        // From here the window's buttons drive the run through the Push and But methods.
        view()->ShowModal(upper_, lower_, pauseText());
        return;
    }
    // Without the window: the question alone, and on OK the run the window's
    // OK starts, dump after dump, so that here too bank memory takes only the
    // programs that went out.
    if (Dialogs::MsgBox(upper_ + QLatin1Char('\n') + lower_, Dialogs::OkCancel | Dialogs::IconQuestion) != Dialogs::Ok)
        return;
    PushOK_Action();
}

void ProgramWriteQueue::PushOK_Action()
{
    // OK again restarts the run from the first message.
    ++run_;
    sending_ = false;
    done_ = false;
    if (view())
        view()->ShowDone(false);
    DATA_INCR = 0;
    // sendNext indexes data_ without a test, so an empty list has to stop here.
    if (data_.empty())
        return;
    if (view())
        view()->ClearRows();
    sendNext();
}

void ProgramWriteQueue::sendNext()
{
    const Message& message = data_[size_t(DATA_INCR)];
    // The loss count is read before the send; scheduleNext compares it afterwards, and any
    // difference means the output was lost since this dump was handed over.
    lost_ = MIDI_OSX_Module::OutputLost();
    MIDI_Module::Send_sysex(message.bytes);
    // Each message is labelled by the slot its dump names.
    const QString label = QStringLiteral("To:  ") + Module_GenSupport::FormatPrg(message.bank, message.slot)
        + QStringLiteral("  ") + message.line;
    if (view()) {
        view()->ShowLabels(label, DATA_INCR == 0 ? lower_ : QString());
        view()->AddRow(label);
        view()->ShowPause(pauseText());
    }
    // Counted before scheduleNext, because its callbacks rely on it: tick takes DATA_INCR as the
    // next message, and outputLost takes one off for the dump that failed.
    ++DATA_INCR;
    scheduleNext();
}

void ProgramWriteQueue::scheduleNext()
{
    // The pause runs from the moment the dump and its gap have left the output.
    sending_ = true;
    // The run number is captured by value. If run 4 is waiting when OK starts run 5, the old
    // callback finds 4 != 5 and returns, so two chains never send side by side.
    const unsigned long long run = run_;
    MIDI_OSX_Module::WhenOutputIdle([this, run] {
        if (run != run_ || !sending_)
            return;
        if (MIDI_OSX_Module::OutputLost() != lost_) {
            outputLost();
            return;
        }
        // A single message: the run is over once it has gone out.
        if (data_.size() == 1) {
            finish();
            return;
        }
        Platform::After(TimerSpoolPeriod, [this, run] {
            // Tested again because the run may have been closed or restarted during the pause.
            if (run == run_ && sending_)
                tick();
        });
    });
}

void ProgramWriteQueue::finish()
{
    // Stored before closing, so that the redraw in Event_Close already shows the new programs.
    store(static_cast<long long>(data_.size()));
    close();
}

void ProgramWriteQueue::store(long long count)
{
    sending_ = false;
    done_ = true;
    // Takes the first count messages, in the order they were sent, and no more than the list
    // holds.
    for (long long k = 0; k < count && k < static_cast<long long>(data_.size()); ++k) {
        const Message& message = data_[size_t(k)];
        if (message.bank >= 0 && message.bank < Declaration_Module::BANK_SLOTS)
            ZZZZZ::PUSHpr(message.program, message.bank, message.slot);
    }
}

void ProgramWriteQueue::outputLost()
{
    // The dump just sent reached no instrument, and no later one is sent:
    // bank memory takes only the programs the instrument got.
    const long long written = DATA_INCR - 1;
    store(written);
    const long long all = static_cast<long long>(data_.size());
    Dialogs::MsgBox(written == 0
                        ? QStringLiteral("The MIDI OUT PORT is not connected: no program was written. Check connection.")
                        : QStringLiteral("The MIDI OUT PORT is not connected: the write stopped after ")
                              + QString::number(written) + QStringLiteral(" of ") + QString::number(all)
                              + QStringLiteral(" programs, and only those are stored in the bank. Check connection."));
    close();
}

void ProgramWriteQueue::close()
{
    if (view())
        view()->CloseWindow();
    else
        Event_Close();
}

void ProgramWriteQueue::PushCAN_Action()
{
    // Cancel is ignored while a run is sending, pauses between dumps included.
    if (!sending_)
        close();
}

void ProgramWriteQueue::ButDone_Action()
{
    // Begin and PushOK_Action clear done_, so a press before the run has ended stores nothing.
    if (done_ && !sending_)
        finish();
}

void ProgramWriteQueue::PushMORE_Action()
{
    isMore = !isMore;
    if (view())
        view()->ShowMore(isMore);
}

void ProgramWriteQueue::TM_ValueChanged(int value)
{
    // A pause already running keeps its length; the new value counts from the next one, as
    // scheduleNext reads it when a pause starts.
    TimerSpoolPeriod = std::clamp(value, PAUSE_MIN, PAUSE_MAX);
    if (view())
        view()->ShowPause(pauseText());
}

void ProgramWriteQueue::Event_Close()
{
    // Callbacks still waiting belong to an older run from now on, so no further dump goes out
    // after closing.
    ++run_;
    sending_ = false;
    Bank_Module::Display_Banks();
}
