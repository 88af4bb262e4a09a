/*
 * Sounds the alert through one replaceable handler, held in a function-local static so that it
 * exists before its first use.
 */
#include "platform/Beep.h"

namespace Platform {

namespace {
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void Beep()
{
    if (handler())
        handler()();
}

void setBeepHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace Platform
