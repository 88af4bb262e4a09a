// The start-up appearance: the knob film and the panel colour.

#include "core/app/Declaration_Module.h"

#include "core/app/appMode_Module.h"

namespace Declaration_Module {

void GetSkinColor()
{
    // A missing or damaged picture pack leaves the film null; the knob controls
    // then draw a plain knob. Start-up goes on either way.
    KnobFilmImage = appMode_Module::get_Knob_Zuvov_dk();
    if (!KnobFilmImage.isNull())
        KnobFilmImage.convertTo(QImage::Format_ARGB32_Premultiplied); // drawn for every knob on every repaint
    PanelColor = QColor(0x2A, 0x2C, 0x30);
}

} // namespace Declaration_Module
