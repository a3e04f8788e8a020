// With one hand, a thumb cannot both steer and hold a button. These keep nitro and horn on for a while after a tap.
#pragma once

#include <algorithm>
#include <utility>

namespace vx {

/// A tap burns at least a fifth of the tank.
class NitroLatch {
public:
    static constexpr float MinDrop = 20.2f;

    /// Call it in every frame; it answers whether nitro is wanted.
    bool Process(bool pressed, float level) {
        const bool isNewPress = !std::exchange(mWasPressed, pressed) && pressed;
        if (isNewPress && !mIsActive) {
            mIsActive = true;
            mTargetLevel = std::max(level - MinDrop, 0.0f);
        }
        mIsActive = mIsActive && level > 0 && (pressed || level > mTargetLevel);
        return mIsActive;
    }

private:
    bool mIsActive = false;
    bool mWasPressed = false;
    float mTargetLevel = 0;
};

class HornLatch {
public:
    static constexpr double MinSeconds = 0.75;

    /// Call it in every frame, with the real time; it answers whether the horn sounds.
    bool Process(bool pressed, double now) {
        if (!std::exchange(mWasPressed, pressed) && pressed) {
            mMinEndTime = now + MinSeconds;
        }
        return pressed || now < mMinEndTime;
    }

private:
    bool mWasPressed = false;
    double mMinEndTime = 0;
};

} // namespace vx
