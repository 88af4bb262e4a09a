#pragma once
// The program block as the resource generator writes it: which byte holds which
// parameter on each model, and the range every byte may take. The parameter
// ranges are those of the editor's parameter tables; the other bytes are the
// reserved bytes (the library category among them), the sequencer steps, the
// name and the tail of the block, which we keep at zero.

#include <array>
#include <cstring>
#include <string_view>

namespace ProgramLayout {

enum Model { Desktop = 0, Keyboard = 1, X4 = 2 };
constexpr int kModels = 3;
constexpr int kBlock = 256;
constexpr int kCategory = 117;
constexpr int kSteps = 120;
constexpr int kName = 184;
constexpr int kNameLength = 16;
constexpr int kCategories = 32;

struct Range {
    int min;
    int max;
};

namespace detail {
// Highest value of parameters 0 to 110; the lowest is 0 except for the tempo.
constexpr std::array<int, 111> kDesktopMax = {
    120, 100, 103, 127, 1,   127, 120, 100, 103, 127, 1,   127, 1,   3,   5,   12,  5,   127, 127,
    127, 164, 127, 127, 127, 1,   254, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127,
    127, 127, 127, 166, 4,   127, 46,  1,   166, 4,   127, 46,  1,   166, 4,   127, 46,  1,   166,
    4,   127, 46,  1,   46,  254, 127, 127, 127, 127, 127, 127, 1,   22,  254, 46,  22,  254, 46,
    22,  254, 46,  22,  254, 46,  254, 46,  254, 46,  254, 46,  254, 46,  254, 46,  127, 127, 2,
    250, 12,  14,  1,   5,   1,   46,  47,  46,  47,  199, 199, 199, 199, 199, 199};
constexpr std::array<int, 111> kKeyboardMax = {
    120, 100, 103, 127, 1,   127, 120, 100, 103, 127, 1,   127, 1,   3,   5,   12,  127, 127, 127,
    127, 164, 127, 127, 127, 1,   254, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127,
    127, 127, 127, 127, 166, 4,   127, 47,  1,   166, 4,   127, 47,  1,   166, 4,   127, 47,  1,
    166, 4,   127, 47,  1,   47,  254, 127, 127, 127, 127, 127, 127, 1,   22,  254, 47,  22,  254,
    47,  22,  254, 47,  22,  254, 47,  254, 47,  254, 47,  254, 47,  254, 47,  254, 47,  4,   5,
    1,   127, 127, 2,   0,   0,   250, 12,  14,  1,   5,   1,   47,  48,  47,  48};
constexpr int kDesktopTempo = 95;
constexpr int kKeyboardTempo = 101;
} // namespace detail

// The range of byte i (0-255) of a program block of the model.
constexpr Range ByteRange(Model model, int i)
{
    if (i < 0 || i >= kBlock)
        return {0, 0};
    if (i <= 110) {
        const bool desktop = model == Desktop;
        int max = desktop ? detail::kDesktopMax[i] : detail::kKeyboardMax[i];
        if (model == X4) {
            // The x4 takes the Keyboard layout with three narrower ranges.
            if (i == 71 || i == 74 || i == 77 || i == 80)
                max = 20;
            else if (i == 98)
                max = 1;
            else if (i == 105)
                max = 4;
        }
        const int tempo = desktop ? detail::kDesktopTempo : detail::kKeyboardTempo;
        // The Desktop's two hidden placeholders lie among the reserved bytes:
        // we keep them at zero like the rest.
        if (desktop && (i == 109 || i == 110))
            return {0, 0};
        return {i == tempo ? 30 : 0, max};
    }
    if (i == kCategory)
        return {0, kCategories - 1};
    if (i < kSteps)
        return {0, 0};
    if (i < kSteps + 16)
        return {0, 127}; // track 1 (127 resets the track)
    if (i < kName)
        return {0, 126}; // tracks 2 to 4
    if (i < kName + kNameLength)
        return {32, 126}; // printable name characters
    return {0, 0};
}

// A parameter by name and its byte on each model (-1: the model lacks it).
struct Parameter {
    const char* key;
    int index[kModels];
};

inline constexpr Parameter kParameters[] = {
    {"osc1_freq", {0, 0, 0}},        {"osc1_fine", {1, 1, 1}},        {"osc1_shape", {2, 2, 2}},
    {"osc1_glide", {3, 3, 3}},       {"osc1_kbd", {4, 4, 4}},         {"osc1_sub", {5, 5, 5}},
    {"osc2_freq", {6, 6, 6}},        {"osc2_fine", {7, 7, 7}},        {"osc2_shape", {8, 8, 8}},
    {"osc2_glide", {9, 9, 9}},       {"osc2_kbd", {10, 10, 10}},      {"osc2_sub", {11, 11, 11}},
    {"osc_sync", {12, 12, 12}},      {"glide_mode", {13, 13, 13}},    {"osc_slop", {14, 14, 14}},
    {"bend_range", {15, 15, 15}},    {"key_mode", {16, -1, -1}},      {"mix", {17, 16, 16}},
    {"noise", {18, 17, 17}},         {"ext_in", {19, -1, -1}},        {"feedback_amt", {-1, 18, 18}},
    {"feedback_gain", {-1, 19, 19}}, {"lpf_freq", {20, 20, 20}},      {"lpf_res", {21, 21, 21}},
    {"lpf_key", {22, 22, 22}},       {"lpf_audio_mod", {23, 23, 23}}, {"lpf_4pole", {24, 24, 24}},
    {"fenv_amt", {25, 25, 25}},      {"fenv_vel", {26, 26, 26}},      {"fenv_delay", {27, 27, 27}},
    {"fenv_attack", {28, 28, 28}},   {"fenv_decay", {29, 29, 29}},    {"fenv_sustain", {30, 30, 30}},
    {"fenv_release", {31, 31, 31}},  {"vca_level", {32, 32, 32}},     {"aenv_amt", {33, 33, 33}},
    {"aenv_vel", {34, 34, 34}},      {"aenv_delay", {35, 35, 35}},    {"aenv_attack", {36, 36, 36}},
    {"aenv_decay", {37, 37, 37}},    {"aenv_sustain", {38, 38, 38}},  {"aenv_release", {39, 39, 39}},
    {"pan_spread", {-1, 40, 40}},    {"volume", {40, 41, 41}},
    {"lfo1_freq", {41, 42, 42}},     {"lfo1_shape", {42, 43, 43}},    {"lfo1_amt", {43, 44, 44}},
    {"lfo1_dest", {44, 45, 45}},     {"lfo1_sync", {45, 46, 46}},     {"lfo2_freq", {46, 47, 47}},
    {"lfo2_shape", {47, 48, 48}},    {"lfo2_amt", {48, 49, 49}},      {"lfo2_dest", {49, 50, 50}},
    {"lfo2_sync", {50, 51, 51}},     {"lfo3_freq", {51, 52, 52}},     {"lfo3_shape", {52, 53, 53}},
    {"lfo3_amt", {53, 54, 54}},      {"lfo3_dest", {54, 55, 55}},     {"lfo3_sync", {55, 56, 56}},
    {"lfo4_freq", {56, 57, 57}},     {"lfo4_shape", {57, 58, 58}},    {"lfo4_amt", {58, 59, 59}},
    {"lfo4_dest", {59, 60, 60}},     {"lfo4_sync", {60, 61, 61}},     {"env3_dest", {61, 62, 62}},
    {"env3_amt", {62, 63, 63}},      {"env3_vel", {63, 64, 64}},      {"env3_delay", {64, 65, 65}},
    {"env3_attack", {65, 66, 66}},   {"env3_decay", {66, 67, 67}},    {"env3_sustain", {67, 68, 68}},
    {"env3_release", {68, 69, 69}},  {"env3_repeat", {69, 70, 70}},
    {"mod1_source", {70, 71, 71}},   {"mod1_amt", {71, 72, 72}},      {"mod1_dest", {72, 73, 73}},
    {"mod2_source", {73, 74, 74}},   {"mod2_amt", {74, 75, 75}},      {"mod2_dest", {75, 76, 76}},
    {"mod3_source", {76, 77, 77}},   {"mod3_amt", {77, 78, 78}},      {"mod3_dest", {78, 79, 79}},
    {"mod4_source", {79, 80, 80}},   {"mod4_amt", {80, 81, 81}},      {"mod4_dest", {81, 82, 82}},
    {"wheel_amt", {82, 83, 83}},     {"wheel_dest", {83, 84, 84}},    {"pressure_amt", {84, 85, 85}},
    {"pressure_dest", {85, 86, 86}}, {"breath_amt", {86, 87, 87}},    {"breath_dest", {87, 88, 88}},
    {"velocity_amt", {88, 89, 89}},  {"velocity_dest", {89, 90, 90}}, {"foot_amt", {90, 91, 91}},
    {"foot_dest", {91, 92, 92}},     {"unison_mode", {-1, 93, 93}},   {"unison_assign", {-1, 94, 94}},
    {"unison_on", {-1, 95, 95}},     {"play_note", {92, 96, 96}},     {"play_vel", {93, 97, 97}},
    {"play_mode", {94, 98, 98}},     {"tempo", {95, 101, 101}},       {"clock_div", {96, 102, 102}},
    {"arp_mode", {97, 103, 103}},    {"arp_on", {98, 104, 104}},      {"seq_trigger", {99, 105, 105}},
    {"seq_on", {100, 106, 106}},     {"seq1_dest", {101, 107, 107}},  {"seq2_dest", {102, 108, 108}},
    {"seq3_dest", {103, 109, 109}},  {"seq4_dest", {104, 110, 110}},  {"knob1", {105, -1, -1}},
    {"knob2", {106, -1, -1}},        {"knob3", {107, -1, -1}},        {"knob4", {108, -1, -1}},
};

// The parameter of that name, or nullptr.
inline const Parameter* Find(std::string_view key)
{
    for (const Parameter& p : kParameters)
        if (key == p.key)
            return &p;
    return nullptr;
}

// The byte of a named parameter on a model, -1 when the model lacks it or the name is unknown.
inline int IndexOf(Model model, std::string_view key)
{
    const Parameter* p = Find(key);
    return p ? p->index[model] : -1;
}

} // namespace ProgramLayout
