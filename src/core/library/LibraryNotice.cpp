/*
 * Holds the one notice object and emits its Changed signal.
 */
#include "core/library/LibraryNotice.h"

LibraryNotice& LibraryNotice::instance()
{
    static LibraryNotice notice;
    return notice;
}

void LibraryNotice::Raise()
{
    emit instance().Changed();
}
