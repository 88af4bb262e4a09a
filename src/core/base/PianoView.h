#pragma once
// What the core shows on the virtual piano: the keys of the notes received on
// the global channel. Whether the piano is open and the channel matches is the
// caller's test.

#include "core/base/InstalledView.h"

class PianoView : public InstalledView<PianoView> {
public:
    virtual ~PianoView() = default;
    // The note's key is drawn pressed or released; nothing is sent.
    virtual void NoteON(long long note) = 0;
    virtual void NoteOFF(long long note) = 0;
};
