#include "platform/Pause.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace Platform {

namespace {
std::function<void(int)>& pauseHandler()
{
    static std::function<void(int)> h;
    return h;
}

std::function<void(int, std::function<void()>)>& afterHandler()
{
    static std::function<void(int, std::function<void()>)> h;
    return h;
}
} // namespace

void Pause(int milliseconds)
{
    if (pauseHandler()) {
        pauseHandler()(milliseconds);
        return;
    }
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setPauseHandler(std::function<void(int)> h)
{
    pauseHandler() = std::move(h);
}

void After(int milliseconds, std::function<void()> task)
{
    if (afterHandler()) {
        afterHandler()(milliseconds, std::move(task));
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        // No event loop to come back to: the wait can only block.
        Pause(milliseconds);
        task();
        return;
    }
    // Precise: a coarse timer may fire up to 5 % early, and the wait is a minimum.
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, app, std::move(task));
}

void setAfterHandler(std::function<void(int, std::function<void()>)> h)
{
    afterHandler() = std::move(h);
}

} // namespace Platform
