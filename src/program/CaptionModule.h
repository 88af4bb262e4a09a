#pragma once
// Value captions, note names and the value pop-up menus.

#include <QString>

namespace CaptionModule {

// The display text of a parameter value under a caption id.
QString SndValDes(long long captionId, long long value);

} // namespace CaptionModule
