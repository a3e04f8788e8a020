// A line of text that stands in the world, such as a licence plate's. It is read from its object's -z side.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace vx {

class WorldLabel final : public Component {
public:
    struct Desc {
        Vec2 Size{1}; ///< Metres. A long text is squeezed to fit.
        Color Colour;
        bool Glows = false; ///< Adds its light to what lies behind, as a display does.
    };

    explicit WorldLabel(const Desc& desc) : mDesc(desc) {}

    const std::string& Text() const { return mText; }
    /// The letters are drawn only when they are next seen.
    void SetText(const std::string& text);

    void OnCreate() override;

private:
    void Redraw();

    Desc mDesc;
    std::string mText;
};

} // namespace vx
