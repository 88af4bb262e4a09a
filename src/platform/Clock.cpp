#include "platform/Clock.h"

#include <QElapsedTimer>

namespace Platform {

namespace {
std::function<long long()>& source()
{
    static std::function<long long()> s;
    return s;
}
} // namespace

long long Ticks()
{
    if (source())
        return source()();
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed() * 60 / 1000;
}

void setTicksSource(std::function<long long()> s)
{
    source() = std::move(s);
}

} // namespace Platform
