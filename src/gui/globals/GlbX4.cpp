/*
 * Describes the largest of the three global settings forms and passes it, with its parameter
 * table, to the shared base class. Its first eighteen controls follow the GlbKB layout closely,
 * and pop-up 18 for the arpeggiator latch adds a row at the bottom, which is why the window is 427
 * high instead of 396. Several further sliders are part of the form without being visible to the
 * user.
 */
#include "globals/GlbX4.h"

// The table must be the one that belongs to this form, because control numbers differ in meaning
// between windows: 21 is a slider here and a check box in GlbDK.
GlbX4::GlbX4() : SingleGlobalsWindow(form(), PGlobals_Module::TableX4()) {}

const GlobalsWindow::Form& GlbX4::form()
{
    // Two different means keep controls out of sight. Slider 20, its caption and its value label
    // start at 784 or further right in a window 583 wide, so they count as shown. Sliders 21 to 24
    // lie inside the window, ending at 416 + 111 = 527, and just their flag hides them. Revealing
    // such a row takes three entries: slider 21, for instance, goes with value label 21 and with
    // caption 3, "Balance Tweak 1:". The closing number list holds 0, 1 and 20 and leaves out the
    // hidden four.
    static const Form f{
        583,
        427,
        {
            Slider(0, {131, 5, 148, 23}, 12),
            Slider(1, {131, 35, 148, 23}, 0),
            PopUp(2, {122, 63, 150, 16}),
            PopUp(3, {122, 99, 150, 16}),
            PopUp(4, {122, 130, 150, 16}),
            PopUp(5, {121, 163, 150, 16}),
            CheckBox(6, {7, 198, 258, 18}, QStringLiteral("MIDI Controller Send/Receive Off/On")),
            CheckBox(7, {7, 229, 258, 18}, QStringLiteral("MIDI Sysex Send/Receive Off/On")),
            PopUp(8, {122, 258, 149, 16}),
            PopUp(9, {121, 292, 150, 16}),
            CheckBox(10, {7, 331, 136, 18}, QStringLiteral("Local Control On/Off")),
            PopUp(11, {122, 360, 149, 16}),
            PopUp(12, {407, 63, 149, 16}),
            PopUp(13, {407, 97, 149, 16}),
            PopUp(14, {407, 130, 149, 16}),
            CheckBox(15, {291, 164, 258, 18}, QStringLiteral("Pressure Enable Off/On")),
            PopUp(16, {409, 191, 149, 16}),
            PopUp(17, {410, 225, 149, 16}),
            PopUp(18, {165, 394, 106, 16}),
            // Beyond the window's right edge: never seen, never sent.
            Slider(20, {902, 22, 111, 23}, 15),
            // Nothing shows or enables these; only the display routine sets them.
            Slider(21, {416, 258, 111, 23}, 15, Shown::HiddenDisabled),
            Slider(22, {416, 292, 111, 23}, 15, Shown::HiddenDisabled),
            Slider(23, {416, 328, 111, 23}, 15, Shown::HiddenDisabled),
            Slider(24, {416, 360, 111, 23}, 15, Shown::HiddenDisabled),
        },
        {
            Caption(0, QStringLiteral("Master Transpose:"), {7, 5, 112, 20}),
            Caption(1, QStringLiteral("Master Fine Tune:"), {7, 35, 112, 20}),
            Caption(6, QStringLiteral("MIDI Channel:"), {7, 67, 77, 20}),
            Caption(5, QStringLiteral("MIDI Clock Select:"), {7, 100, 100, 20}),
            Caption(9, QStringLiteral("Parameter Send:"), {7, 133, 100, 20}),
            Caption(8, QStringLiteral("Parameter Receive:"), {7, 165, 112, 20}),
            Caption(7, QStringLiteral("MIDI Out Select: "), {7, 261, 106, 20}),
            Caption(12, QStringLiteral("Poly Chain:"), {7, 295, 113, 20}),
            Caption(13, QStringLiteral("Audio Out:"), {7, 362, 79, 20}),
            Caption(15, QStringLiteral("Arpeggiator Latch Mode:"), {7, 396, 146, 20}),
            Caption(14, QStringLiteral("Pot Mode:"), {292, 67, 113, 20}),
            Caption(17, QStringLiteral("Damper Polarity:"), {292, 101, 113, 20}),
            Caption(19, QStringLiteral("Pedal:"), {292, 133, 113, 20}),
            Caption(20, QStringLiteral("Pressure Curve:"), {292, 194, 113, 20}),
            Caption(21, QStringLiteral("Velocity Curve:"), {292, 228, 113, 20}),
            Caption(2, QStringLiteral("Balance Tweak"), {784, 24, 112, 20}),
            Caption(3, QStringLiteral("Balance Tweak 1:"), {292, 260, 112, 20}, Shown::Hidden),
            Caption(4, QStringLiteral("Balance Tweak 2:"), {292, 294, 112, 20}, Shown::Hidden),
            Caption(10, QStringLiteral("Balance Tweak 3:"), {292, 330, 112, 20}, Shown::Hidden),
            Caption(11, QStringLiteral("Balance Tweak 4:"), {292, 362, 112, 20}, Shown::Hidden),
        },
        {
            ValueLabel(0, {291, 5, 59, 20}),
            ValueLabel(1, {291, 35, 59, 20}),
            ValueLabel(20, {1025, 21, 31, 20}),
            ValueLabel(21, {539, 257, 31, 20}, Shown::HiddenDisabled),
            ValueLabel(22, {539, 291, 31, 20}, Shown::HiddenDisabled),
            ValueLabel(23, {539, 327, 31, 20}, Shown::HiddenDisabled),
            ValueLabel(24, {539, 359, 31, 20}, Shown::HiddenDisabled),
        },
        {476, 396, 80, 20},
        true,
        {384, 396, 80, 20},
        {0, 1, 20},
        true,
    };
    return f;
}
