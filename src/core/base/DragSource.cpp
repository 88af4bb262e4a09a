/*
 * Maps drag kinds to their texts and back through one table.
 */
#include "core/base/DragSource.h"

QString DragText(DragSource source)
{
    return QString::fromLatin1(DRAG_TEXTS[size_t(source)]);
}

std::optional<DragSource> DragSourceOf(const QString& text)
{
    // Case must match too: "Drag prx prg" gives none.
    for (DragSource source : ALL_DRAG_SOURCES)
        if (text == QLatin1String(DRAG_TEXTS[size_t(source)]))
            return source;
    return std::nullopt;
}
