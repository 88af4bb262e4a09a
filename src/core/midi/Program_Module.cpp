#include "core/midi/Program_Module.h"

#include "core/base/BankManagerView.h"
#include "core/base/BankWindowOpen.h"
#include "core/base/EditorView.h"
#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/base/Notes.h"
#include "core/base/Programs.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Receivers.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "platform/Dialogs.h"

#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace Program_Module {

bool Receive_ON = false;
bool SeqEdit_Win = false;

namespace {

constexpr int PROGRAM_DUMP_SIZE = 300;
constexpr int EDIT_DUMP_SIZE = 298;
constexpr int SHORT_DUMP_MAX = 15;

inline int byteAt(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}

// Set while the box of a short dump is open. The box waits in an event loop
// of its own while MIDI keeps arriving: short dumps received meanwhile are not
// stacked as further boxes over it.
bool shortDumpOpen = false;
// The short dumps seen since the last box was opened: the first of them and
// how many. They are told together at the end of the event loop's pass, so
// that a burst arriving in many packets opens one box.
QByteArray firstHeldDump;
long long heldDumps = 0;

void openShortDumpBox(const QByteArray& message, long long more)
{
    shortDumpOpen = true;
    const auto closed = qScopeGuard([] { shortDumpOpen = false; });
    QString text = QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( ") + QString::number(message.size())
                   + QStringLiteral(") ") + ZOR_MIDI_Module::Display_Excl(message);
    if (more > 0)
        text += QStringLiteral("\n\n") + QString::number(more)
                + (more == 1 ? QStringLiteral(" more short dump came with it.")
                             : QStringLiteral(" more short dumps came with it."));
    Dialogs::MsgBox(text);
}

void tellShortDumps()
{
    const QByteArray first = std::exchange(firstHeldDump, QByteArray());
    const long long held = std::exchange(heldDumps, 0);
    // A box already open stands for these too.
    if (held > 0 && !shortDumpOpen)
        openShortDumpBox(first, held - 1);
}

QTimer& tellingTimer()
{
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, &tellShortDumps);
        return t;
    }();
    return *timer;
}

void showShortDump(const QByteArray& message)
{
    if (shortDumpOpen)
        return;
    if (heldDumps++ == 0) {
        firstHeldDump = message;
        tellingTimer().start();
    }
}

} // namespace

bool ShortDumpsWaiting()
{
    return heldDumps > 0;
}

void SelectPrg(long long bank, long long program)
{
    if (program == -1)
        return;
    // Only the banks in use can become current.
    if (bank < 0 || bank > BankCount() || program < 0 || program > 127)
        return;
    Cur_SBn = bank;
    Cur_SPr = program;
    if (new_sup_module::BANK_WIN)
        if (BankManagerView* manager = BankManagerView::Installed())
            manager->SelectProgram(bank, program);
    const long long channel = Key_Piano_Module::MIDI_CH;
    MIDI_Module::Send_CC(176 + channel, 32, bank);
    MIDI_Module::Send_PR(192 + channel, program, program);
    if (EditorView* editor = EditorView::Installed())
        editor->ShowStatus(QStringLiteral("Trn Prg Chng No. ") + QString::number(program));
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, bank, program);
    MIDI_Module::Send_PR(192 + channel, program, program);
}

void Sound_Dump(const QByteArray& message)
{
    if (!ZOR_MIDI_Module::DataBytesOnly(message))
        return;
    const int length = int(message.size());
    if (length <= SHORT_DUMP_MAX) {
        showShortDump(message);
        return;
    }
    if (length != PROGRAM_DUMP_SIZE)
        return;
    const long long bank = byteAt(message, 4);
    const long long program = byteAt(message, 5);
    // A slot beyond bank memory is ignored before anything changes.
    if (bank > BankCount() || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return;
    const QByteArray block = ZOR_Zip::UnPackData(message.mid(6, ZOR_Zip::PACKED_SIZE));
    // Bank memory and the bank reception take it.
    if (Receivers::Hooks().ProgramDump)
        Receivers::Hooks().ProgramDump(bank, program, block);
}

void Panel_Dump(const QByteArray& message)
{
    if (!ZOR_MIDI_Module::DataBytesOnly(message))
        return;
    const int length = int(message.size());
    if (length <= SHORT_DUMP_MAX) {
        showShortDump(message);
        return;
    }
    if (length != EDIT_DUMP_SIZE)
        return;
    const Receivers::Installed& receivers = Receivers::Hooks();
    if (receivers.EditBuffer)
        receivers.EditBuffer(ZOR_Zip::UnPackData(message.mid(4, ZOR_Zip::PACKED_SIZE)));

    using namespace Transmit_Support;
    if (WRITE_ADD_toLIB) {
        WRITE_ADD_toLIB = false;
        // Filed even while no window shows the library; the library's notice
        // tells whatever shows it.
        if (receivers.EditToLibrary)
            receivers.EditToLibrary();
    }
    if (WRITE_ADD_toPHAN) {
        WRITE_ADD_toPHAN = false;
        if (receivers.EditToPhantom)
            receivers.EditToPhantom();
    }
    if (WRITE_ADD_toWRITE) {
        WRITE_ADD_toWRITE = false;
        if (BankManagerView* manager = BankManagerView::Installed())
            manager->ShowWriteDialog();
    }
    if (WRITE_ADD_toCOPY) {
        WRITE_ADD_toCOPY = false;
        if (receivers.EditToCopyBuffer)
            receivers.EditToCopyBuffer();
    }
}

} // namespace Program_Module
