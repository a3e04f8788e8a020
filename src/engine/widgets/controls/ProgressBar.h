// A bar that shows a value from 0 to 1.
#pragma once

#include "engine/widgets/Sprite.h"

namespace vx {

class ProgressBar : public Widget {
public:
    Ref<Sprite> Foreground; ///< Keeps its full size, and is filled up to the value.
    Ref<Widget> Thumb;      ///< Optional: a sibling of the foreground that stands where the filling ends.

    float Value() const { return mValue; }
    /// Raises nothing.
    void SetValue(float value);

protected:
    void HandleResize() override { SetValue(mValue); }

private:
    float mValue = 0;
};

} // namespace vx
