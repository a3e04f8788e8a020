// A gate that spans the road, built twice: open to the sky, and lower, to stand under a tunnel's roof.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class GateFit final : public Component {
public:
    Ref<Object> Open;
    Ref<Object> Roofed;

    bool IsRoofed() const { return Roofed && Roofed->IsActiveSelf(); }
    void Fit(bool isRoofed) {
        if (Open && Roofed && isRoofed != IsRoofed()) {
            Open->SetActive(!isRoofed);
            Roofed->SetActive(isRoofed);
        }
    }
};

} // namespace vx
