/*
 * Gives elapsed time as ticks or milliseconds, each from its own installed source or else its own
 * timer. Each timer starts at the first call that needs it, so the two counts need not share a
 * zero point.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace Platform {

namespace {
std::function<long long()>& source()
{
    static std::function<long long()> s;
    return s;
}

std::function<long long()>& millisecondsSource()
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
    // Multiplying first keeps the fraction until the division: 250 ms gives 15000 / 1000 = 15
    // ticks, and 16 ms gives 0.
    return started.elapsed() * 60 / 1000;
}

void setTicksSource(std::function<long long()> s)
{
    source() = std::move(s);
}

long long Milliseconds()
{
    if (millisecondsSource())
        return millisecondsSource()();
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void setMillisecondsSource(std::function<long long()> s)
{
    millisecondsSource() = std::move(s);
}

} // namespace Platform
