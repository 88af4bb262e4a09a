#pragma once
// Where each program layout keeps the parameters that the editor treats apart:
// the envelopes, the clock, arpeggiator and sequencer settings, the track
// destinations and the note control. The Desktop has a layout of its own; the
// Keyboard has another, which the x4 shares. Everything that depends on these
// byte indices reads them here (the outgoing change, linked editing, showing
// a program, the panels, the program's fields, the list rows, and the
// resource generator).

#include "core/base/Model.h"

#include <algorithm>
#include <array>

namespace ProgramLayout {

// The stages of an envelope in parameter order, as offsets from its amount.
constexpr long long AMOUNT = 0;
constexpr long long VELOCITY = 1;
constexpr long long DELAY = 2;
constexpr long long ATTACK = 3;
constexpr long long DECAY = 4;
constexpr long long SUSTAIN = 5;
constexpr long long RELEASE = 6;

// The three envelopes.
constexpr int FILTER_ENVELOPE = 0;
constexpr int VCA_ENVELOPE = 1;
constexpr int ENVELOPE_3 = 2;

constexpr int TRACKS = 4;

// Every layout keeps the program's 16 name characters and its library
// category in the same place.
constexpr int NAME = 184;
constexpr int NAME_LENGTH = 16;
constexpr int CATEGORY = 117;

struct Layout {
    // The program panel's controls are the parameters 0 to this one.
    long long lastPanelControl;
    // The amount of the filter envelope, the VCA envelope and envelope 3; the
    // other stages follow it in the order above.
    std::array<long long, 3> envelope;
    long long tempo;
    long long clockDivide;
    long long arpeggiatorMode;
    long long arpeggiatorSwitch;
    long long trigger;
    long long sequencer;
    // Track 1's destination; tracks 2-4 follow.
    long long firstDestination;
    // The one control whose value comes from the note picker.
    long long noteParameter;
    // The value-menu id of each track's destination control on the sequencer
    // panel; these ids open the destination menu.
    std::array<long long, TRACKS> destinationMenus;

    constexpr long long envelopeStage(int env, long long stage) const { return envelope[env] + stage; }
    constexpr long long destination(long long track) const { return firstDestination + track; }
    constexpr bool isClockOrSequencerSetting(long long index) const
    {
        return index == tempo || index == clockDivide || index == arpeggiatorMode
            || index == arpeggiatorSwitch || index == trigger || index == sequencer;
    }
    constexpr bool isDestinationMenu(long long menuId) const
    {
        return std::find(destinationMenus.begin(), destinationMenus.end(), menuId)
            != destinationMenus.end();
    }
};

inline constexpr Layout Desktop{
    .lastPanelControl = 108,
    .envelope = {25, 33, 62},
    .tempo = 95,
    .clockDivide = 96,
    .arpeggiatorMode = 97,
    .arpeggiatorSwitch = 98,
    .trigger = 99,
    .sequencer = 100,
    .firstDestination = 101,
    .noteParameter = 92,
    .destinationMenus = {40, 441, 40, 442},
};

// Envelope 3 and everything after it sit further up than on the Desktop.
inline constexpr Layout Keyboard{
    .lastPanelControl = 110,
    .envelope = {25, 33, 63},
    .tempo = 101,
    .clockDivide = 102,
    .arpeggiatorMode = 103,
    .arpeggiatorSwitch = 104,
    .trigger = 105,
    .sequencer = 106,
    .firstDestination = 107,
    .noteParameter = 96,
    .destinationMenus = {400, 401, 400, 403},
};

// The program panel hosts the controls of every layout.
inline constexpr long long HIGHEST_PANEL_CONTROL =
    std::max(Desktop.lastPanelControl, Keyboard.lastPanelControl);

// The layout of a model (the x4 shares the Keyboard's); none for any other value.
constexpr const Layout* ForModel(long long model)
{
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
        return &Desktop;
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        return &Keyboard;
    default:
        return nullptr;
    }
}

// The layout a program block is read by while the model is selected: the
// Desktop's, and the Keyboard's for any other model value.
constexpr const Layout& OfBlock(long long model)
{
    return model == ModuleNew::MODEL_DESKTOP ? Desktop : Keyboard;
}

} // namespace ProgramLayout
