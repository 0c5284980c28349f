#pragma once
// The local date and time. Game code asks the World's clock; tests put in a fixed one.
#include <memory>

namespace engine {

struct LocalTime {
    int Year = 2000;
    int Month = 1;      // 1..12
    int Day = 1;        // 1..31
    int DayOfYear = 1;  // 1 for 1 January
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
};

// Always answers the time it was set to.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    LocalTime Now() const override { return time_; }
    void Set(LocalTime time) { time_ = time; }

private:
    LocalTime time_;
};

}  // namespace engine
