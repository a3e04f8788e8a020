/*
 * Turns a count into a routine on the label that adds a fixed step each frame and writes the
 * formatted figure. The step is worked out once, from the length of the frame in which the counter
 * is made.
 */
#include "ui/animation/PointsCounter.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "foundation/NumberText.h"
#include "foundation/QIVUtils.h"

namespace vx {

namespace {

using Format = PointsCounter::EPointsCounterFormat;

std::string Formatted(float value, Format format) {
    switch (format) {
    case Format::METER_FORMAT: return FormatNumber(value, "0") + " m";
    case Format::INTEGER: break;
    case Format::ONE_DECIMAL_DIGIT: return FormatNumber(value, "0.0");
    case Format::TWO_DECIMAL_DIGIT: return FormatNumber(value, "0.00");
    case Format::TIME_FORMAT: return QIVUtils::FloatToTime(value);
    }
    return FormatNumber(value, "0");
}

float StepOf(float distance, float time) {
    // The cap keeps one slow frame from making every step of the count too large. A distance of
    // 100 over 1 s at 0.02 s a frame gives 100 / 50 = 2.
    const float frameSeconds = std::min(Time::RealDelta(), Time::LongestFrame);
    return time > 0 && Time::Scale() > 0 ? distance / (time / frameSeconds) : distance;
}

/// The value is a double, as a float would swallow a small step on a large number.
Routine Count(std::function<void(float)> show, double value, float to, float step, Action onComplete) {
    while (Time::Scale() > 0) {
        value += step;
        // The step's sign picks the end test. Landing exactly on the target is not past it, so the
        // callback then waits one more frame.
        if (step > 0 ? value > to : value < to) {
            show(to);
            CallIfSet(onComplete);
            co_return;
        }
        show(float(value));
        co_await NextFrame{};
    }
}

} // namespace

PointsCounter::PointsCounter(std::string name, Ref<Label> label, Format format, float from, float to, float time,
                             std::string prefix, Action onComplete)
    : mName(std::move(name)) {
    label->SetText(Formatted(from, Format::INTEGER));
    auto show = [label, format, prefix = std::move(prefix)](float value) {
        std::string text = Formatted(value, format);
        // A plus sign gives way to a figure's own minus.
        label->SetText(prefix == "+" && text.starts_with('-') ? std::move(text) : prefix + text);
    };
    const float step = StepOf(to - from, time);
    // The step is 0 when the numbers are equal or the frame took no time. Count would never
    // arrive, so the target is shown at once.
    if (std::abs(step) > 0) {
        label->StartRoutine(Count(std::move(show), from, to, step, std::move(onComplete)));
        return;
    }
    if (from != to) {
        show(to);
    }
    CallIfSet(onComplete);
}

} // namespace vx
