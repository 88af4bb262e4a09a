#include "core/base/DragSource.h"

namespace {

// The one table of the drag texts, in the order of the kinds.
constexpr const char* TEXTS[] = {
    "drag prx prg", "drag bank prg", "drag lib  prg", "drag top  prg", "drag kid  prg", "drag phan prg",
};
static_assert(std::size(TEXTS) == ALL_DRAG_SOURCES.size());

} // namespace

QString DragText(DragSource source)
{
    return QString::fromLatin1(TEXTS[size_t(source)]);
}

std::optional<DragSource> DragSourceOf(const QString& text)
{
    for (DragSource source : ALL_DRAG_SOURCES)
        if (text == QLatin1String(TEXTS[size_t(source)]))
            return source;
    return std::nullopt;
}
