// While enabled, reveals the label on its object letter by letter, on real time; a new text starts it again.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vx {

class Typewriter : public Component {
public:
    float CharactersPerSecond = 20;

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    void Show(int characters) const;

    std::string mText;
    float mSeconds = 0;
};

} // namespace vx
