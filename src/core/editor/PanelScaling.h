#pragma once
// The editor's zoom: one factor taken from the window's width alone, and the
// places of the panels and the wood side panels that follow from it. The
// factor is single precision; every place is the double-precision product
// rounded down, as the layouts are drawn.

#include <optional>

namespace PanelScaling {

constexpr int DESIGN_WIDTH = 1150;      // the content without wood side panels
constexpr int WOOD_WIDTH = 33;          // one wood side panel
constexpr int WOOD_HEIGHT = 687;
constexpr int PANEL_TOP = 20;           // below the toolbar strip; never scaled
constexpr int PANEL_HEIGHT = 670;
// The window's width limits.
constexpr int MIN_WIDTH = 380;
constexpr int MAX_WIDTH = 1725;
// The window's content height as designed and its limits.
constexpr int DESIGN_HEIGHT = 686;
constexpr int MIN_HEIGHT = 64;
constexpr int MAX_HEIGHT = 1050;
// The program panel as a miniature over the sequencer panel.
constexpr int MINI_LEFT = 630;
constexpr int MINI_TOP = 170;
constexpr int MINI_WIDTH = 442;
constexpr int MINI_HEIGHT = 257;
constexpr double MINI_DIVISOR = 2.6;

struct Rect {
    long long left, top, width, height;
    bool operator==(const Rect&) const = default;
};

// Truncation toward zero, as the layouts round every place.
long long Trunc(double value);

// The width the content is designed for: 1150, or 1216 with the wood panels.
int DesignedWidth(bool wood);

// The factor for a window width: width / the designed width, stored in single
// precision. A width below the window's minimum (a minimised window reports
// 0) or one that is not a number gives none: the layout stays as it is. A
// width above the maximum gives the largest factor.
std::optional<float> Factor(double width, bool wood);

// The smallest and the largest factor a window can have.
float MinFactor(bool wood);
float MaxFactor(bool wood);

// The left edge of the content: the wood panel's width at the factor, or 0.
long long ContentLeft(float f, bool wood);
// A panel at full size: the program panel, or the sequencer panel.
Rect FullPanel(float f, bool wood);
// The program panel's miniature over the sequencer panel, as the scaling
// places it; the panel switch places it from ContentLeft instead, which can
// differ by a pixel.
Rect Miniature(float f, bool wood);
Rect MiniatureAfterSwitch(float f, bool wood);
// The miniature's own factor: f / 2.6.
float MiniatureFactor(float f);
// The right wood panel's left edge.
long long RightWoodLeft(float f);

} // namespace PanelScaling
