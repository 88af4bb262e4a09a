#pragma once
// What bank reception shows: the reception window with its heading, status
// line, progress bar and pause slider. The GUI's reception window implements
// it; BankReception calls it.

#include "core/base/InstalledView.h"

#include <QString>

class BankReceptionView : public InstalledView<BankReceptionView> {
public:
    virtual ~BankReceptionView() = default;
    // Shows the window without waiting; showing it runs BankReception::Event_Activate.
    virtual void ShowWindow() = 0;
    // Closes the window; every way of closing runs BankReception::Event_Close.
    virtual void CloseWindow() = 0;
    // The heading (what is received), the status line and the pause caption.
    virtual void ShowType(const QString& text) = 0;
    virtual void ShowStatus(const QString& text) = 0;
    virtual void ShowInterval(const QString& text) = 0;
    // The pause slider takes the value (tens of milliseconds); a change raises
    // BankReception::HScroll1_ValueChanged.
    virtual void SetInterval(int value) = 0;
    // The reception stalled (the user declined to ask again): the status line
    // no longer reads a request under way.
    virtual void ShowStalled() = 0;
    // The progress bar.
    virtual void SetProgress(long long value) = 0;
    virtual void SetProgressMaximum(long long maximum) = 0;
};
