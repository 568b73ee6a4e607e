#pragma once
// A timer with the original's meaning of Enabled and Interval: it fires every Interval ms while
// it is enabled and its interval is above 0; an interval of 0 stops it. Setting either anew
// restarts the count.

#include <QObject>
#include <QTimer>

#include <functional>

namespace qarvel {

class Timer {
public:
    // The owner only documents whose timer it is; the QTimer lives and dies with this object.
    explicit Timer(QObject* owner, int interval = 1000, bool enabled = true);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    // The tick handler; it never lets an exception reach the event loop.
    void OnTimer(std::function<void()> handler) { handler_ = std::move(handler); }
    // True while the timer really runs (enabled, interval above 0).
    bool Running() const { return timer_.isActive(); }
    // Runs the handler once, as a tick would (for tests and for nested ticks).
    void Fire();

private:
    void Apply();
    QTimer timer_;
    int interval_;
    bool enabled_;
    std::function<void()> handler_;
};

} // namespace qarvel
