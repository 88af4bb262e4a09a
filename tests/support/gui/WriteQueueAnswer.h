#pragma once
// Answers the program write queue's window from a WhileModal script: records
// its question as "upper\nlower", then presses OK (the run goes on and closes
// the window) or Cancel.

#include "banks/WinPrgSend.h"
#include "support/gui/WhileModal.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

inline void answerWriteQueue(WhileModal& script, bool ok, QStringList& asked)
{
    script.then(
        "the write queue's window",
        [] { return WinPrgSend::current() && WinPrgSend::current()->isVisible(); },
        [ok, &asked] {
            WinPrgSend* w = WinPrgSend::current();
            asked << w->Label_A->text() + QLatin1Char('\n') + w->Label_B->text();
            (ok ? w->PushOK : w->PushCAN)->click();
        });
}
