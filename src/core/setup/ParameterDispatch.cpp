#include "core/setup/ParameterDispatch.h"

#include "core/base/CurrentProgram.h"
#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/midi/ColClass.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MapModule.h"
#include "core/setup/GlobalsAccess.h"
#include "platform/Clock.h"

#include <QTimer>
#include <algorithm>

namespace {

using Routine = void (*)(long long, long long);

// What a received pair reaches on each model.
struct Receivers {
    long long model;
    Routine global;
    Routine parameter;
};

constexpr long long FIRST_GLOBAL = 384;
constexpr long long LAST_MAPPED = 116; // NRPNs 0-116 go through the model's map

constexpr Receivers kDesktop{ModuleNew::MODEL_DESKTOP, GlobalsAccess::MAIN_ParameterMapDK, ModuleNew::GetParamChangeDK};
constexpr Receivers kKeyboard{ModuleNew::MODEL_KEYBOARD, GlobalsAccess::MAIN_ParameterMapKB, ModuleNew::GetParamChangeKB};
constexpr Receivers kX4{ModuleNew::MODEL_X4, GlobalsAccess::MAIN_ParameterMapX4, ModuleNew::GetParamChangeX4};

const Receivers* receiversFor(long long model)
{
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
        return &kDesktop;
    case ModuleNew::MODEL_KEYBOARD:
        return &kKeyboard;
    case ModuleNew::MODEL_X4:
        return &kX4;
    default:
        return nullptr;
    }
}

// What a received number reaches on a model: the global settings, or the
// parameter index (-1 for a number the model's map has no parameter for).
struct Target {
    bool global;
    long long index;
};

Target targetOf(const Receivers& to, long long number)
{
    if (number >= FIRST_GLOBAL && number <= GlobalsAccess::LastGlobalNrpn(to.model))
        return {true, -1};
    if (number >= 0 && number <= LAST_MAPPED)
        return {false, MapModule::PAMP[std::size_t(number)]};
    // Taken as the index itself: 120-183 are the sequencer steps.
    return {false, number};
}

// Holds transmission back for its lifetime and then leaves GONOT as it found
// it: a global pair inside a drain must not let the pairs after it echo.
class HoldBack {
public:
    HoldBack() : previous_(Declarations::GONOT) { Declarations::GONOT = true; }
    ~HoldBack() { Declarations::GONOT = previous_; }
    HoldBack(const HoldBack&) = delete;
    HoldBack& operator=(const HoldBack&) = delete;

private:
    bool previous_;
};

} // namespace

namespace {
ParameterDispatch* g_dispatch = nullptr;
} // namespace

ParameterDispatch& ParameterDispatch::instance()
{
    // Lives for the run: its timer must not outlive the event loop's end in a static destructor.
    if (!g_dispatch)
        g_dispatch = new ParameterDispatch;
    return *g_dispatch;
}

void ParameterDispatch::ResetForTest()
{
    delete g_dispatch;
    g_dispatch = nullptr;
}

ParameterDispatch::ParameterDispatch()
{
    PArMIDITimer = new QTimer(this);
    PArMIDITimer->setInterval(10);
    PArMIDITimer->setSingleShot(true);
    connect(PArMIDITimer, &QTimer::timeout, this, &ParameterDispatch::PArMIDITimer_Action);
}

void ParameterDispatch::PArMIDITimer_Action()
{
    using namespace MIDI_Module;
    if (running_)
        return;
    running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};

    if (PAR_ON == Pending::NrpnPairs) {
        PAR_ON = Pending::Nothing;
        drainPairs();
    } else if (PAR_ON == Pending::ProgramSelection) {
        PAR_ON = Pending::Nothing;
        takeSelection();
    }
    // Nothing here yields, so nothing new can have arrived; should it have,
    // it keeps the timer armed instead of waiting for the next message.
    if (PAR_ON == Pending::Nothing)
        PArMIDITimer->stop();
    else
        PArMIDITimer->start();
}

void ParameterDispatch::drainPairs()
{
    ColClass* queue = MIDI_Module::PRMC.get();
    if (!queue)
        return;
    Declarations::GonotGuard gonot;
    const std::vector<bool> passOver = setAgainLater(*queue);
    // Every pair taken leaves the queue, the failing one included, so that no
    // pair can stay at the head and stop the traffic behind it.
    long long taken = 0;
    struct TakeOff {
        ColClass& queue;
        const long long& taken;
        ~TakeOff() { queue.RemoveFirst(taken); }
    } takeOff{*queue, taken};
    while (taken < queue->Count) {
        const std::size_t k = std::size_t(taken);
        ++taken;
        if (k < passOver.size() && passOver[k])
            continue;
        FirePar(queue->A[k], queue->B[k]);
    }
}

// A pair whose parameter a later pair of the same run sets again is passed
// over when its change stays with that parameter: the later pair leaves the
// edit buffer, every view and the status line as the two would in turn, and
// nothing in between could have shown the earlier value, since the run never
// yields. A knob swept on the instrument so costs one redraw per run, not one
// per value. Global pairs and the switches that switch each other off are
// always applied.
std::vector<bool> ParameterDispatch::setAgainLater(const ColClass& queue)
{
    std::vector<bool> passOver(std::size_t(std::max<long long>(queue.Count, 0)));
    const long long model = ModuleNew::ZUVOV_MODEL;
    const Receivers* to = receiversFor(model);
    if (!to || passOver.size() < 2)
        return passOver;
    // Stamps of the numbers seen in this run, from the newest pair back.
    if (seenInRun_.empty())
        seenInRun_.assign(std::size_t(NUMBERS), 0);
    if (++run_ == 0) {
        std::fill(seenInRun_.begin(), seenInRun_.end(), 0);
        run_ = 1;
    }
    for (std::size_t k = passOver.size(); k-- > 0;) {
        const long long number = queue.A[k];
        if (number < 0 || number >= NUMBERS)
            continue;
        std::uint32_t& stamp = seenInRun_[std::size_t(number)];
        if (stamp != run_) {
            stamp = run_;
            continue;
        }
        const Target target = targetOf(*to, number);
        passOver[k] = !target.global && ModuleNew::ReceivedChangeStaysLocal(model, target.index);
    }
    return passOver;
}

void ParameterDispatch::takeSelection()
{
    const long long bank = Program_Module::Cur_SBn;
    const long long program = Program_Module::Cur_SPr;
    if (bank >= 0 && bank <= Program_Module::BankCount() && program >= 0
        && program < Declaration_Module::PROGRAMS_PER_BANK && Declaration_Module::ZUV_PROG[bank][program]
        && Declaration_Module::EVL_EDIT) {
        Declaration_Module::EVL_EDIT->CopyFrom(*Declaration_Module::ZUV_PROG[bank][program]);
        Declaration_Module::EVL_EDIT->Display(false);
    }
}

void ParameterDispatch::FirePar(long long number, long long value)
{
    if (const Receivers* to = receiversFor(ModuleNew::ZUVOV_MODEL)) {
        const Target target = targetOf(*to, number);
        if (target.global) {
            HoldBack holdBack;
            to->global(number, value);
        } else if (target.index >= 0 || number > LAST_MAPPED) {
            // A number the model's map has no parameter for is dropped.
            to->parameter(target.index, value);
        }
    }
    if (EditorView* editor = EditorView::Installed())
        editor->ShowStatus(QStringLiteral("Rec. NRPN Index: ") + QString::number(number) + QStringLiteral(" Val: ")
                           + QString::number(value));
}

void ParameterDispatch::Arriving(MIDI_Module::Pending kind)
{
    using MIDI_Module::PAR_ON;
    if (PAR_ON != MIDI_Module::Pending::Nothing && PAR_ON != kind)
        PArMIDITimer_Action();
}

void ParameterDispatch::PairQueued()
{
    const ColClass* queue = MIDI_Module::PRMC.get();
    if (!queue)
        return;
    const long long now = Platform::Milliseconds();
    if (queue->Count <= 1) {
        oldestQueuedAt_ = now;
        return;
    }
    if (queue->Count >= ColClass::SLOTS || now - oldestQueuedAt_ >= LONGEST_WAIT_MS)
        PArMIDITimer_Action();
}
