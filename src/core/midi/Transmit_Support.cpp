/*
 * Keeps one pending flag per destination for a requested edit buffer and puts a timer behind each
 * request. The flags are independent: a second request adds its own and leaves an earlier one
 * standing. TimerED_Action then tells the user about the unanswered ones and resets all four.
 */
#include "core/midi/Transmit_Support.h"

#include "core/base/BankManagerView.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "platform/Dialogs.h"

#include <QTimer>

namespace Transmit_Support {

bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toPHAN = false;
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toCOPY = false;

namespace {
void request(bool& flag)
{
    // Set before the request goes out, so an answer already finds its destination marked.
    flag = true;
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0);
    TimerED()->start();
}
} // namespace

void req_DUMP_toLIB()
{
    request(WRITE_ADD_toLIB);
}

void req_DUMP_toPHAN()
{
    request(WRITE_ADD_toPHAN);
}

void req_DUMP_toWRITE()
{
    request(WRITE_ADD_toWRITE);
}

void req_DUMP_toCOPY()
{
    request(WRITE_ADD_toCOPY);
}

QTimer* TimerED()
{
    // Lives for the run: a timer must not be destroyed after the event loop's end.
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setInterval(1000);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, t, &TimerED_Action);
        return t;
    }();
    return timer;
}

void TimerED_Action()
{
    if (WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY)
        Dialogs::MsgBox(QStringLiteral("Check connection."));
    if (WRITE_ADD_toWRITE) {
        Dialogs::MsgBox(QStringLiteral("Check connection."));
        // Without an installed bank manager the message box is all that happens.
        if (BankManagerView* banks = BankManagerView::Installed())
            banks->ShowWriteDialog();
    }
    WRITE_ADD_toLIB = false;
    WRITE_ADD_toPHAN = false;
    WRITE_ADD_toWRITE = false;
    WRITE_ADD_toCOPY = false;
}

} // namespace Transmit_Support
