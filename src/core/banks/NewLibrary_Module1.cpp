/*
 * Turns a request to change several bank programs into a confirmed run of the write queue, and
 * also keeps the list view mode and a general pop-up menu. Paste and library writes build a list
 * of programs and go through WritePrograms, which works out the target slots; initialization names
 * its slots itself. Both routes meet in writeSlots, which fills the queue and starts it. Nothing
 * here changes bank memory directly: that is left to the queue. An initialization also starts a
 * timer that selects the current program again.
 */
#include "core/banks/NewLibrary_Module1.h"

#include "core/banks/ProgramWriteQueue.h"
#include "core/base/BankListsView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Notes.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "platform/PopupMenus.h"

#include <QTimer>

#include <algorithm>

namespace NewLibrary_Module1 {

long long RowsHeight = 48;

long long RowHeightOfMode(long long mode)
{
    return mode == 0 ? 48 : mode == 1 ? 20 : 32;
}

void Change_List_View_Mode(long long mode)
{
    RowsHeight = RowHeightOfMode(mode);
    if (new_sup_module::BANK_WIN)
        if (BankListsView* lists = BankListsView::Installed())
            lists->ChangeView(mode);
}

long long PopMenu(const QStringList& items, long long x, long long y)
{
    PopupMenus::Menu menu;
    // The tag is the index in items, not the position in the menu: with "A", an empty text and
    // "B", choosing "B" gives 2.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!items[i].isEmpty())
            menu.addItem(items[i], i);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->tag : -1;
}

namespace {

bool programSlot(long long slot)
{
    return slot >= 0 && slot < Declaration_Module::PROGRAMS_PER_BANK;
}

// Queues programs[k] for targets[k] of the bank, each message with its own
// bank and slot, and shows the write queue for the user to confirm.
void writeSlots(long long bank, const QList<long long>& targets, const QList<ProgramRef>& programs,
                const QString& upper, const QString& lower)
{
    if (!Program_Module::BankInUse(bank) || targets.isEmpty())
        return;
    ProgramWriteQueue& queue = ProgramWriteQueue::instance();
    queue.Begin(upper, lower);
    bool queued = false;
    // Queue stands on the left of the || so that it is called for every valid pair; the other way
    // round, the first success would stop later programs from being queued. Pairs beyond the
    // shorter list are dropped.
    for (qsizetype k = 0; k < targets.size() && k < programs.size(); ++k)
        if (programSlot(targets[k]) && programs[k])
            queued = queue.Queue(*programs[k], bank, targets[k]) || queued;
    if (queued)
        queue.Run();
}

// Selects the current program on the instrument again, as after an
// initialization the instrument's slot may have changed under it.
void selectCurrentAgain()
{
    const long long channel = Key_Piano_Module::MIDI_CH;
    // Bank select (controllers 0 and 32) goes out before the program change, because an instrument
    // applies the bank with the next program change. The channel is added to the status byte:
    // channel 2 gives 0xB2 and 0xC2.
    MIDI_Module::Send_CC(0xB0 + channel, 0, 0);
    MIDI_Module::Send_CC(0xB0 + channel, 32, Program_Module::Cur_SBn);
    MIDI_Module::Send_PR(0xC0 + channel, Program_Module::Cur_SPr, Program_Module::Cur_SPr);
}

QTimer& timerSelCur()
{
    // One timer serves all initializations, so a second start within the 500 ms begins the wait
    // anew and leads to a single selection.
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(500);
        QObject::connect(t, &QTimer::timeout, [] { selectCurrentAgain(); });
        return t;
    }();
    return *timer;
}

} // namespace

void WritePrograms(long long bank, long long first, long long last, const QList<ProgramRef>& programs,
                   const QString& upper, const QString& lower)
{
    if (first < 0 || last < first)
        return;
    // The last target is cut to the end of the bank and to the number of programs. From first 120
    // and last 130, 20 programs give min(130, 127, 139) = 127, and 3 programs give 122. With no
    // programs last falls below first, the loop adds nothing and writeSlots returns.
    last = std::min({last, static_cast<long long>(Declaration_Module::PROGRAMS_PER_BANK - 1),
                     first + static_cast<long long>(programs.size()) - 1});
    QList<long long> targets;
    for (long long slot = first; slot <= last; ++slot)
        targets.append(slot);
    writeSlots(bank, targets, programs, upper, lower);
}

void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower)
{
    const Library_Class* library = new_sup_module::PLIB.get();
    if (!library)
        return;
    // COPY_COUNT may differ from the list's length, so the smaller one counts. It is kept at 0 or
    // more because mid takes a negative length as the whole rest of the list.
    const qsizetype held = std::min<qsizetype>(library->COPY_COUNT, library->COPY.size());
    WritePrograms(bank, first, last, library->COPY.mid(0, std::max<qsizetype>(held, 0)), upper, lower);
}

void EXE_WriteProgramsFromLib(long long bank, long long first, long long last, long long category,
                              const QString& upper, const QString& lower, const QList<long long>& items)
{
    const Library_Class* library = new_sup_module::PLIB.get();
    if (!library)
        return;
    QList<ProgramRef> programs;
    for (long long item : items) {
        const QByteArray record = library->getItem(item, category);
        if (record.size() != Library_Class::ItemSize) {
            // A null keeps the place of a record of the wrong size, so later programs do not move
            // up. With first 10 and the second of three records missing, slots 10 and 12 are
            // written and slot 11 is left as it is.
            programs.append(nullptr);
            continue;
        }
        programs.append(std::make_shared<MH_Program>());
        programs.last()->SetData(record);
    }
    WritePrograms(bank, first, last, programs, upper, lower);
}

void EXE_Initialize_Programs_In_Bank(long long bank, const QString& upper, const QString& lower,
                                     const QList<long long>& targets)
{
    auto initial = std::make_shared<MH_Program>();
    initial->INITIALIZE();
    // All targets share one initial program, which works because the queue gives each message its
    // own.
    writeSlots(bank, targets, QList<ProgramRef>(targets.size(), initial), upper, lower);
    // Started whatever became of the write, as writeSlots does not report whether anything was
    // queued or confirmed.
    timerSelCur().start();
}

void ResetForTest()
{
    // On a first call this creates the timer just to stop it, which has no further effect.
    timerSelCur().stop();
}

} // namespace NewLibrary_Module1
