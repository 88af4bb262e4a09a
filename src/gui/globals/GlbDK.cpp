/*
 * Supplies the fixed layout of one global settings window and joins it to its parameter table,
 * leaving the behaviour to the base class. Controls and value labels share numbers, so label 0
 * shows beside slider 0, while captions are numbered separately: caption 6, "MIDI Channel", stands
 * beside pop-up 2 because both lie at height 69.
 */
#include "globals/GlbDK.h"

// form() is called before the base class is built, which works because it is static and uses no
// member of the window.
GlbDK::GlbDK() : SingleGlobalsWindow(form(), PGlobals_Module::TableDK()) {}

const GlobalsWindow::Form& GlbDK::form()
{
    // Built on the first call and shared afterwards. The values are matched by position, so their
    // order must stay. Places read left, top, width, height: slider 0 ends at 134 + 148 = 282,
    // clear of its label at 295.
    static const Form f{
        562,
        290,
        {
            Slider(0, {134, 6, 148, 23}, 12),
            Slider(1, {134, 36, 148, 23}, 0),
            PopUp(2, {122, 69, 133, 16}),
            PopUp(3, {122, 99, 133, 16}),
            PopUp(4, {393, 69, 149, 16}),
            PopUp(5, {393, 99, 149, 16}),
            CheckBox(6, {10, 160, 258, 18}, QStringLiteral("MIDI Controller Send/Receive Off/On")),
            CheckBox(7, {10, 130, 258, 18}, QStringLiteral("MIDI Sysex Send/Receive Off/On")),
            PopUp(8, {393, 129, 149, 16}),
            PopUp(9, {393, 159, 149, 16}),
            // Never shown: only a received value sets them, and nothing sends them.
            PopUp(14, {393, 222, 149, 16}, Shown::Hidden),
            Slider(20, {392, 192, 111, 23}, 15, Shown::Hidden),
            CheckBox(21, {10, 192, 233, 18}, QStringLiteral("MIDI Program Change Off/On"), Shown::Hidden),
        },
        {
            Caption(0, QStringLiteral("Master Transpose"), {10, 6, 112, 20}),
            Caption(1, QStringLiteral("Master Fine Tune"), {10, 36, 112, 20}),
            Caption(6, QStringLiteral("MIDI Channel"), {10, 69, 77, 20}),
            Caption(5, QStringLiteral("MIDI Clock Select"), {10, 99, 100, 20}),
            Caption(9, QStringLiteral("Parameter Send:"), {274, 69, 100, 20}),
            Caption(8, QStringLiteral("Parameter Receive:"), {274, 99, 119, 20}),
            Caption(12, QStringLiteral("Audio Out:"), {274, 129, 113, 20}),
            Caption(7, QStringLiteral("MIDI Out Select: "), {274, 159, 119, 20}),
            Caption(2, QStringLiteral("Balance Tweak"), {274, 191, 112, 20}, Shown::Hidden),
            Caption(19, QStringLiteral("Pedal Mode"), {274, 223, 92, 20}, Shown::Hidden),
        },
        {
            ValueLabel(0, {295, 6, 59, 20}),
            ValueLabel(1, {295, 36, 59, 20}),
            ValueLabel(20, {515, 190, 31, 20}, Shown::Hidden),
        },
        {427, 256, 80, 20},
        false,
        {0, 0, 0, 0},
        {0, 1},
        false,
    };
    return f;
}
