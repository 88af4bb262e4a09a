#pragma once
// What the core shows in the MIDI setup window: whether the instrument
// answers, on its status line, and the channel; and the window's note-off
// poll of the computer-keyboard note player. The window's own blinking while
// off line is the window's business.

#include "core/base/InstalledView.h"

#include <QString>

class SetupView : public InstalledView<SetupView> {
public:
    virtual ~SetupView() = default;
    // The status line says "Not Connected" and blinks until the instrument answers.
    virtual void SetOffLine() = 0;
    // The status line shows steadily what it holds.
    virtual void SetOnLine() = 0;
    // The status line's text: the instrument's identity or its on-line report.
    virtual void SetStatus(const QString& text) = 0;
    // The window is shown, raised and made the active window.
    virtual void ShowMe() = 0;
    // The channel selector shows n: "All Channels" for 0, "Channel " and n
    // for 1-16. Raises no change event. Called only while the window is open;
    // a window without a channel selector shows nothing.
    virtual void SetChannel(long long n) { (void)n; }
    // The note player's release poll starts (or keeps running): every 10 ms
    // it sends the note-off of each typed note whose key is up, and it stops
    // once no key is down.
    virtual void StartTimerNote() {}
    // Whether the window is on screen: it then lists the devices anew itself
    // when they change. One made hidden by a message that came while it was
    // closed watches nothing, though its open flag is set.
    virtual bool Shown() const { return true; }
};
