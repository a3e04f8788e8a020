// Makes a label count from one number to another, one equal step a frame. Constructing it starts the count, which goes
// on without it, and ends without its callback if the label is deactivated or the time scale falls to 0.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vx {

class Label;

class PointsCounter {
public:
    enum class EPointsCounterFormat { METER_FORMAT, INTEGER, ONE_DECIMAL_DIGIT, TWO_DECIMAL_DIGIT, TIME_FORMAT };

    /// `time` is in real seconds, at this frame's rate.
    PointsCounter(std::string name, Ref<Label> label, EPointsCounterFormat format, float from, float to, float time,
                  Action onComplete = {})
        : PointsCounter(std::move(name), label, format, from, to, time, std::string(), std::move(onComplete)) {}
    /// A prefix "+" is a sign: a figure below 0 shows its own minus in its place.
    PointsCounter(std::string name, Ref<Label> label, EPointsCounterFormat format, float from, float to, float time,
                  std::string prefix, Action onComplete);
    PointsCounter(std::string name, Ref<Label> label, EPointsCounterFormat format, float from, float to, float time,
                  const char* prefix)
        : PointsCounter(std::move(name), label, format, from, to, time, prefix, {}) {}

    const std::string& Name() const { return mName; }

private:
    std::string mName;
};

} // namespace vx
