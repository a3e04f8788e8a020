// An oriented box that rays hit and triggers notice. It follows its object's pose and layer, and is absent while
// inactive.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class BoxCollider final : public Component {
public:
    struct Desc {
        Vec3 Centre{0};
        Vec3 Size{1};
        bool IsTrigger = false;
    };

    /// Before the game's components, so that their enabling hooks can already hit it.
    static constexpr int Order = -1000;

    BoxCollider() = default;
    explicit BoxCollider(const Desc& desc) : mDesc(desc) {}
    BoxCollider(const BoxCollider& original) : Component(original), mDesc(original.mDesc) {}

    /// In the object's own space.
    Vec3 Centre() const { return mDesc.Centre; }
    Vec3 Size() const { return mDesc.Size; }
    bool IsTrigger() const { return mDesc.IsTrigger; }
    void SetCentre(Vec3 centre);
    void SetSize(Vec3 size);
    /// The axis-aligned box round it, in the world.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnLayerChanged() override;

private:
    friend class ColliderIndex;

    Desc mDesc;
    int mLayer = -1; ///< The layer whose list holds this, or -1.
    int mSlot = 0;
    bool mIsStale = false;
    std::vector<Ref<BoxCollider>> mTouching;
};

} // namespace vx
