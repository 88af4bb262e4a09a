/*
 * Turns a window width into one zoom factor and that factor into whole-pixel places, by
 * multiplying design constants and cutting the products off with Trunc. No state is kept, so the
 * places line up only when callers pass the same factor and wood flag throughout.
 */
#include "core/editor/PanelScaling.h"

#include <cmath>
#include <limits>

namespace PanelScaling {

long long Trunc(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The bound is applied before the cast because converting an out-of-range double to an integer
    // is undefined.
    constexpr double bound = 1e15;
    if (value > bound)
        return static_cast<long long>(bound);
    if (value < -bound)
        return static_cast<long long>(-bound);
    return static_cast<long long>(value);
}

int DesignedWidth(bool wood)
{
    return wood ? DESIGN_WIDTH + 2 * WOOD_WIDTH : DESIGN_WIDTH;
}

float MinFactor(bool wood)
{
    return float(double(MIN_WIDTH) / double(DesignedWidth(wood)));
}

float MaxFactor(bool wood)
{
    return float(double(MAX_WIDTH) / double(DesignedWidth(wood)));
}

std::optional<float> Factor(double width, bool wood)
{
    // The negated test also catches NaN, which fails every ordered comparison.
    if (!(width >= double(MIN_WIDTH)))
        return std::nullopt;
    if (width > double(MAX_WIDTH))
        width = MAX_WIDTH;
    return float(width / double(DesignedWidth(wood)));
}

long long ContentLeft(float f, bool wood)
{
    return wood ? Trunc(double(WOOD_WIDTH) * double(f)) : 0;
}

Rect FullPanel(float f, bool wood)
{
    const double d = f;
    return {ContentLeft(f, wood), PANEL_TOP, Trunc(DESIGN_WIDTH * d), Trunc(PANEL_HEIGHT * d)};
}

Rect Miniature(float f, bool wood)
{
    const double d = f;
    const int left = wood ? WOOD_WIDTH + MINI_LEFT : MINI_LEFT;
    return {Trunc(left * d), Trunc(MINI_TOP * d + PANEL_TOP), Trunc(MINI_WIDTH * d),
            Trunc(MINI_HEIGHT * d)};
}

Rect MiniatureAfterSwitch(float f, bool wood)
{
    const double d = f;
    // With wood at factor 0.75 the left edge is 472.5 + 24, cut to 496, where Miniature gives 663
    // * 0.75, cut to 497.
    return {Trunc(MINI_LEFT * d + double(ContentLeft(f, wood))), Trunc(MINI_TOP * d + PANEL_TOP),
            Trunc(MINI_WIDTH * d), Trunc(MINI_HEIGHT * d)};
}

float MiniatureFactor(float f)
{
    return float(double(f) / MINI_DIVISOR);
}

long long RightWoodLeft(float f)
{
    const double d = f;
    return Trunc(WOOD_WIDTH * d + DESIGN_WIDTH * d);
}

} // namespace PanelScaling
