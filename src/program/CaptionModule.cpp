/*
 * Shows a value as a plain decimal number, whatever the caption id.
 */
#include "program/CaptionModule.h"

namespace CaptionModule {

QString SndValDes(long long, long long value)
{
    return QString::number(value);
}

} // namespace CaptionModule
