/*
 * Tracks the held programs by a count that may lag behind the list's size.
 */
#include "core/library/CopyBuffer.h"

#include <algorithm>
#include <utility>

QList<ProgramRef> CopyBuffer::Held() const
{
    return programs_.mid(0, std::clamp<qsizetype>(qsizetype(count_), 0, programs_.size()));
}

void CopyBuffer::Clear()
{
    count_ = 0;
}

void CopyBuffer::Append(ProgramRef entry)
{
    // After Clear on 3 entries this cuts the list to 0, so the new one lands at index 0.
    programs_.resize(std::clamp<qsizetype>(qsizetype(count_), 0, programs_.size()));
    programs_.append(std::move(entry));
    count_ = programs_.size();
}
