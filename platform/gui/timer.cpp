/*
 * Keeps the wanted interval and enabled flag, and lets Apply() start or stop the QTimer from the
 * two together.
 */
#include "platform/gui/timer.h"

#include "platform/gui/controls.h"

namespace qarvel {

Timer::Timer(QObject* /*owner*/, int interval, bool enabled) : interval_(interval), enabled_(enabled)
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Fire(); });
    Apply();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply();
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    Apply();
}

void Timer::Fire()
{
    if (handler_) {
        RunHandler(handler_);
    }
}

void Timer::Apply()
{
    // An interval of 0 leaves enabled_ as it was, so a later positive interval starts the ticks
    // again.
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

} // namespace qarvel
