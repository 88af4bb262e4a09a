#pragma once
// The MIDI monitor, as the MIDI side of the core feeds it while
// Declarations::Debugon is set: every received packet, and every edit-buffer
// dump the program builds. The monitor window implements it; the first line
// it is given opens it.

#include "core/base/InstalledView.h"

#include <QByteArray>

class DebugView : public InstalledView<DebugView> {
public:
    virtual ~DebugView() = default;
    // A received message: a line tagged "REC (".
    virtual void PrintXR(const QByteArray& bytes) = 0;
    // A transmitted message: a line tagged "TRN (".
    virtual void PrintXS(const QByteArray& bytes) = 0;
};
