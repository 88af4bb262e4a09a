#pragma once
// What bank transmission shows: the transmit window with its caption, status
// line, progress bar and pause slider. The GUI's transmit window implements
// it; BankTransmission calls it.

#include "core/base/InstalledView.h"

#include <QString>

class BankTransmissionView : public InstalledView<BankTransmissionView> {
public:
    virtual ~BankTransmissionView() = default;
    // Shows the window without waiting.
    virtual void ShowWindow() = 0;
    // Closes the window; every way of closing runs BankTransmission::Event_Close.
    virtual void CloseWindow() = 0;
    // The pause slider's value in milliseconds (a new window's slider is at 1).
    virtual int DelTime() const = 0;
    // The pause caption, the caption of what is sent and the status line.
    virtual void ShowDelTime(const QString& text) = 0;
    virtual void ShowCaption(const QString& text) = 0;
    virtual void ShowStatus(const QString& text) = 0;
    // The progress bar.
    virtual void SetProgress(long long value) = 0;
    virtual void SetProgressMaximum(long long maximum) = 0;
};
