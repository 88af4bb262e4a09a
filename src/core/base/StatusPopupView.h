#pragma once
// The small status pop-up of the typed-note player: it shows a new octave or
// velocity for one second after the last step.

#include "core/base/InstalledView.h"

#include <QString>

class StatusPopupView : public InstalledView<StatusPopupView> {
public:
    virtual ~StatusPopupView() = default;
    // Shows the text in the pop-up (created when none is open), brings it to
    // the front and starts its one second anew.
    virtual void ShowStatus(const QString& text) = 0;
};
