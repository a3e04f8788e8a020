// One car of the garage's car bar: it says whether the player has the car, or else how it can be got.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vx {

class Label;

class GarageCarCard final : public Component {
public:
    std::string Key;
    // One of these is shown.
    Ref<Label> Price;
    Ref<Object> OwnedMark, OnTestMark, GiftMark, NotForSaleMark;

    void Refresh();

    void OnEnable() override { Refresh(); }
};

} // namespace vx
