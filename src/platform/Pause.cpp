#include "platform/Pause.h"

#include <chrono>
#include <thread>

namespace Platform {

namespace {
std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void Pause(int milliseconds)
{
    if (handler()) {
        handler()(milliseconds);
        return;
    }
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setPauseHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

} // namespace Platform
