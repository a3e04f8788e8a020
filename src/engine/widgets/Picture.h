// A widget that shows any texture: a photo, an avatar, a camera's view.
#pragma once

#include "engine/widgets/Widget.h"

#include <memory>

namespace vx {

class Texture;

/// What happens when the texture's proportions are not the widget's.
enum class PictureFit { eStretch, eCrop, eWhole };

class Picture : public Widget {
public:
    PictureFit Fit = PictureFit::eCrop;
    float CornerRadius = 0; ///< Root units; half the size makes a disc.
    float Slant = 0;        ///< Of the outline only: the picture stays upright.
    bool Mirrored = false;

    /// None draws nothing.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }

    void Paint(Painter& painter) const override;

private:
    std::shared_ptr<Texture> mTexture;
};

} // namespace vx
