/*
 * Lays out a two-column global settings window and pairs it with its own parameter table for the
 * shared base class to run. Check boxes carry their own text, so the nineteen controls need just
 * fifteen captions. A caption is tied to its control by place and not by number.
 */
#include "globals/GlbKB.h"

// The layout and the parameter table go in together and have to agree on the control numbers.
GlbKB::GlbKB() : SingleGlobalsWindow(form(), PGlobals_Module::TableKB()) {}

const GlobalsWindow::Form& GlbKB::form()
{
    // Numbers hold within this form and cannot be carried over to another. Pop-up 8 stands beside
    // "MIDI Out Select" here but beside "Audio Out:" in GlbDK. Unlike that form, this one gives a
    // real place to the second button rectangle, at 348, left of the first at 440, with the flag
    // before it set to true. Moving a row means changing control, caption and value label alike,
    // since each has its own coordinates.
    static const Form f{
        583,
        396,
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
            PopUp(9, {121, 294, 150, 16}),
            CheckBox(10, {7, 331, 136, 18}, QStringLiteral("Local Control On/Off")),
            PopUp(11, {122, 356, 149, 16}),
            PopUp(12, {407, 63, 149, 16}),
            PopUp(13, {407, 97, 149, 16}),
            PopUp(14, {407, 130, 149, 16}),
            CheckBox(15, {291, 164, 258, 18}, QStringLiteral("Pressure Enable Off/On")),
            PopUp(16, {409, 191, 149, 16}),
            PopUp(17, {410, 225, 149, 16}),
            Slider(20, {409, 261, 111, 23}, 15),
        },
        {
            Caption(0, QStringLiteral("Master Transpose"), {7, 5, 112, 20}),
            Caption(1, QStringLiteral("Master Fine Tune"), {7, 35, 112, 20}),
            Caption(6, QStringLiteral("MIDI Channel"), {7, 67, 77, 20}),
            Caption(5, QStringLiteral("MIDI Clock Select"), {7, 100, 100, 20}),
            Caption(9, QStringLiteral("Parameter Send:"), {7, 133, 100, 20}),
            Caption(8, QStringLiteral("Parameter Receive:"), {7, 165, 112, 20}),
            Caption(7, QStringLiteral("MIDI Out Select: "), {7, 261, 106, 20}),
            Caption(12, QStringLiteral("Poly Chain"), {7, 297, 113, 20}),
            Caption(13, QStringLiteral("Audio Out"), {7, 356, 79, 20}),
            Caption(14, QStringLiteral("Pot Mode"), {289, 67, 113, 20}),
            Caption(17, QStringLiteral("Damper Polarity"), {289, 101, 113, 20}),
            Caption(19, QStringLiteral("Pedal"), {289, 133, 113, 20}),
            Caption(20, QStringLiteral("Pressure Curve"), {291, 194, 113, 20}),
            Caption(21, QStringLiteral("Velocity Curve"), {291, 228, 113, 20}),
            Caption(2, QStringLiteral("Balance Tweak"), {291, 263, 112, 20}),
        },
        {
            ValueLabel(0, {291, 5, 59, 20}),
            ValueLabel(1, {291, 35, 59, 20}),
            ValueLabel(20, {532, 260, 31, 20}),
        },
        {440, 350, 80, 20},
        true,
        {348, 350, 80, 20},
        {0, 1, 20},
        true,
    };
    return f;
}
