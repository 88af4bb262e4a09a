#pragma once
// The program block as the resource generator writes it: the names the factory
// table gives the parameters, the byte of each on every model, and the range
// every byte may take. The places and ranges are the core's (the program's
// offsets, its layout table per model and its parameter tables); the names
// are the generator's own. Bytes without a parameter (the reserved bytes
// beside the library category, the tail of the block) are kept at zero.

#include "core/library/Library_Class.h"
#include "core/params/ModuleNew.h"
#include "core/params/ParameterRow.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramLayout.h"

#include <string_view>

namespace FactoryBlock {

enum Model { Desktop = 0, Keyboard = 1, X4 = 2 };
constexpr int kModels = 3;
constexpr int kBlock = MH_Program::BLOCK_SIZE;
constexpr int kCategory = MH_Program::CATEGORY_OFFSET;
constexpr int kSteps = MH_Program::SEQUENCE_OFFSET;
constexpr int kName = MH_Program::NAME_OFFSET;
constexpr int kNameLength = MH_Program::NAME_LENGTH;
constexpr int kCategories = Library_Class::CATEGORY_COUNT;

// The model's number, as the core names models.
constexpr long long DeviceId(Model model)
{
    switch (model) {
    case Desktop:
        return ModuleNew::MODEL_DESKTOP;
    case Keyboard:
        return ModuleNew::MODEL_KEYBOARD;
    default:
        return ModuleNew::MODEL_X4;
    }
}

// The model's program layout (the x4 shares the Keyboard's).
constexpr const ProgramLayout::Layout& LayoutOf(Model model)
{
    return *ProgramLayout::ForModel(DeviceId(model));
}

struct Range {
    int min;
    int max;
};

// The range of byte i (0-255) of a program block of the model.
inline Range ByteRange(Model model, int i)
{
    if (i < 0 || i >= kBlock)
        return {0, 0};
    if (i <= ProgramLayout::HIGHEST_PANEL_CONTROL) {
        // A byte past the model's panel controls (the Desktop's two hidden
        // placeholders) or without a row of its own is a reserved byte.
        if (i > LayoutOf(model).lastPanelControl)
            return {0, 0};
        const auto r = New_Fun_Module::RangeOf(DeviceId(model), i);
        return r ? Range{int(r->Min), int(r->Max)} : Range{0, 0};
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

namespace detail {
using ProgramLayout::Layout;

// A parameter the layout table places.
constexpr Parameter placed(const char* key, long long Layout::*field)
{
    return {key, {int(LayoutOf(Desktop).*field), int(LayoutOf(Keyboard).*field), int(LayoutOf(X4).*field)}};
}
constexpr Parameter envelope(const char* key, int env, long long stage)
{
    return {key,
            {int(LayoutOf(Desktop).envelopeStage(env, stage)), int(LayoutOf(Keyboard).envelopeStage(env, stage)),
             int(LayoutOf(X4).envelopeStage(env, stage))}};
}
constexpr Parameter destination(const char* key, long long track)
{
    return {key,
            {int(LayoutOf(Desktop).destination(track)), int(LayoutOf(Keyboard).destination(track)),
             int(LayoutOf(X4).destination(track))}};
}
} // namespace detail

inline constexpr Parameter kParameters[] = {
    {"osc1_freq", {0, 0, 0}}, {"osc1_fine", {1, 1, 1}}, {"osc1_shape", {2, 2, 2}},
    {"osc1_glide", {3, 3, 3}}, {"osc1_kbd", {4, 4, 4}}, {"osc1_sub", {5, 5, 5}},
    {"osc2_freq", {6, 6, 6}}, {"osc2_fine", {7, 7, 7}}, {"osc2_shape", {8, 8, 8}},
    {"osc2_glide", {9, 9, 9}}, {"osc2_kbd", {10, 10, 10}}, {"osc2_sub", {11, 11, 11}},
    {"osc_sync", {12, 12, 12}}, {"glide_mode", {13, 13, 13}}, {"osc_slop", {14, 14, 14}},
    {"bend_range", {15, 15, 15}}, {"key_mode", {16, -1, -1}}, {"mix", {17, 16, 16}},
    {"noise", {18, 17, 17}}, {"ext_in", {19, -1, -1}}, {"feedback_amt", {-1, 18, 18}},
    {"feedback_gain", {-1, 19, 19}}, {"lpf_freq", {20, 20, 20}}, {"lpf_res", {21, 21, 21}},
    {"lpf_key", {22, 22, 22}}, {"lpf_audio_mod", {23, 23, 23}}, {"lpf_4pole", {24, 24, 24}},
    detail::envelope("fenv_amt", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::AMOUNT),
    detail::envelope("fenv_vel", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::VELOCITY),
    detail::envelope("fenv_delay", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::DELAY),
    detail::envelope("fenv_attack", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::ATTACK),
    detail::envelope("fenv_decay", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::DECAY),
    detail::envelope("fenv_sustain", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::SUSTAIN),
    detail::envelope("fenv_release", ProgramLayout::FILTER_ENVELOPE, ProgramLayout::RELEASE),
    {"vca_level", {32, 32, 32}},
    detail::envelope("aenv_amt", ProgramLayout::VCA_ENVELOPE, ProgramLayout::AMOUNT),
    detail::envelope("aenv_vel", ProgramLayout::VCA_ENVELOPE, ProgramLayout::VELOCITY),
    detail::envelope("aenv_delay", ProgramLayout::VCA_ENVELOPE, ProgramLayout::DELAY),
    detail::envelope("aenv_attack", ProgramLayout::VCA_ENVELOPE, ProgramLayout::ATTACK),
    detail::envelope("aenv_decay", ProgramLayout::VCA_ENVELOPE, ProgramLayout::DECAY),
    detail::envelope("aenv_sustain", ProgramLayout::VCA_ENVELOPE, ProgramLayout::SUSTAIN),
    detail::envelope("aenv_release", ProgramLayout::VCA_ENVELOPE, ProgramLayout::RELEASE),
    {"pan_spread", {-1, 40, 40}}, {"volume", {40, 41, 41}}, {"lfo1_freq", {41, 42, 42}},
    {"lfo1_shape", {42, 43, 43}}, {"lfo1_amt", {43, 44, 44}}, {"lfo1_dest", {44, 45, 45}},
    {"lfo1_sync", {45, 46, 46}}, {"lfo2_freq", {46, 47, 47}}, {"lfo2_shape", {47, 48, 48}},
    {"lfo2_amt", {48, 49, 49}}, {"lfo2_dest", {49, 50, 50}}, {"lfo2_sync", {50, 51, 51}},
    {"lfo3_freq", {51, 52, 52}}, {"lfo3_shape", {52, 53, 53}}, {"lfo3_amt", {53, 54, 54}},
    {"lfo3_dest", {54, 55, 55}}, {"lfo3_sync", {55, 56, 56}}, {"lfo4_freq", {56, 57, 57}},
    {"lfo4_shape", {57, 58, 58}}, {"lfo4_amt", {58, 59, 59}}, {"lfo4_dest", {59, 60, 60}},
    {"lfo4_sync", {60, 61, 61}}, {"env3_dest", {61, 62, 62}},
    detail::envelope("env3_amt", ProgramLayout::ENVELOPE_3, ProgramLayout::AMOUNT),
    detail::envelope("env3_vel", ProgramLayout::ENVELOPE_3, ProgramLayout::VELOCITY),
    detail::envelope("env3_delay", ProgramLayout::ENVELOPE_3, ProgramLayout::DELAY),
    detail::envelope("env3_attack", ProgramLayout::ENVELOPE_3, ProgramLayout::ATTACK),
    detail::envelope("env3_decay", ProgramLayout::ENVELOPE_3, ProgramLayout::DECAY),
    detail::envelope("env3_sustain", ProgramLayout::ENVELOPE_3, ProgramLayout::SUSTAIN),
    detail::envelope("env3_release", ProgramLayout::ENVELOPE_3, ProgramLayout::RELEASE),
    {"env3_repeat", {69, 70, 70}}, {"mod1_source", {70, 71, 71}}, {"mod1_amt", {71, 72, 72}},
    {"mod1_dest", {72, 73, 73}}, {"mod2_source", {73, 74, 74}}, {"mod2_amt", {74, 75, 75}},
    {"mod2_dest", {75, 76, 76}}, {"mod3_source", {76, 77, 77}}, {"mod3_amt", {77, 78, 78}},
    {"mod3_dest", {78, 79, 79}}, {"mod4_source", {79, 80, 80}}, {"mod4_amt", {80, 81, 81}},
    {"mod4_dest", {81, 82, 82}}, {"wheel_amt", {82, 83, 83}}, {"wheel_dest", {83, 84, 84}},
    {"pressure_amt", {84, 85, 85}}, {"pressure_dest", {85, 86, 86}}, {"breath_amt", {86, 87, 87}},
    {"breath_dest", {87, 88, 88}}, {"velocity_amt", {88, 89, 89}}, {"velocity_dest", {89, 90, 90}},
    {"foot_amt", {90, 91, 91}}, {"foot_dest", {91, 92, 92}}, {"unison_mode", {-1, 93, 93}},
    {"unison_assign", {-1, 94, 94}}, {"unison_on", {-1, 95, 95}},
    detail::placed("play_note", &ProgramLayout::Layout::noteParameter),
    {"play_vel", {93, 97, 97}}, {"play_mode", {94, 98, 98}},
    detail::placed("tempo", &ProgramLayout::Layout::tempo),
    detail::placed("clock_div", &ProgramLayout::Layout::clockDivide),
    detail::placed("arp_mode", &ProgramLayout::Layout::arpeggiatorMode),
    detail::placed("arp_on", &ProgramLayout::Layout::arpeggiatorSwitch),
    detail::placed("seq_trigger", &ProgramLayout::Layout::trigger),
    detail::placed("seq_on", &ProgramLayout::Layout::sequencer),
    detail::destination("seq1_dest", 0),
    detail::destination("seq2_dest", 1),
    detail::destination("seq3_dest", 2),
    detail::destination("seq4_dest", 3),
    {"knob1", {105, -1, -1}}, {"knob2", {106, -1, -1}}, {"knob3", {107, -1, -1}},
    {"knob4", {108, -1, -1}},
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

} // namespace FactoryBlock
