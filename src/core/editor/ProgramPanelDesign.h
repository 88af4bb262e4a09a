#pragma once
// The program panel as designed, at factor 1: its size, the panel-coloured
// section boxes, the section captions, the model pictures and the LCD, the
// places of its envelope graphs, link LEDs and head labels, and the ten
// sections that a contextual click opens in the section zoom window. Every
// place is in panel pixels; the panels multiply them by their factor.

#include "core/params/ModuleNew.h"

#include <array>

namespace ProgramPanelDesign {

constexpr int WIDTH = 1150;
constexpr int HEIGHT = 670;
// The background picture's source rectangle: taller than the panel.
constexpr int BACKGROUND_WIDTH = 1150;
constexpr int BACKGROUND_HEIGHT = 700;

struct Box {
    int left, top, width, height;
};

// The section boxes, filled with the panel colour in this order. Boxes 2-5,
// 6-9 and 10-13 frame the three envelope windows, where the background shows
// under the graphs.
inline constexpr std::array<Box, 19> SECTION_BOXES = {{
    {15, 3, 648, 152},    {15, 166, 333, 152},  {345, 166, 230, 7},    {345, 244, 230, 74},
    {564, 166, 11, 152},  {15, 329, 333, 152},  {345, 329, 230, 7},    {345, 407, 230, 74},
    {564, 329, 11, 152},  {15, 492, 333, 152},  {345, 492, 230, 7},    {345, 570, 230, 74},
    {564, 492, 11, 152},  {589, 166, 198, 315}, {800, 166, 197, 315},  {589, 492, 547, 152},
    {887, 3, 248, 152},   {1010, 166, 126, 138}, {1010, 319, 126, 162},
}};

// Section captions: white, bold, 12 pixels; y is the baseline. Each belongs
// to a box and must fit in it.
struct Caption {
    const char* text;
    int x, y;
    int box; // index into SECTION_BOXES
};
constexpr int CAPTION_SIZE = 12;
inline constexpr std::array<Caption, 8> CAPTIONS = {{
    {"LOW PASS FILTER", 21, 181, 1},
    {"AMP", 21, 344, 5},
    {"ENVELOPE 3", 21, 507, 9},
    {"MODULATORS", 595, 181, 13},
    {"CONTROLS", 806, 181, 14},
    {"LFO", 595, 507, 15},
    {"OSCILLATORS", 21, 18, 0},
    {" PUSH IT!", 1016, 181, 17},
}};
// The last box's caption depends on the model.
inline constexpr Caption ASSIGN_CAPTION{" ASSIGN", 1016, 334, 18};
inline constexpr Caption UNISON_CAPTION{" UNISON", 1016, 334, 18};
inline constexpr const Caption& LastCaption(long long model)
{
    return model == ModuleNew::MODEL_DESKTOP ? ASSIGN_CAPTION : UNISON_CAPTION;
}

// A model picture: drawn at (x, y) with the drawn size from its source
// rectangle (0, 0, sourceWidth, sourceHeight).
enum class Picture { ZorLogo, DesktopLogo, KeyboardLogo, KeyboardLcdBlock, Lcd };
struct PicturePlace {
    Picture picture;
    int x, y, width, height, sourceWidth, sourceHeight;
};
inline constexpr std::array<PicturePlace, 3> DESKTOP_PICTURES = {{
    {Picture::ZorLogo, 370, 580, 180, 51, 180, 51},
    {Picture::DesktopLogo, 700, 5, 155, 56, 155, 56},
    {Picture::Lcd, 695, 67, 164, 43, 164, 43},
}};
// The Keyboard's logo is drawn three rows shorter than its source.
inline constexpr std::array<PicturePlace, 4> KEYBOARD_PICTURES = {{
    {Picture::KeyboardLogo, 694, 0, 162, 86, 162, 89},
    {Picture::KeyboardLcdBlock, 674, 86, 202, 71, 202, 71},
    {Picture::ZorLogo, 365, 582, 180, 51, 180, 51},
    {Picture::Lcd, 695, 93, 164, 43, 164, 43},
}};

// The envelope graphs: left, width and height shared, tops by graph.
constexpr int ENV_LEFT = 348;
constexpr int ENV_WIDTH = 218;
constexpr int ENV_HEIGHT = 80;
inline constexpr std::array<int, 3> ENV_TOPS = {171, 334, 497};
// The NRPN of each graph's attack; decay, sustain and release follow.
inline constexpr std::array<long long, 3> ENV_FIRST_NRPN = {23, 33, 61};

// The link LEDs: the top given to KelLed::SetMe, which places the LED 16
// pixels higher.
struct Led {
    const char* caption;
    long long command;
    int left, top, width, height;
    const char* tooltip;
};
inline constexpr Led OSC_LINK{"Adj Osc 1+2", 600, 522, 24, 100, 15,
                              "Adjust OSC 1 and OSC 2 parameters in the same time"};
inline constexpr Led ENV_LINK{"Adj  All Env", 601, 240, 378, 100, 15,
                              "Adjust all envelopes in the same time"};

// The head labels on the LCD: number, category and name.
struct Label {
    int left, topDesktop, topKeyboard, width, height;
    double fontSize;
    bool bold;
    unsigned color;
};
inline constexpr Label NUMBER_LABEL{702, 68, 94, 38, 18, 12, false, 0x252525};
inline constexpr Label CATEGORY_LABEL{756, 68, 94, 95, 18, 12, false, 0x464646};
inline constexpr Label NAME_LABEL{702, 84, 110, 149, 22, 18, true, 0x101010};
constexpr int LabelTop(const Label& label, long long model)
{
    return model == ModuleNew::MODEL_DESKTOP ? label.topDesktop : label.topKeyboard;
}

// The ten sections. A contextual click inside a hit zone (every bound
// exclusive, in design coordinates) opens the section zoom window, which
// shows the section's region at factor 1 and is as large as the region.
struct Section {
    int left, right, top, bottom;                 // hit zone
    int regionLeft, regionTop, regionWidth, regionHeight;
    const char* title;
};
constexpr int SECTION_COUNT = 10;
inline constexpr std::array<Section, SECTION_COUNT> SECTIONS = {{
    {13, 665, 1, 156, 13, 1, 652, 156, "OSCILLATORS"},
    {13, 577, 164, 320, 13, 164, 564, 156, "LOW PASS FILTER"},
    {13, 577, 327, 483, 13, 327, 564, 156, "AMP"},
    {13, 577, 490, 646, 13, 490, 564, 156, "ENVELOPE 3"},
    {587, 789, 164, 483, 587, 164, 202, 319, "MODULATORS"},
    {587, 1138, 490, 646, 587, 490, 551, 156, "LFO"},
    {798, 1000, 164, 483, 798, 164, 202, 319, "CONTROLS"},
    {670, 1137, 1, 157, 670, 1, 467, 156, "SEQUENCER"},
    {1008, 1138, 164, 306, 1008, 164, 130, 142, "PUSH IT"},
    {1008, 1138, 317, 483, 1008, 317, 130, 166, "ASSIGN"},
}};
// Section 1-10, or null.
constexpr const Section* SectionOf(long long section)
{
    return section >= 1 && section <= SECTION_COUNT ? &SECTIONS[size_t(section - 1)] : nullptr;
}
// The title a section's zoom window shows: section 10 is the Keyboard's "UNISON".
constexpr const char* SectionTitle(long long section, long long model)
{
    if (section == SECTION_COUNT && model != ModuleNew::MODEL_DESKTOP)
        return "UNISON";
    const Section* s = SectionOf(section);
    return s ? s->title : "";
}

// The section (1-10) whose hit zone holds the design point, else -1.
constexpr long long FindSection(long long x, long long y)
{
    for (int i = 0; i < SECTION_COUNT; ++i) {
        const Section& s = SECTIONS[size_t(i)];
        if (s.left < x && x < s.right && s.top < y && y < s.bottom)
            return i + 1;
    }
    return -1;
}

} // namespace ProgramPanelDesign
